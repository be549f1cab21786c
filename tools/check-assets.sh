#!/usr/bin/env bash
# Regenerates every asset into a scratch folder and compares it byte for byte with the committed files.
# Usage: check-assets.sh PATH-TO-quilterama_artgen REPOSITORY-ROOT
set -euo pipefail
artgen=$1
root=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$artgen" "$scratch"

status=0
count=0
while IFS= read -r -d '' made; do
    file=${made#"$scratch"/}
    count=$((count + 1))
    if [ ! -f "$root/$file" ]; then
        echo "missing from the repository: $file"
        status=1
    elif ! cmp -s "$made" "$root/$file"; then
        echo "differs from a fresh run: $file"
        status=1
    fi
done < <(find "$scratch" -type f -print0 | sort -z)

# The asset folders and the installed icons hold nothing but what the generator makes.
while IFS= read -r -d '' kept; do
    file=${kept#"$root"/}
    if [ ! -f "$scratch/$file" ]; then
        echo "not made by the generator: $file"
        status=1
    fi
done < <(find "$root/assets" "$root/packaging/icons" -type f -print0 | sort -z)

if [ "$status" -eq 0 ]; then
    echo "all $count generated files match the repository"
fi
exit "$status"
