#!/usr/bin/env bash
# Runs a command inside its own X server (Xvfb at 1024 x 768, or QUILTERAMA_XVFB_SCREEN such as
# 1920x1080x24) with a small window manager, and stops both afterwards.
# Usage: with-xvfb.sh COMMAND [ARGS...]; DISPLAY is set for the command.
set -euo pipefail

# The server picks a free display itself and names it once it takes connections, so that runs
# started side by side never share one.
ready=$(mktemp)
xvfb=""
wm=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null || true
    rm -f "$ready"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${QUILTERAMA_XVFB_SCREEN:-1024x768x24}" -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 200); do
    [ -s "$ready" ] && break
    kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
[ -s "$ready" ] || { echo "Xvfb took no connections" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$ready")"

openbox >/dev/null 2>&1 &
wm=$!
# Windows mapped before the window manager runs would be placed and stacked without it.
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

"$@"
