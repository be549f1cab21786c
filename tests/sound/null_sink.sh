# A private PulseAudio server whose only sink, nullsink, plays into nothing; sourced by the sound
# tests after tests/support/session.sh. It lives in the run's own session, so it touches no other
# server and works as root with nothing else running; the session ends it.
# shellcheck shell=bash

start_null_sink_server() {
    unset PULSE_SERVER
    # As root the server warns that it is not meant to run as root, and runs. Without rewinds
    # the monitor hears exactly what was played, even when a stream is cut off.
    start_in_group pulseaudio pulseaudio -n --daemonize=no --exit-idle-time=-1 --realtime=false \
        --high-priority=false --log-target=stderr \
        -L "module-null-sink sink_name=nullsink norewinds=1" -L module-native-protocol-unix
    local server=$session_pid deadline=$((SECONDS + 60))
    until pactl info >/dev/null 2>&1; do
        kill -0 "$server" 2>/dev/null || fail "the sound server ended before it took clients"
        ((SECONDS < deadline)) || fail "the sound server took no clients within a minute"
        sleep 0.05
    done
}
