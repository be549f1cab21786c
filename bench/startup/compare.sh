#!/usr/bin/env bash
# Measures Quilterama against two peer games and an empty Qt Widgets window in one run under one
# Xvfb: the time from launch to the first window mapped, and the peak memory through a game
# (Quilterama's on an 8000 x 6000 photo). Usage:
#        compare.sh [--probe MAP_PROBE] [--program QUILTERAMA] [--floor EMPTY_WINDOW] [--runs N]
#        compare.sh --game-memory WIDTHxHEIGHT [--program QUILTERAMA]
# The second form measures only Quilterama's peak through a game, on a screen of that size
# (1024x768 or 1920x1080). The peers (Debian's gnome-taquin and sgt-puzzles) are installed with
# apt-get when missing.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
probe=$root/build/bench/startup/map_probe
program=$root/build/bin/quilterama
floor=$root/build/bench/startup/empty_window
runs=15
# Set only when the script runs itself on a fresh display for one peer's memory.
cold_peer=""
game_screen=""
work=""
while [ $# -gt 0 ]; do
    case $1 in
    --probe) probe=$2; shift 2 ;;
    --program) program=$2; shift 2 ;;
    --floor) floor=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --cold-peer) cold_peer=$2; work=$3; shift 3 ;;
    --game-memory) game_screen=$2; shift 2 ;;
    *) echo "compare.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done
[ -n "$game_screen" ] || [ -x "$probe" ] \
    || { echo "compare.sh: no map probe at $probe (build bench_startup)" >&2; exit 2; }
[ -x "$program" ] || { echo "compare.sh: no program at $program" >&2; exit 2; }
[ -n "$game_screen" ] || [ -n "$cold_peer" ] || [ -x "$floor" ] \
    || { echo "compare.sh: no empty window at $floor (build bench_startup)" >&2; exit 2; }

taquin=/usr/games/gnome-taquin
sixteen=/usr/games/sgt-sixteen

install_peers() {
    local missing=()
    [ -x "$taquin" ] || missing+=(gnome-taquin)
    [ -x "$sixteen" ] || missing+=(sgt-puzzles)
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing the peer games: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    if ! "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null; then
        "${sudo[@]}" apt-get update -qq
        "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
    fi
}

# Everything after this runs on the benchmark's own display.
if [ -z "${QUILTERAMA_STARTUP_DISPLAY:-}" ]; then
    if [ -n "$game_screen" ]; then
        QUILTERAMA_STARTUP_DISPLAY=1 exec "$root/tests/e2e/with-xvfb.sh" --screen "$game_screen" \
            "$0" --program "$program" --game-memory "$game_screen"
    fi
    install_peers
    QUILTERAMA_STARTUP_DISPLAY=1 exec "$root/tests/e2e/with-xvfb.sh" \
        "$0" --probe "$probe" --program "$program" --floor "$floor" --runs "$runs"
fi

if [ -z "$cold_peer" ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    # Quilterama's player folders in the scratch folder: the runs leave the user's home alone.
    export XDG_CONFIG_HOME=$work/player-config XDG_DATA_HOME=$work/player-data
    export XDG_STATE_HOME=$work/player-state
fi
# The game keeps its thumbnails in a cache of this run's own, empty at first.
export XDG_CACHE_HOME=$work/cache
# Taquin keeps its game type in GSettings: in memory, so --sixteen holds without a settings
# service and the user's own settings stay as they are.
export GSETTINGS_BACKEND=memory

# The programs whose start-up is measured, each as one command line: the game, the floor of a Qt
# Widgets program and the two peers.
names=(quilterama quilterama-kept empty-window gnome-taquin sgt-sixteen)
commands=("$program" "env XDG_STATE_HOME=$work/kept-state $program" "$floor" "$taquin --sixteen"
    "$sixteen")

# Median, quartiles and extremes of the numbers on standard input, one a line.
summarise() {
    sort -n | awk '{ v[NR] = $1 }
        function q(p) { i = 1 + (NR - 1) * p; f = int(i); return v[f] + (i - f) * (v[f + 1] - v[f]) }
        END { printf "%.1f %.1f %.1f %.1f %.1f\n", q(0.5), q(0.25), q(0.75), v[1], v[NR] }'
}

## Start-up: launch to first window mapped

measure_startup() {
    local k
    # One run each first, not counted, so that every program starts from the page cache.
    for k in "${!names[@]}"; do
        # shellcheck disable=SC2086 # a command line with its arguments
        "$probe" ${commands[k]} >/dev/null 2>&1 || true
    done
    # Interleaved, so that a slow spell of the machine touches all of them alike.
    for _ in $(seq "$runs"); do
        for k in "${!names[@]}"; do
            # shellcheck disable=SC2086
            "$probe" ${commands[k]} >>"$work/${names[k]}.ms"
        done
    done
}

# A game left in progress for the runs of quilterama-kept: two shifts on the largest shipped
# picture, left by Ctrl+Q. The runs only map the splash, so the file stays as it is.
make_kept_game() {
    local picture pid board width height
    picture=$(ls -S "$(dirname "$program")"/imagenes/* | head -1)
    read -r width height < <(xdotool getdisplaygeometry)
    XDG_STATE_HOME=$work/kept-state "$program" "$picture" 2>/dev/null &
    pid=$!
    board=$(await_window "$pid" "$width" "$height")
    await_active "$board" "the board of the kept game"
    sleep 2.5 # the shuffle starts a second after the board shows
    xdotool key --window "$board" --delay 500 Right shift+Up shift+Left
    sleep 0.5
    # The window goes with the key, which xdotool may report as an error of its own.
    xdotool key --window "$board" ctrl+q || true
    wait "$pid" || true
    [ -s "$work/kept-state/quilterama/game.txt" ] \
        || { echo "compare.sh: no game was kept for the runs with one" >&2; return 1; }
}

## Peak memory through a game

# The peak resident size of a process so far, in KiB.
peak_kib() {
    awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"
}

# Waits until the process shows a window of the given outer size; prints its id.
await_window() {
    local pid=$1 width=$2 height=$3 id
    for _ in $(seq 200); do
        for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            if xwininfo -id "$id" 2>/dev/null \
                | awk -v w="$width" -v h="$height" '/Width:/ { W = $2 } /Height:/ { H = $2 }
                    END { exit !(W == w && H == h) }'; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.05
    done
    echo "compare.sh: no ${width}x${height} window of process $pid" >&2
    return 1
}

# Waits until the window manager has made the window the active one, so that the next click
# lands on it however slowly a busy machine raises it; step names the step for the error.
await_active() {
    local id=$1 step=$2
    for _ in $(seq 200); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ] && return 0
        sleep 0.05
    done
    echo "compare.sh: window $id did not become active at: $step" >&2
    return 1
}

# The absolute place of a window's top-left corner: "X Y".
window_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        END { print x, y }'
}

click() {
    xdotool mousemove "$1" "$2" click 1
}

# A copy of the program folder whose picture folder holds an 8000 x 6000 photo, sorted first,
# and the shipped pictures, which make a second page for the chooser to prepare.
make_photo_folder() {
    local folder=$work/program
    mkdir -p "$folder/imagenes"
    cp "$program" "$folder/"
    # The sound module too, which the game loads from beside itself once the splash has painted,
    # when the build has one.
    local sound
    sound=$(dirname "$program")/quilterama-sound.so
    [ ! -e "$sound" ] || cp "$sound" "$folder/"
    cp -r "$(dirname "$program")/configuracion" "$(dirname "$program")/sonidos" "$folder/"
    cp "$(dirname "$program")"/imagenes/* "$folder/imagenes/"
    # Debian's ImageMagick by its full name: another convert may come first on PATH.
    /usr/bin/convert -size 8000x6000 gradient:'#2a6f97'-'#f4d35e' -attenuate 0.45 \
        +noise Gaussian -quality 88 "$folder/imagenes/0-foto-8000x6000.jpg"
    echo "$folder"
}

# The board's places on the screen (absolute; the board covers it) for the default 3 x 2 board:
# the up arrow of column 1, left of row 1, right of row 2, down of column 3, change picture,
# exit. From LayOutBoard for each screen size.
board_places() {
    case $1 in
    1024x768) echo 268 70 77 261 946 505 755 696 72 699 952 699 ;;
    1920x1080) echo 503 42 234 311 1686 768 1416 1037 135 1040 1784 1040 ;;
    *) echo "compare.sh: no board places for a $1 screen" >&2; return 1 ;;
    esac
}

# Clicks at a place relative to a window's top-left corner.
click_in() {
    local x y
    read -r x y < <(window_origin "$1")
    click $((x + $2)) $((y + $3))
}

# Splash, chooser, the photo on the default 3 x 2 board, its shuffle, four arrow clicks, another
# picture, the photo again, exit, on a screen of the given size.
quilterama_game() {
    local screen=$1 folder pid window board places
    places=($(board_places "$screen"))
    folder=$(make_photo_folder)
    "$folder/quilterama" 2>/dev/null &
    pid=$!
    window=$(await_window "$pid" 437 596)
    echo "splash $(peak_kib "$pid")" >>"$work/quilterama.stages"
    sleep 0.5
    click_in "$window" 222 241 # the splash picture
    window=$(await_window "$pid" 685 515)
    sleep 1
    echo "chooser $(peak_kib "$pid")" >>"$work/quilterama.stages"
    click_in "$window" 222 54 # the first thumbnail: the photo
    board=$(await_window "$pid" "${screen%x*}" "${screen#*x}")
    await_active "$board" "the board of the photo"
    sleep 3.5 # the shuffle starts a second after the board shows
    echo "board $(peak_kib "$pid")" >>"$work/quilterama.stages"
    local k
    for k in 0 2 4 6; do
        click "${places[k]}" "${places[k + 1]}"
        sleep 0.6
    done
    echo "moves $(peak_kib "$pid")" >>"$work/quilterama.stages"
    click "${places[8]}" "${places[9]}" # change picture
    await_active "$window" "the chooser over the first board"
    sleep 0.5
    click_in "$window" 382 54 # the second thumbnail: a shipped picture
    await_active "$board" "the board of a shipped picture"
    sleep 3.5
    echo "other-picture $(peak_kib "$pid")" >>"$work/quilterama.stages"
    click "${places[8]}" "${places[9]}"
    await_active "$window" "the chooser over the second board"
    sleep 0.5
    click_in "$window" 222 54 # the photo again
    await_active "$board" "the board of the photo again"
    sleep 3.5
    peak_kib "$pid" >"$work/quilterama.kib"
    echo "photo-again $(cat "$work/quilterama.kib")" >>"$work/quilterama.stages"
    click "${places[10]}" "${places[11]}" # exit
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "compare.sh: Quilterama did not end at its exit button: the clicks went astray" >&2
        kill "$pid"
        return 1
    fi
}

# Starts a peer, clicks the arrows at the given places (relative to its window), reads its peak
# into NAME.SUFFIX.
peer_game() {
    local name=$1 suffix=$2 width=$3 height=$4
    shift 4
    local command=${commands[$(index_of "$name")]} pid id x y
    # shellcheck disable=SC2086
    $command 2>/dev/null &
    pid=$!
    id=$(await_window "$pid" "$width" "$height")
    read -r x y < <(window_origin "$id")
    sleep 0.5
    while [ $# -gt 1 ]; do
        click $((x + $1)) $((y + $2))
        sleep 0.6
        shift 2
    done
    peak_kib "$pid" >"$work/$name.$suffix"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

index_of() {
    local k
    for k in "${!names[@]}"; do
        [ "${names[k]}" = "$1" ] && echo "$k" && return
    done
}

# Up column 1, left row 1, right row 2, down column 4 on the peer's 4 x 4 board.
peer_moves() {
    case $1 in
    gnome-taquin) peer_game gnome-taquin "$2" 550 556 138 80 76 141 472 232 411 474 ;;
    sgt-sixteen) peer_game sgt-sixteen "$2" 288 350 72 49 24 97 264 145 216 289 ;;
    esac
}

# The first GTK program on a display asks OpenGL which visuals it offers, through Mesa's llvmpipe
# here, and leaves the answer on the root window (GDK_VISUALS) for every later one. So each peer
# is measured twice: on this display, where the start-up runs have left the answer, as on a desktop
# session; and alone on a display of its own, paying for the question.
measure_memory() {
    local name
    quilterama_game 1024x768
    for name in gnome-taquin sgt-sixteen; do
        peer_moves "$name" kib
        "$root/tests/e2e/with-xvfb.sh" "$0" --probe "$probe" --program "$program" \
            --cold-peer "$name" "$work"
    done
}

## Report

machine() {
    echo "Machine: $(nproc) logical CPUs, $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)," \
        "Linux $(uname -r | cut -d- -f1), load average $(cut -d' ' -f1-3 /proc/loadavg)"
}

report() {
    local name
    echo
    machine
    echo "Start-up, launch to first window mapped, $runs runs each (ms):"
    printf '%-14s %8s %8s %8s %8s %8s\n' program median q1 q3 min max
    for name in "${names[@]}"; do
        summarise <"$work/$name.ms" | awk -v n="$name" '{ printf "%-14s %8s %8s %8s %8s %8s\n", n, $1, $2, $3, $4, $5 }'
    done
    echo "Peak memory (VmHWM) through a game (MiB); a peer also as the display's first GTK program:"
    awk '{ printf "%-14s %8.1f\n", "quilterama", $1 / 1024 }' "$work/quilterama.kib"
    for name in gnome-taquin sgt-sixteen; do
        paste "$work/$name.kib" "$work/$name.cold" \
            | awk -v n="$name" '{ printf "%-14s %8.1f %8.1f first\n", n, $1 / 1024, $2 / 1024 }'
    done
    echo "Quilterama's peak after each step (MiB):"
    awk '{ printf "  %-14s %6.1f\n", $1, $2 / 1024 }' "$work/quilterama.stages"
    verdict
}

verdict() {
    local ours kept floor faster ours_kib leaner_kib
    ours=$(summarise <"$work/quilterama.ms" | cut -d' ' -f1)
    kept=$(summarise <"$work/quilterama-kept.ms" | cut -d' ' -f1)
    floor=$(summarise <"$work/empty-window.ms" | cut -d' ' -f1)
    faster=$(for name in gnome-taquin sgt-sixteen; do summarise <"$work/$name.ms" | cut -d' ' -f1; done \
        | sort -n | head -1)
    ours_kib=$(cat "$work/quilterama.kib")
    leaner_kib=$(sort -n "$work/gnome-taquin.kib" "$work/sgt-sixteen.kib" | head -1)
    leaner_cold_kib=$(sort -n "$work/gnome-taquin.cold" "$work/sgt-sixteen.cold" | head -1)
    awk -v o="$ours" -v k="$kept" -v e="$floor" -v f="$faster" -v m="$ours_kib" -v l="$leaner_kib" -v c="$leaner_cold_kib" '
        function verdict(ok) { return ok ? "met" : "missed" }
        BEGIN {
        printf "Target 1, splash mapped in at most half the faster peer'"'"'s time: %.1f / %.1f ms = %.2f: %s\n",
            o, f, o / f, verdict(o <= f / 2)
        printf "Target 3, splash mapped within 1.2 times an empty Qt Widgets window: %.1f / %.1f ms = %.2f: %s\n",
            o, e, o / e, verdict(o <= 1.2 * e)
        printf "Target 4, splash mapped with a kept game within 1.1 times without one: %.1f / %.1f ms = %.2f: %s\n",
            k, o, k / o, verdict(k <= 1.1 * o)
        printf "Target 2, peak memory at most 0.6 of the leaner peer'"'"'s: %.1f / %.1f MiB = %.2f: %s\n",
            m / 1024, l / 1024, m / l, verdict(m <= 0.6 * l)
        printf "          against the leaner peer as the first GTK program: %.1f / %.1f MiB = %.2f: %s\n",
            m / 1024, c / 1024, m / c, verdict(m <= 0.6 * c)
    }'
}

if [ -n "$game_screen" ]; then
    quilterama_game "$game_screen"
    echo "Quilterama's peak through a game at $game_screen, after each step (MiB):"
    awk '{ printf "  %-14s %6.1f\n", $1, $2 / 1024 }' "$work/quilterama.stages"
    exit 0
fi
if [ -n "$cold_peer" ]; then
    peer_moves "$cold_peer" cold
    exit 0
fi
make_kept_game
measure_startup
measure_memory
report
