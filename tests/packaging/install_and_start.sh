#!/usr/bin/env bash
# Installs the built game into a temporary root and starts the installed program under Xvfb;
# then makes the .deb, unpacks it into another root and starts that one the same way.
# Usage: install_and_start.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

check_layout() {
    local root=$1
    for path in usr/bin/quilterama usr/lib/quilterama/quilterama \
                usr/lib/quilterama/imagenes usr/lib/quilterama/sonidos/6.wav \
                usr/lib/quilterama/configuracion/idioma.txt \
                usr/share/applications/org.quilterama.Quilterama.desktop \
                usr/share/metainfo/org.quilterama.Quilterama.metainfo.xml \
                usr/share/icons/hicolor/32x32/apps/org.quilterama.Quilterama.png; do
        [ -e "$root/$path" ] || fail "$path missing from $root"
    done
    desktop-file-validate "$root/usr/share/applications/org.quilterama.Quilterama.desktop"
    appstreamcli validate --no-net --explain \
        "$root/usr/share/metainfo/org.quilterama.Quilterama.metainfo.xml" >/dev/null
}

# The launcher on the path must bring up the splash screen's window.
start_installed() {
    "$here/../e2e/with-xvfb.sh" bash -c '
        "$1/usr/bin/quilterama" >"$2" 2>&1 &
        pid=$!
        found=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || true
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        [ -n "$found" ]' _ "$1" "$tmp/program-output.txt" \
        || { cat "$tmp/program-output.txt" >&2; fail "the program in $1 showed no window"; }
}

DESTDIR="$tmp/installed" cmake --install "$build" --prefix /usr >/dev/null
check_layout "$tmp/installed"
start_installed "$tmp/installed"

(cd "$tmp" && cpack --config "$build/CPackConfig.cmake" -B "$tmp/package" >/dev/null)
deb=$(ls "$tmp"/package/quilterama_*.deb)
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt"
dpkg-deb -x "$deb" "$tmp/unpacked"
check_layout "$tmp/unpacked"
start_installed "$tmp/unpacked"
echo "installed and started: $(basename "$deb")"
