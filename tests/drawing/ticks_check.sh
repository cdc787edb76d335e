#!/usr/bin/env bash
# Runs ticks.f and checks the tick values its axes show for each scale,
# read from the saved SVG files (x axis first, then y, then the labels).
# Runs inside with-xvfb.sh. Usage: ticks_check.sh "COMMAND" (the program,
# maybe with a runner such as valgrind in front: split on blanks)
set -u
program=$1
# shellcheck source=../support/common.sh
source "$(dirname "$0")/../support/common.sh"
use_scratch
cd "$scratch" || exit 1
# The program may come with a runner in front (valgrind ...).
$program || fail "ticks program exit status $?"
failures=0
while read -r n scale expected; do
  xmllint --noout "ticks$n.svg" || { failures=$((failures + 1)); continue; }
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
[ "$failures" -eq 0 ] || fail "$failures scales show other tick values"
echo "tick values as expected"
