#!/usr/bin/env bash
# Builds the source and binary packages the Debian way from a copy of the source tree, which stays
# as it is, and leaves them with their build log in OUT_DIR.
# Usage: build_debian_package.sh SOURCE_DIR OUT_DIR VERSION
set -euo pipefail
source=$(cd "$1" && pwd)
out=$2
version=$3

fail() { echo "FAIL: $*" >&2; exit 1; }

packaged=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
[ "${packaged%-*}" = "$version" ] \
    || fail "debian/changelog packages $packaged, the build is version $version"

rm -rf "$out"
tree=$out/quilterama-$version
mkdir -p "$tree"
# The files of the tree, the build folders its ignore file names left out.
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source" ls-files -z --cached --others --exclude-standard \
        | (cd "$source" && while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done) \
        | tar -C "$source" --null -T - -cf - | tar -C "$tree" -xf -
else
    tar -C "$source" --anchored --exclude='./build*' -cf - . | tar -C "$tree" -xf -
fi
# The upstream tarball holds everything but the packaging, which the source package adds.
tar -C "$out" --exclude="quilterama-$version/debian" -czf "$out/quilterama_$version.orig.tar.gz" \
    "quilterama-$version"

log=$out/build.log
(cd "$tree" && dpkg-buildpackage -us -uc -jauto) >"$log" 2>&1 \
    || { tail -n 20 "$log" >&2; fail "dpkg-buildpackage failed; the whole log is $log"; }
ls "$out"/*.changes "$out"/*.deb
