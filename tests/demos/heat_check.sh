#!/usr/bin/env bash
# Runs the heat example with --save and reads its two pictures: the field
# in the colour map's colours (the hot disc yellow, the spread heat green,
# the cold plate dark violet) and the two cuts in their colours.
# Usage: heat_check.sh "COMMAND" PNG_PROBE SHOTS (the program, maybe with
#   wine in front: split on blanks). Runs inside with-xvfb.sh.
set -u
program=$1 probe=$2 shots=$3
# shellcheck source=../support/common.sh
source "$(dirname "$0")/../support/common.sh"
use_scratch
cd "$scratch" || exit 1
$program --save . >out 2>err || fail "heat --save: exit status $?: $(cat err)"
mkdir -p "$shots" && cp heat-field.png heat-cuts.png "$shots"/
failures=0
miss() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
at_least() { # what count least
  [ "$2" -ge "$3" ] || miss "$1: $2 pixels, expected at least $3"
}
read -r w h <<<"$("$probe" heat-field.png size)"
at_least "field: the hot disc in viridis yellow" "$("$probe" heat-field.png near 253 231 37 0 0 "$w" "$h")" 300
at_least "field: heat spread in green" "$("$probe" heat-field.png near 33 145 140 0 0 "$w" "$h")" 300
at_least "field: the cold plate in dark violet" "$("$probe" heat-field.png near 68 1 84 0 0 "$w" "$h")" 5000
read -r w h <<<"$("$probe" heat-cuts.png size)"
at_least "cuts: the red cut" "$("$probe" heat-cuts.png near 200 40 40 0 0 "$w" "$h")" 300
at_least "cuts: the blue cut" "$("$probe" heat-cuts.png near 40 80 200 0 0 "$w" "$h")" 150
[ -s err ] && miss "standard error: $(cat err)"
[ "$failures" -eq 0 ] || fail "$failures checks failed"
echo "heat: the field in its colours and both cuts saved"
