#!/usr/bin/env bash
# Fails, naming the files, when a C++ file of the tree is not laid out as .clang-format says.
# Usage: check-format.sh [clang-format]
set -euo pipefail
format=${1:-clang-format}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' \
        | while read -r f; do [[ -f $f ]] && echo "$f"; done)
else
    mapfile -t files < <(find src tests tools bench -name '*.cpp' -o -name '*.h')
fi
"$format" --version >/dev/null
# One run over every file; each misplaced line is reported as "file:line:column: error: ...".
mapfile -t unformatted < <("$format" --dry-run --Werror "${files[@]}" 2>&1 \
    | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
if ((${#unformatted[@]})); then
    echo "Not laid out as .clang-format says (run clang-format -i on them):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "${#files[@]} files laid out as .clang-format says"
