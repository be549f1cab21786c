#!/usr/bin/env bash
# Unpacks the Debian package into a temporary root as dpkg installs it, checks its layout, and
# starts the installed program under Xvfb, then plays it there as a player who is not root (the
# player test).
# Usage: install_and_start.sh PACKAGE_DIR PLAYER_TEST
set -euo pipefail
packages=$(cd "$1" && pwd)
player_test=$(readlink -f "$2")
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
# Other users must reach the installed root, as they reach /usr.
chmod 755 "$tmp"
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

check_layout() {
    local root=$1
    for path in usr/games/quilterama usr/lib/games/quilterama/quilterama \
                usr/lib/games/quilterama/imagenes/faro.bmp usr/lib/games/quilterama/sonidos/6.wav \
                usr/lib/games/quilterama/configuracion/idioma.txt \
                usr/lib/games/quilterama/configuracion/idioma.en.txt \
                usr/lib/games/quilterama/configuracion/idioma.fr.txt \
                usr/lib/games/quilterama/configuracion/idioma.de.txt \
                usr/lib/games/quilterama/configuracion/idioma.it.txt \
                usr/lib/games/quilterama/configuracion/idioma.pt.txt \
                usr/share/applications/org.quilterama.Quilterama.desktop \
                usr/share/metainfo/org.quilterama.Quilterama.metainfo.xml \
                usr/share/icons/hicolor/32x32/apps/org.quilterama.Quilterama.png \
                usr/share/icons/hicolor/256x256/apps/org.quilterama.Quilterama.png \
                usr/share/icons/hicolor/scalable/apps/org.quilterama.Quilterama.svg \
                usr/share/man/man6/quilterama.6.gz usr/share/doc/quilterama/copyright; do
        [ -e "$root/$path" ] || fail "$path missing from $root"
    done
    # The asset folders live under share; the program's folder reaches them through links.
    for folder in imagenes sonidos configuracion; do
        [ -L "$root/usr/lib/games/quilterama/$folder" ] \
            || fail "usr/lib/games/quilterama/$folder is no link"
        [ -d "$root/usr/share/games/quilterama/$folder" ] \
            || fail "usr/share/games/quilterama/$folder missing"
    done
    local desktop=$root/usr/share/applications/org.quilterama.Quilterama.desktop
    desktop-file-validate "$desktop"
    # "Open with" hands the picture to the program, for the picture types it reads.
    grep -qx 'Exec=quilterama %f' "$desktop" || fail "the desktop entry does not pass the file"
    for type in image/jpeg image/png image/bmp image/gif; do
        grep -q "^MimeType=.*$type;" "$desktop" || fail "the desktop entry does not open $type"
    done
    appstreamcli validate --no-net --explain \
        "$root/usr/share/metainfo/org.quilterama.Quilterama.metainfo.xml" >/dev/null
    grep -q 'quilterama/imagenes' "$root/usr/share/metainfo/org.quilterama.Quilterama.metainfo.xml" \
        || fail "the metainfo does not say where the player's pictures go"
}

# What a GNU program prints for --help and --version, without a display; an unknown option gives
# the usage on stderr and status 2.
check_command_line() {
    local program=$1/usr/games/quilterama
    env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help >"$tmp/out.txt" 2>"$tmp/err.txt" \
        || fail "--help failed"
    head -n 1 "$tmp/out.txt" | grep -q '^Usage: quilterama' || fail "--help printed no usage"
    [ ! -s "$tmp/err.txt" ] || fail "--help wrote to stderr"
    env -u DISPLAY "$program" --version >"$tmp/out.txt" || fail "--version failed"
    head -n 1 "$tmp/out.txt" | grep -Eq '^quilterama [0-9]+\.[0-9]+\.[0-9]+$' \
        || fail "--version printed: $(head -n 1 "$tmp/out.txt")"
    local status=0
    env -u DISPLAY "$program" --no-such-option >"$tmp/out.txt" 2>"$tmp/err.txt" || status=$?
    [ "$status" -eq 2 ] || fail "an unknown option gave status $status"
    grep -q '^Usage: quilterama' "$tmp/err.txt" || fail "an unknown option printed no usage"
    [ ! -s "$tmp/out.txt" ] || fail "an unknown option wrote to stdout"
}

# The player test as a user who is not root, over a root nobody may write to.
play_installed() {
    local root=$1
    chmod -R a-w "$root"
    local as_player=()
    if [ "$(id -u)" -eq 0 ]; then
        as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    fi
    local home
    home=$(mktemp -d)
    chmod 777 "$home"
    # The build tree may lie where the player cannot reach, as below /root.
    cp "$player_test" "$home/player-test"
    chmod 755 "$home/player-test"
    # The run's own folders belong to whoever tests: the player has only their home.
    "$here/../e2e/with-xvfb.sh" "${as_player[@]}" env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME \
        -u XDG_DATA_HOME -u XDG_RUNTIME_DIR HOME="$home" TMPDIR="$home" QT_QPA_PLATFORM=xcb \
        QUILTERAMA_INSTALLED_ROOT="$root" "$home/player-test" \
        || { rm -rf "$home"; fail "the player test failed on $root"; }
    rm -rf "$home"
    chmod -R u+w "$root"
}

# The launcher on the path must bring up the splash screen's window; its first start writes into
# the run's own home.
start_installed() {
    # A home of its own, so that the first start leaves nothing in the home of whoever tests.
    local home=$tmp/home-of-$(basename "$1")
    mkdir -p "$home"
    "$here/../e2e/with-xvfb.sh" env HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_DATA_HOME="$home/.local/share" bash -c '
        "$1/usr/games/quilterama" >"$2" 2>&1 &
        pid=$!
        found=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || true
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        [ -n "$found" ]' _ "$1" "$tmp/program-output.txt" \
        || { cat "$tmp/program-output.txt" >&2; fail "the program in $1 showed no window"; }
}

deb=$(ls "$packages"/quilterama_*.deb)
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt"
dpkg-deb -x "$deb" "$tmp/installed"
check_layout "$tmp/installed"
check_command_line "$tmp/installed"
start_installed "$tmp/installed"
play_installed "$tmp/installed"
echo "installed, started and played: $(basename "$deb")"
