#!/usr/bin/env bash
# Runs ticks.f and checks the tick values its axes show for each scale,
# read from the saved SVG files (x axis first, then y, then the labels),
# where it puts them (tick_positions.awk), and that the PNG of the last
# scale has its x tick marks at the same places.
# Runs inside with-xvfb.sh. Usage: ticks_check.sh "COMMAND" (the program,
# maybe with a runner such as valgrind in front: split on blanks)
set -u
program=$1
# shellcheck source=../support/common.sh
source "$(dirname "$0")/../support/common.sh"
positions=$(cd "$(dirname "$0")" && pwd)/tick_positions.awk
use_scratch
cd "$scratch" || exit 1
# The program may come with a runner in front (valgrind ...).
$program || fail "ticks program exit status $?"
failures=0
while read -r n scale expected; do
  xmllint --noout "ticks$n.svg" || { failures=$((failures + 1)); continue; }
  faults=$(awk -v lo="${scale%%..*}" -v hi="${scale##*..}" -f "$positions" "ticks$n.svg") &&
    [ -z "$faults" ] || {
    echo "FAIL: scale $scale: ticks out of place:" >&2
    echo "$faults" >&2
    failures=$((failures + 1))
  }
  got=$(grep -o '>[^<]*</text>' "ticks$n.svg" | sed 's/^>//; s/<\/text>$//' | tr '\n' ' ' | sed 's/ $//')
  [ "$got" = "$expected" ] || {
    echo "FAIL: scale $scale: $got" >&2
    echo "          expected: $expected" >&2
    failures=$((failures + 1))
  }
done <<'END'
1 0..1 0 0.2 0.4 0.6 0.8 1.0 0 0.2 0.4 0.6 0.8 1.0 x y 
2 -3.7..12.2 0 5 10 0 5 10 x y 
3 0..1.0E+06 0 2.0E+05 4.0E+05 6.0E+05 8.0E+05 1.0E+06 0 2.0E+05 4.0E+05 6.0E+05 8.0E+05 1.0E+06 x y 
4 1.0E-03..2.0E-03 0.0010 0.0012 0.0014 0.0016 0.0018 0.0020 0.0010 0.0012 0.0014 0.0016 0.0018 0.0020 x y 
END
# The PNG of the last scale: dark at each x tick mark of its SVG, just
# below the frame, and light half-way between two marks.
bottom=$(awk -F'"' '/<rect x=/ {print $4 + $8}' ticks4.svg)
marks=$(awk -F'"' -v b="$bottom" '/<polyline / {split($2, p, "[ ,]"); if (p[1] == p[3] && p[2] == b) print p[1] + 0}' ticks4.svg)
[ "$(wc -w <<<"$marks")" -ge 2 ] || fail "no x tick marks in ticks4.svg"
grey() { convert ticks.png -colorspace Gray -format "%[fx:int(255*p{$1,$2}.r)]" info:; }
previous=""
for x in $marks; do
  [ "$(grey "$x" $((bottom + 2)))" -lt 100 ] || { echo "FAIL: ticks.png has no x tick mark at $x" >&2; failures=$((failures + 1)); }
  if [ -n "$previous" ]; then
    [ "$(grey $(((previous + x) / 2)) $((bottom + 2)))" -gt 150 ] ||
      { echo "FAIL: ticks.png is dark between the marks at $previous and $x" >&2; failures=$((failures + 1)); }
  fi
  previous=$x
done
[ "$failures" -eq 0 ] || fail "$failures faults in the ticks"
echo "tick values as expected"
