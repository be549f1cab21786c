#!/usr/bin/env bash
# Runs a command inside its own X server (Xvfb) with a window manager, in a session of its own,
# and ends both afterwards.
# Usage: with-xvfb.sh [--wm openbox|xfwm4|metacity] [--screen WIDTHxHEIGHT] COMMAND [ARGS...]
# The defaults are openbox and 1024x768; DISPLAY is set for the command, QUILTERAMA_WM names the
# window manager, and HOME and the XDG folders are the run's own, removed at its end.
set -euo pipefail
source "$(dirname "$0")/../support/session.sh"

wm_name=openbox
screen=1024x768
while [ $# -gt 0 ]; do
    case "$1" in
        --wm) wm_name=$2; shift 2 ;;
        --screen) screen=$2; shift 2 ;;
        *) break ;;
    esac
done
case "$wm_name" in
    openbox | metacity | xfwm4) ;;
    *) fail "unknown window manager $wm_name" ;;
esac
start_session

# The server picks a free display itself and names it on the pipe once it takes connections, so
# that runs started side by side never share one; the pipe closes if the server ends first. Without
# -noreset the server resets whenever its last client leaves and drops a client that connects
# meanwhile: a window manager starting as the wait below let go of the display failed to open it.
exec {display_pipe}< <(exec setsid Xvfb -displayfd 3 -noreset -screen 0 "${screen}x24" \
    -nolisten tcp 3>&1 >>"$(session_log xvfb)" 2>&1)
end_group_at_exit $!
read -r -t 60 -u "$display_pipe" display || fail "Xvfb named no display"
exec {display_pipe}<&-
export DISPLAY=:$display QUILTERAMA_WM=$wm_name

case "$wm_name" in
    openbox) start_in_group "$wm_name" openbox ;;
    # Both read their settings through a session bus of their own; without compositing they draw
    # no shadows, which screenshots would take for parts of the windows.
    metacity) start_in_group "$wm_name" dbus-run-session -- metacity --no-composite ;;
    xfwm4) start_in_group "$wm_name" dbus-run-session -- xfwm4 --compositor=off ;;
esac
wm=$session_pid
# Windows mapped before the window manager runs would be placed and stacked without it.
deadline=$((SECONDS + 60))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "$wm" 2>/dev/null || fail "$wm_name ended before it took the screen"
    ((SECONDS < deadline)) || fail "$wm_name did not take the screen within a minute"
    sleep 0.05
done

"$@"
