#!/usr/bin/env bash
# Runs a command on a Wayland desktop of its own: weston on its headless backend, 1024 x 768,
# with XWayland, as a Wayland session presents itself (WAYLAND_DISPLAY, DISPLAY for XWayland,
# XDG_SESSION_TYPE=wayland). Usage: with-weston.sh COMMAND [ARGS...]
set -euo pipefail

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket="quilterama-$$"
weston=""
cleanup() {
    # weston runs in a process group of its own, with XWayland and its helper clients.
    [ -n "$weston" ] && kill -- "-$weston" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT

XDG_RUNTIME_DIR=$runtime setsid weston --backend=headless-backend.so --socket="$socket" \
    --xwayland --width=1024 --height=768 --log="$runtime/weston.log" &
weston=$!
display=""
# A loaded machine can take many seconds to start XWayland.
for _ in $(seq 600); do
    display=$(grep -o 'xserver listening on display :[0-9]*' "$runtime/weston.log" 2>/dev/null \
        | grep -o ':[0-9]*' || true)
    [ -n "$display" ] && break
    kill -0 "$weston" 2>/dev/null || { cat "$runtime/weston.log" >&2; echo "weston did not start" >&2; exit 1; }
    sleep 0.05
done
[ -n "$display" ] || { echo "weston offered no XWayland" >&2; exit 1; }

export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket DISPLAY=$display XDG_SESSION_TYPE=wayland
"$@"
