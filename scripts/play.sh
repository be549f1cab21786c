#!/usr/bin/env bash
# Installs what is missing, builds Quilterama and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake --preset default -S "$root" >/dev/null
cmake --build "$root/build" --target quilterama
exec "$root/build/bin/quilterama"
