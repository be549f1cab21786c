#!/usr/bin/env bash
# Records what the sound cues really send to a sound server: that sound comes out, that a new cue
# cuts the one still playing short, and that the same cue again starts over.
# Usage: real_playback.sh PATH_TO_sound_playback_probe
set -euo pipefail
probe=$1
here=$(dirname "$0")
source "$here/../support/session.sh"
source "$here/null_sink.sh"

start_session
start_null_sink_server
work=$session_dir/work
mkdir -p "$work/sonidos"
# Qt Multimedia stops a cue's stream as soon as it has handed over the last sample, dropping what
# the server still holds (about 0.2 s here), so cues end with silence to lose nothing audible.
# The probe plays cues, so the tones stand in the files of two of them: 6.wav long, 7.wav short.
sox -n -b 16 "$work/sonidos/6.wav" synth 1.5 sine 440 vol 0.5 pad 0 0.3
sox -n -b 16 "$work/sonidos/7.wav" synth 0.2 sine 880 vol 0.5 pad 0 0.3

# record NAME PROBE_ARGUMENTS...: what the probe plays, into $work/NAME.wav.
record() {
    local recording=$work/$1.wav recorder deadline
    shift
    # A short fragment, or the recorder loses what it still holds when it is stopped.
    start_in_group recorder parec -d nullsink.monitor --latency-msec=20 --file-format=wav \
        "$recording"
    recorder=$session_pid
    deadline=$((SECONDS + 60))
    until [[ -n $(pactl list short source-outputs) ]]; do
        kill -0 "$recorder" 2>/dev/null || fail "the recorder ended before it listened"
        ((SECONDS < deadline)) || fail "the recorder did not listen within a minute"
        sleep 0.05
    done
    QT_QPA_PLATFORM=offscreen "$probe" "$work" "$@"
    sleep 0.5 # the tail of the last cue is still on its way to the monitor
    # Interrupted, the recorder completes its file.
    end_group "$recorder" INT
}

# Seconds from the first to the last sample clearly above silence.
sounding_seconds() {
    sox "$1" -n silence 1 0.01 2% reverse silence 1 0.01 2% reverse stat 2>&1 |
        awk '/^Length \(seconds\)/ { print $3 }'
}

peak() {
    sox "$1" -n stat 2>&1 | awk '/^Maximum amplitude/ { print $3 }'
}

failures=0
# check WHAT VALUE LOW HIGH
check() {
    if awk -v v="$2" -v lo="$3" -v hi="$4" 'BEGIN { exit !(v >= lo && v <= hi) }'; then
        echo "ok: $1 is $2 (expected $3 to $4)"
    else
        echo "FAILED: $1 is $2 (expected $3 to $4)"
        failures=$((failures + 1))
    fi
}

record alone 2500 6.wav
record cut 2500 6.wav 300 7.wav
record again 3500 6.wav 700 6.wav

check "peak of the 1.5 s tone played alone" "$(peak "$work/alone.wav")" 0.3 1.0
check "sounding time of the 1.5 s tone played alone" "$(sounding_seconds "$work/alone.wav")" 1.3 1.9
check "sounding time of the 1.5 s tone cut by a 0.2 s tone at 300 ms" \
    "$(sounding_seconds "$work/cut.wav")" 0.35 1.0
check "sounding time of the 1.5 s tone started over at 700 ms" \
    "$(sounding_seconds "$work/again.wav")" 1.95 3.2
((failures == 0))
