#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test, then
# builds and runs the whole suite again under the address and undefined-behaviour sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cd "$root"
jobs=$(nproc)

cmake --preset ci
cmake --build build-ci
ctest --test-dir build-ci --output-on-failure -j "$jobs"

cmake --preset sanitize
cmake --build build-sanitize
ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
