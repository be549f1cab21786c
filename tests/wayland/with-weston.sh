#!/usr/bin/env bash
# Runs a command on a Wayland desktop of its own: weston on its headless backend, 1024 x 768,
# with XWayland, as a Wayland session presents itself (WAYLAND_DISPLAY, DISPLAY for XWayland,
# XDG_SESSION_TYPE=wayland), in a session of its own. Usage: with-weston.sh COMMAND [ARGS...]
set -euo pipefail
source "$(dirname "$0")/../support/session.sh"
start_session

# The socket lies in the run's own runtime folder, so no other run's can take its name; XWayland
# takes a display that no other server holds, and weston names it once it listens there.
socket=wayland-quilterama
start_in_group weston weston --backend=headless-backend.so --socket="$socket" --xwayland \
    --width=1024 --height=768
weston=$session_pid
# A loaded machine can take many seconds to start XWayland.
deadline=$((SECONDS + 60))
until display=$(grep -o 'xserver listening on display :[0-9]*' "$(session_log weston)" \
    | grep -o ':[0-9]*'); do
    kill -0 "$weston" 2>/dev/null || fail "weston ended before it offered XWayland"
    ((SECONDS < deadline)) || fail "weston offered no XWayland within a minute"
    sleep 0.05
done

export WAYLAND_DISPLAY=$socket DISPLAY=$display XDG_SESSION_TYPE=wayland
"$@"
