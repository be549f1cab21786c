# A private PulseAudio server whose only sink, nullsink, plays into nothing; sourced by the sound
# tests. It lives in its own runtime and home folders, so it touches no other server and works
# as root with nothing else running. Callers set a trap that runs stop_null_sink_server.

start_null_sink_server() {
    sound_dir=$(mktemp -d)
    export XDG_RUNTIME_DIR=$sound_dir/runtime HOME=$sound_dir/home
    unset PULSE_SERVER
    mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
    # As root the server warns that it is not meant to run as root, and runs. Without rewinds
    # the monitor hears exactly what was played, even when a stream is cut off.
    pulseaudio -n --daemonize=yes --exit-idle-time=-1 --realtime=false --high-priority=false \
        --log-target="file:$sound_dir/pulseaudio.log" \
        -L "module-null-sink sink_name=nullsink norewinds=1" -L module-native-protocol-unix
    local tries
    for tries in $(seq 100); do
        pactl info >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "the sound server did not start:" >&2
    cat "$sound_dir/pulseaudio.log" >&2
    return 1
}

# wait_for_exit PID TENTHS: whether PID ended within TENTHS tenths of a second.
wait_for_exit() {
    local tries
    for tries in $(seq "$2"); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

stop_null_sink_server() {
    [[ -n ${sound_dir:-} ]] || return 0
    local pid=""
    [[ -f $XDG_RUNTIME_DIR/pulse/pid ]] && pid=$(<"$XDG_RUNTIME_DIR/pulse/pid")
    pactl exit >/dev/null 2>&1 || true
    # The server takes about a second and a half to leave on its own.
    if [[ -n $pid ]] && ! wait_for_exit "$pid" 50; then
        kill "$pid" 2>/dev/null || true
        wait_for_exit "$pid" 10 || kill -9 "$pid" 2>/dev/null || true
    fi
    rm -rf "$sound_dir"
    sound_dir=""
}
