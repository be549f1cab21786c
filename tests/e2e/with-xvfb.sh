#!/usr/bin/env bash
# Runs a command inside its own X server (Xvfb) with a window manager, and stops both afterwards.
# Usage: with-xvfb.sh [--wm openbox|xfwm4|metacity] [--screen WIDTHxHEIGHT] COMMAND [ARGS...]
# The defaults are openbox and 1024x768; DISPLAY is set for the command, and QUILTERAMA_WM names
# the window manager.
set -euo pipefail

wm_name=openbox
screen=1024x768
while [ $# -gt 0 ]; do
    case "$1" in
        --wm) wm_name=$2; shift 2 ;;
        --screen) screen=$2; shift 2 ;;
        *) break ;;
    esac
done

# The server picks a free display itself and names it once it takes connections, so that runs
# started side by side never share one.
ready=$(mktemp)
xvfb=""
wm=""
cleanup() {
    # The window manager runs in a process group of its own, with its session bus and helpers.
    [ -n "$wm" ] && kill -- "-$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null || true
    rm -f "$ready"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 200); do
    [ -s "$ready" ] && break
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
[ -s "$ready" ] || { echo "Xvfb took no connections" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$ready")"
export QUILTERAMA_WM=$wm_name

case "$wm_name" in
    openbox) setsid openbox >/dev/null 2>&1 & ;;
    # Both read their settings through a session bus of their own; without compositing they draw
    # no shadows, which screenshots would take for parts of the windows.
    metacity) setsid dbus-run-session -- metacity --no-composite >/dev/null 2>&1 & ;;
    xfwm4) setsid dbus-run-session -- xfwm4 --compositor=off >/dev/null 2>&1 & ;;
    *) echo "unknown window manager $wm_name" >&2; exit 1 ;;
esac
wm=$!
# Windows mapped before the window manager runs would be placed and stacked without it.
announced=""
for _ in $(seq 300); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        announced=yes
        break
    fi
    sleep 0.05
done
[ -n "$announced" ] || { echo "$wm_name did not start" >&2; exit 1; }

"$@"
