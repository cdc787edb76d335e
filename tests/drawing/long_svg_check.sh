#!/usr/bin/env bash
# Runs long_svg.f and reads its SVG files: xmllint and rsvg-convert take
# the 1,000,000-point polyline; no element holds more than 4,096 points nor
# a point written twice in a row; and rsvg's picture of each file is the
# picture of the same file with each line's elements joined into one
# (join_polylines.awk): a solid line 2 pixels wide, a dashed one and one of
# 1 pixel. Within a shade: where two elements meet, their antialiased edges
# are laid twice, and the renderer measures dashes in its own fixed point
# (a dash out of step, or a gap, changes pixels by far more).
# Runs inside with-xvfb.sh. Usage: long_svg_check.sh "COMMAND" PNG_PROBE
set -u
program=$1 probe=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/common.sh
source "$here/../support/common.sh"
use_scratch
cd "$scratch" || exit 1
$program >out 2>err || fail "long_svg program exit status $?"
sed -i 's/\r$//' out err
[ "$(cat out)" = "$(printf 'long 0\nmid 0')" ] || fail "saves: $(cat out) $(cat err)"
failures=0
miss() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
for svg in long mid; do
  xmllint --noout "$svg.svg" || miss "xmllint refuses $svg.svg"
  rsvg-convert "$svg.svg" -o "$svg.png" || { miss "rsvg-convert refuses $svg.svg"; continue; }
  # Points an element, and a point repeated in a row.
  counts=$(grep -o '<polyline points="[^"]*"' "$svg.svg" | sed 's/.*points="//; s/"$//' |
    awk '{ if (NF > most) most = NF; for (i = 2; i <= NF; i++) if ($i == $(i - 1)) twice++ }
         END { print NR, most, twice + 0 }')
  read -r elements most twice <<<"$counts"
  [ "$elements" -gt 2 ] && [ "$most" -le 4096 ] && [ "$twice" = 0 ] ||
    miss "$svg.svg: $elements polylines, the longest of $most points, $twice points repeated"
  awk -f "$here/join_polylines.awk" "$svg.svg" >"$svg-one.svg"
  joined=$(grep -c '<polyline ' "$svg-one.svg")
  rsvg-convert "$svg-one.svg" -o "$svg-one.png" || { miss "rsvg-convert refuses $svg-one.svg"; continue; }
  differ=$("$probe" "$svg.png" differ "$svg-one.png" 0 0 96)
  dark=$("$probe" "$svg.png" dark 0 0 405 300)
  [ "$differ" = 0 ] && [ "$dark" -gt 1000 ] ||
    miss "$svg.svg: $differ pixels differ from its $joined joined lines' picture ($dark dark)"
  echo "$svg.svg: $(wc -c <"$svg.svg") bytes, $elements polylines in $joined lines, the longest of $most points"
done
[ "$failures" -eq 0 ] || fail "$failures checks failed"
