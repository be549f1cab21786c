#!/usr/bin/env bash
# Builds the asset generator and rewrites every picture and sound cue it makes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if [ ! -f build/CMakeCache.txt ]; then
    cmake --preset default
fi
cmake --build build --target quilterama_artgen
# Everything in the asset folders and the icons is generated, so stale files from older runs go first.
find assets/imagenes assets/sonidos assets/configuracion -maxdepth 1 -type f -delete
rm -rf packaging/icons
QT_QPA_PLATFORM=offscreen build/tools/quilterama_artgen "$root"
echo "regenerated the assets in $root"
