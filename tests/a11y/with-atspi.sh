#!/usr/bin/env bash
# Starts the game the way a screen reader's user has it, on an accessibility bus of its own, and
# reads it from that bus with screen_reader_run.py; ends the bus, the game and the reader however
# the run ends.
# Usage (inside an X server, as tests/e2e/with-xvfb.sh gives):
#   with-atspi.sh PROGRAM LOCALE LANGUAGE_FILE ROLES
# where LANGUAGE_FILE names the program's language file that the locale should choose, and ROLES
# is the build's list of the file's roles, which the reader finds the lines by.
set -euo pipefail

program=$1
locale=$2
language_file=$3
roles=$4
here=$(cd "$(dirname "$0")" && pwd)
# The binding to the bus is Debian's, for Debian's own interpreter, whatever python3 PATH finds.
python=/usr/bin/python3

# A player new to the game, with no settings, pictures, thumbnails or sockets of anyone else's; the
# accessibility bus puts its socket below XDG_RUNTIME_DIR, so runs side by side never share one.
home=$(mktemp -d)
export HOME=$home
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
export XDG_STATE_HOME=$home/state
export XDG_RUNTIME_DIR=$home/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=$locale

bus=""
launcher=""
game=""
reader=""
cleanup() {
    # Whatever has already ended, the rest is still ended and the home removed.
    set +e
    [ -n "$reader" ] && kill "$reader" 2>/dev/null
    # The launcher and the game each lead a process group, which holds what they start.
    [ -n "$game" ] && kill -- "-$game" 2>/dev/null
    [ -n "$launcher" ] && kill -- "-$launcher" 2>/dev/null
    [ -n "$bus" ] && kill "$bus" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$home"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

{ read -r address; read -r bus; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$address

setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
# Until the launcher holds its name, the game would have the session bus start another one.
owned=""
for _ in $(seq 200); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'true'; then
        owned=yes
        break
    fi
    kill -0 "$launcher" 2>/dev/null || break
    sleep 0.05
done
[ -n "$owned" ] || { echo "the accessibility bus did not start" >&2; exit 1; }

cd "$home"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb setsid "$program" &
game=$!

# The reader's own limit is below the test's, so that a hung run still ends here, through the trap;
# waited for in the background, so that a signal to this script ends the run at once. -B leaves no
# compiled modules in the source tree.
timeout --kill-after=5 150 "$python" -B "$here/screen_reader_run.py" \
    --pid "$game" --program "$program" --language-file "$language_file" --roles "$roles" &
reader=$!
status=0
wait "$reader" || status=$?
reader=""
# The reader ended the game through its exit button; its status is the program's.
if [ "$status" -eq 0 ]; then
    game_status=0
    wait "$game" || game_status=$?
    game=""
    if [ "$game_status" -ne 0 ]; then
        echo "the program ended with status $game_status" >&2
        status=1
    fi
fi
exit "$status"
