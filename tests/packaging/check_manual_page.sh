#!/usr/bin/env bash
# Fails when the manual page makes man or groff warn, gives no whatis line, or leaves out an option
# that the program's --help tells.
# Usage: check_manual_page.sh PAGE PROGRAM
set -euo pipefail
page=$(readlink -f "$1")
program=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

! grep -n '@[A-Z_]*@' "$page" || fail "the build left a placeholder in $page"
# As lintian reads it (its groff-message tag), and at the width of a terminal.
for width in 80 120; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=$width \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || fail "man cannot read $page"
    [ -z "$warnings" ] || fail "man warns at width $width: $warnings"
done
warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1) || fail "groff cannot read $page"
[ -z "$warnings" ] || fail "groff warns: $warnings"
lexgrog "$page" | grep -q ' - put a scrambled picture' || fail "no whatis line: $(lexgrog "$page")"

# The help's option column: "  -h, --help     display ..." names -h and --help; a value's name,
# as in "--size=N" or "-s N", is no option.
options=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help | grep -E '^ +-' \
    | sed -E 's/^ +//; s/ {2,}.*//; s/[=,]/ /g' | tr ' ' '\n' | grep -E '^-')
[ -n "$options" ] || fail "--help tells no option"
for option in $options; do
    grep -qF -- "${option//-/\\-}" "$page" || fail "the page does not tell $option"
done
echo "the manual page reads cleanly and tells: $(echo $options)"
