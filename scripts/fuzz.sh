#!/usr/bin/env bash
# Builds the fuzz targets with clang as libFuzzer programs (the fuzz preset: the fuzzer's coverage
# and the address and undefined-behaviour sanitizers) and runs each for a set time, searching on
# from its seed and regression corpora.
# Usage: scripts/fuzz.sh [TARGET] [SECONDS]    every target when none is named; 60 seconds each
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t known < <(sed -n 's/^quilterama_fuzz_target(\([a-z_]*\) .*/\1/p' tests/fuzz/CMakeLists.txt)
target=${1:-all}
seconds=${2:-60}
if [[ $target == all ]]; then
    targets=("${known[@]}")
elif printf '%s\n' "${known[@]}" | grep -qx -- "$target"; then
    targets=("$target")
else
    echo "fuzz.sh: no target '$target'; the targets are: ${known[*]}" >&2
    exit 2
fi

cmake --preset fuzz >/dev/null
cmake --build build-fuzz -j"${QUILTERAMA_FUZZ_JOBS:-6}" --target "${targets[@]/%/_fuzzer}"

failed=()
for name in "${targets[@]}"; do
    # What the fuzzer adds to the corpus stays in the build tree; the committed corpora stay small.
    found=build-fuzz/fuzz-found/$name
    crashes=build-fuzz/fuzz-crashes/$name
    mkdir -p "$found" "$crashes"
    corpora=("tests/fuzz/corpus/$name")
    if [[ -d tests/fuzz/regressions/$name ]]; then
        corpora+=("tests/fuzz/regressions/$name")
    fi
    echo "== $name, ${seconds} s"
    if ! "build-fuzz/tests/fuzz/${name}_fuzzer" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$crashes/" \
        "$found" "${corpora[@]}"; then
        failed+=("$name")
    fi
done
if ((${#failed[@]})); then
    echo "fuzz.sh: failed: ${failed[*]}. The inputs are in build-fuzz/fuzz-crashes/TARGET/;" \
        "once mended, each goes into tests/fuzz/regressions/TARGET/." >&2
    exit 1
fi
