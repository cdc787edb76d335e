#!/usr/bin/env bash
# Runs decor.f and reads what it saved: the legend's samples in their
# series' colours beside their texts, over the series; grid lines at the
# ticks; the title above the frame; the error bar's extent and caps, the
# NaN one skipped; the ends SCALE_TO_DATA rounded out to (tick values and
# places); the DOUBLE PRECISION forms' picture the same as the REAL ones';
# on the log axis y = 10**x straight, decade values, a point at 0 breaking
# a line. Runs inside with-xvfb.sh.
# Usage: decor_check.sh "COMMAND" PNG_PROBE [SCREENSHOTS] (the program,
#   maybe with wine in front: split on blanks)
set -u
program=$1 probe=$2 shots=${3:-}
# shellcheck source=../support/common.sh
source "$(dirname "$0")/../support/common.sh"
use_scratch
cd "$scratch" || exit 1
$program 0 >out0 2>err0 || fail "decor program exit status $?"
$program 10 >out10 2>err10 || fail "decor program (DOUBLE PRECISION) exit status $?"
cat out0 out10 | sed 's/\r$//' >out
cat err0 err10 | sed 's/\r$//' >err
failures=0
miss() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
printf 'decor1.png 0\ndecor1.svg 0\ndecor2.png 0\ndecor2.svg 0\ndecor1d.png 0\n' | diff -u - out ||
  miss "the program's lines differ"
[ ! -s err ] || miss "standard error: $(cat err)"
if [ -n "$shots" ]; then
  mkdir -p "$shots" && cp decor1.png decor2.png "$shots/"
fi

# near PICTURE R G B X Y W H: pixels of about that colour in the rectangle.
near() { "$probe" "$@" 2>/dev/null || echo -1; }
count() { # PICTURE COLOUR X Y W H OP LIMIT WHAT
  local p=$1 colour=$2 x=$3 y=$4 w=$5 h=$6 op=$7 limit=$8 what=$9 n
  # shellcheck disable=SC2086
  n=$(near "$p" near $colour "$x" "$y" "$w" "$h")
  local ok=0
  case $op in
  -ge) ok=$((n >= limit)) ;;
  -eq) ok=$((n == limit)) ;;
  esac
  [ "$ok" = 1 ] || miss "$p: $what: $n pixels of $colour in ${w}x$h at ($x, $y), expected $op $limit"
}
red="220 0 0" blue="0 0 220" green="0 150 0"
grey() { # PICTURE X Y WHAT LO HI: a grey pixel within LO..HI
  local r g b
  read -r r g b <<<"$("$probe" "$1" pixel "$2" "$3")"
  [ "$r" -ge "$5" ] && [ "$r" -le "$6" ] && [ "$r" = "$g" ] && [ "$g" = "$b" ] ||
    miss "$1: $4 at ($2, $3) is $r $g $b, expected grey $5..$6"
}

# SVG text elements: "X Y TEXT" for each, X and Y rounded down.
texts() {
  sed -n 's/.*<text x="\([0-9.]*\)" y="\([0-9.]*\)"[^>]*>\([^<]*\)<\/text>.*/\1 \2 \3/p' "$1" |
    awk '{ printf "%d %d", $1, $2; for (i = 3; i <= NF; i++) printf " %s", $i; print "" }'
}
at() { # SVG TEXT: "X Y" of the text element with exactly that text
  texts "$1" | awk -v t="$2" '{ s = $3; for (i = 4; i <= NF; i++) s = s " " $i; if (s == t) { print $1, $2; exit } }'
}

p=decor1.png
xmllint --noout decor1.svg || miss "decor1.svg is not well-formed"
# Scaled to the data, rounded out: 0..10 by -0.5..2.5, the ends on the frame.
[ "$(at decor1.svg 0 | head -1)" = "74 276" ] || miss "decor1.svg: x = 0 not at the frame's left: $(at decor1.svg 0)"
[ "$(at decor1.svg 10)" = "374 276" ] || miss "decor1.svg: x = 10 not at the frame's right: $(at decor1.svg 10)"
[ "$(at decor1.svg -0.5)" = "67 263" ] || miss "decor1.svg: y = -0.5 not at the frame's bottom: $(at decor1.svg -0.5)"
[ "$(at decor1.svg 2.5)" = "67 23" ] || miss "decor1.svg: y = 2.5 not at the frame's top: $(at decor1.svg 2.5)"
count $p "$red" 150 57 40 6 -ge 40 "the red line on y = 2 (row 60)"
count $p "$blue" 130 175 11 11 -ge 30 "the blue circle at x = 2 (column 135)"

# The legend, upper right: a red sample left of 'red line', a blue one left
# of 'blue λ dots', black text right of them; drawn over the red line.
read -r tx ty <<<"$(at decor1.svg 'red line')"
read -r bx by <<<"$(at decor1.svg 'blue λ dots')"
if [ -z "${tx:-}" ] || [ -z "${bx:-}" ]; then
  miss "decor1.svg: no legend texts"
else
  [ "$tx" -gt 225 ] && [ "$ty" -lt 140 ] || miss "decor1.svg: the legend is not upper right: $tx $ty"
  count $p "$red" $((tx - 36)) $((ty - 12)) 34 14 -ge 20 "the legend's red sample"
  count $p "$blue" $((tx - 36)) $((ty - 12)) 34 14 -eq 0 "blue in the red entry"
  count $p "$blue" $((bx - 36)) $((by - 12)) 34 14 -ge 20 "the legend's blue sample"
  count $p "$red" $((bx - 36)) $((by - 12)) 34 14 -eq 0 "red in the blue entry"
  [ "$("$probe" $p dark "$tx" $((ty - 10)) 50 12)" -ge 20 ] || miss "$p: no text 'red line' beside its sample"
  [ "$("$probe" $p dark "$bx" $((by - 10)) 50 12)" -ge 20 ] || miss "$p: no text 'blue λ dots' beside its sample"
  # The box measured its UTF-8 text: nothing of it past the box's right side.
  [ "$("$probe" $p dark 368 $((ty - 12)) 6 $((by - ty + 16)))" = 0 ] || miss "$p: a legend text runs out of its box"
  count $p "$red" $((tx + 6)) 57 30 6 -eq 0 "the red line inside the legend's box"
fi

# The grid: light grey at the ticks (x = 2: column 135; y = 1: row 140),
# white between; under the blue circle drawn after.
grey $p 135 120 "the grid line at x = 2" 200 230
grey $p 100 140 "the grid line at y = 1" 200 230
grey $p 165 120 "between the grid lines" 255 255
count $p "$blue" 133 178 5 5 -ge 20 "the circle over the grid line at x = 2"

# The title, centred above the frame.
[ "$("$probe" $p dark 175 2 100 16)" -ge 30 ] || miss "$p: no title above the frame"
[ "$("$probe" $p dark 75 2 90 16)" = 0 ] || miss "$p: the title is not centred"

# The error bar at x = 5 (column 225) from y = 0.5 to 1.5 (rows 180..100),
# caps 4 pixels each side; the bar at a NaN y (x = 1, column 105) skipped.
count $p "$green" 223 104 5 72 -ge 70 "the error bar"
count $p "$green" 220 99 11 3 -ge 8 "the error bar's top cap"
count $p "$green" 220 179 11 3 -ge 8 "the error bar's bottom cap"
count $p "$green" 215 86 20 10 -eq 0 "green above the error bar"
count $p "$green" 215 185 20 10 -eq 0 "green below the error bar"
count $p "$green" 95 20 20 240 -eq 0 "the bar of the NaN point"

# The DOUBLE PRECISION entry points drew the same picture.
[ "$("$probe" decor1.png differ decor1d.png 0 0)" = 0 ] || miss "decor1d.png differs from decor1.png"

p=decor2.png
xmllint --noout decor2.svg || miss "decor2.svg is not well-formed"
# Decades 1..1000 at 80 pixels each, labelled as written.
want=$'67 263 1\n67 183 10\n67 103 100\n67 23 1.0E+03'
got=$(texts decor2.svg | awk '$1 == 67')
[ "$got" = "$want" ] || miss "decor2.svg: the decade values: $got"
# y = 10**x straight from (75, 260) to (375, 20): on the line at each step,
# and nowhere off it in the same column.
for ((col = 90; col <= 360; col += 30)); do
  row=$((260 - (col - 75) * 4 / 5))
  count $p "$red" $col $((row - 3)) 1 7 -ge 1 "y = 10**x at column $col (row $row)"
  count $p "$red" $col $((row + 6)) 1 12 -eq 0 "y = 10**x below row $row at column $col"
  count $p "$red" $col $((row - 17)) 1 12 -eq 0 "y = 10**x above row $row at column $col"
done
# The blue line at y = 50 (row 124) from x = 0.5 to 2.5, broken by the point
# at 0 (x = 1.5): drawn over 0.5..1 and 2..2.5 only.
count $p "$blue" 130 121 40 7 -ge 40 "the blue line before the break"
count $p "$blue" 280 121 40 7 -ge 40 "the blue line after the break"
count $p "$blue" 185 100 80 50 -eq 0 "the blue line across the point at 0"
# Grid: the decade 10 (row 180) grey, its 2 (row 236) lighter, white between.
grey $p 360 180 "the grid line at y = 10" 200 230
grey $p 360 236 "the minor grid line at y = 2" 231 250
grey $p 360 250 "between the minor grid lines" 255 255

[ "$failures" -eq 0 ] || fail "$failures checks failed"
echo "decor check passed"
