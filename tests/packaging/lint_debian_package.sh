#!/usr/bin/env bash
# Fails on any error or warning lintian finds in the packages build_debian_package.sh made.
# Usage: lint_debian_package.sh OUT_DIR
set -euo pipefail
changes=("$1"/quilterama_*.changes)
[ -f "${changes[0]}" ] || { echo "FAIL: no .changes in $1" >&2; exit 1; }
lintian --fail-on error,warning --display-info "${changes[@]}"
echo "lintian: no error and no warning in $(basename "${changes[0]}")"
