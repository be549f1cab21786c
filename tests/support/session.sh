# Shell functions for the test scripts that start servers: a session of the run's own, the
# servers' output kept in files and shown when the run fails, and an end for every server.
# Sourced; start_session sets the traps, so a script that uses it sets none of its own.
# shellcheck shell=bash

session_dir=""
session_groups=()
session_pid=""

fail() {
    echo "$*" >&2
    exit 1
}

# Makes the run's own home and desktop folders and points the session's variables at them, so
# that no two runs share a window manager's, a bus's or a sound server's state, and nothing lands
# in the home of whoever runs the tests. No bus listens at the address given, so that nothing
# starts a session bus of its own, which no one would end.
start_session() {
    session_dir=$(mktemp -d "${TMPDIR:-/tmp}/quilterama-session.XXXXXX")
    trap end_session EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    export HOME=$session_dir/home XDG_CONFIG_HOME=$session_dir/config \
        XDG_CACHE_HOME=$session_dir/cache XDG_DATA_HOME=$session_dir/data \
        XDG_STATE_HOME=$session_dir/state XDG_RUNTIME_DIR=$session_dir/runtime
    mkdir "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
}

# session_log NAME: the file that keeps what the server NAME prints.
session_log() {
    echo "$session_dir/$1.log"
}

# end_group_at_exit PID: the process leads a process group of its own, which the session ends.
end_group_at_exit() {
    session_groups+=("$1")
}

# start_in_group NAME COMMAND [ARGS...]: starts a server in a process group of its own, with its
# helpers, printing into NAME's log; session_pid is its process.
start_in_group() {
    local name=$1
    shift
    setsid "$@" >>"$(session_log "$name")" 2>&1 &
    session_pid=$!
    end_group_at_exit "$session_pid"
}

# Whether any process of the group still runs; one that has ended but was never collected by its
# parent does not count, since it can neither be ended nor hold anything.
group_runs() {
    pgrep -g "$1" -r D,I,R,S,T,t >/dev/null
}

# Whether the group is still this run's, and its number not yet taken by another's: its leader is
# still this shell's child, or has ended leaving members behind, whose group number no new process
# can take while they run.
group_is_ours() {
    local parent
    if parent=$(ps -o ppid= -p "$1"); then
        [ "${parent// /}" = "$$" ]
    else
        group_runs "$1"
    fi
}

# end_groups SIGNAL PID...: asks each group to end with SIGNAL, then makes it end, whichever of
# its processes have ended already; the last started first, so that a window manager ends before
# its display.
end_groups() {
    local signal=$1 index group deadline
    shift
    local groups=("$@")
    for ((index = ${#groups[@]} - 1; index >= 0; index--)); do
        group=${groups[index]}
        group_is_ours "$group" || continue
        kill -"$signal" -- "-$group" 2>/dev/null || true
        deadline=$((SECONDS + 10))
        while group_runs "$group" && ((SECONDS < deadline)); do
            sleep 0.05
        done
        kill -KILL -- "-$group" 2>/dev/null || true
        wait "$group" 2>/dev/null || true
    done
}

# end_group PID [SIGNAL]: ends one group now, asked with SIGNAL (TERM by default).
end_group() {
    end_groups "${2:-TERM}" "$1"
    local group kept=()
    for group in "${session_groups[@]}"; do
        [ "$group" = "$1" ] || kept+=("$group")
    done
    session_groups=("${kept[@]}")
}

# Ends every group still running, and a failed run shows what each server printed.
end_session() {
    local status=$? log
    end_groups TERM "${session_groups[@]}"
    if [ "$status" -ne 0 ]; then
        for log in "$session_dir"/*.log; do
            [ -s "$log" ] || continue
            echo "--- $(basename "$log" .log) printed:" >&2
            cat "$log" >&2
        done
    fi
    rm -rf "$session_dir"
}
