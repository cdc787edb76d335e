#!/usr/bin/env bash
# Runs doubles.f and compares what it saved: the picture drawn by the _D
# entry points is the REAL one's, byte for byte (PNG and SVG); in the narrow
# scale 1.0D6+0.001 .. 1.0D6+0.002, which REAL refuses, the polyline, the
# marker and the tick marks are where the same picture moved to 0.001 ..
# 0.002 has them, pixel for pixel, and the axes give the scale's values.
# Runs inside with-xvfb.sh.
# Usage: doubles_check.sh "COMMAND" PNG_PROBE (the program, maybe with wine
#   in front: split on blanks)
set -u
program=$1 probe=$2
# shellcheck source=../support/common.sh
source "$(dirname "$0")/../support/common.sh"
use_scratch
cd "$scratch" || exit 1
$program >out 2>err || fail "doubles program exit status $?"
sed -i 's/\r$//' out err
failures=0
miss() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

[ "$(cat out)" = "$(printf 'real 0\ndouble 0\nnarrow 0\nshifted 0')" ] || miss "saves: $(cat out)"
[ "$(cat err)" = "appwrap: set_drawing_scale: XMIN..XMAX = 1e+06..1e+06, YMIN..YMAX = 0..1: each pair must differ and be finite; the previous scale is kept" ] ||
  miss "standard error, expected the REAL scale's refusal alone: $(cat err)"

# The frame of the 405 by 300 area: columns 75..375, rows 20..260.
red=$("$probe" real.png dark 76 21 299 239)
[ "$red" -gt 1000 ] || miss "real.png: only $red dark pixels in the frame: nothing drawn?"
cmp -s real.png double.png || miss "double.png differs from real.png"
cmp -s real.svg double.svg || miss "double.svg differs from real.svg"

# The frame and the tick marks below it, columns 70..380, rows 15..266.
moved=$("$probe" narrow.png differ_in shifted.png 70 15 311 252)
[ "$moved" = 0 ] || miss "narrow.png: $moved pixels of the frame and ticks differ from shifted.png"
# The marker at 1.0D6+0.0015, 0.5: the middle of the frame.
read -r r g b <<<"$("$probe" narrow.png pixel 225 140)"
[ $((r + g + b)) -lt 384 ] || miss "narrow.png: no marker at the frame's middle: $r $g $b"
xmllint --noout narrow.svg || miss "narrow.svg is not well-formed"
labels=$(grep -o '>[^<]*</text>' narrow.svg | sed 's/^>//; s/<\/text>$//' | tr '\n' ' ')
want="1.0000000010E+06 1.0000000012E+06 1.0000000014E+06 1.0000000016E+06 1.0000000018E+06 1.0000000020E+06 0 0.2 0.4 0.6 0.8 1.0 x y "
[ "$labels" = "$want" ] || miss "narrow.svg's tick values: $labels"
[ "$failures" -eq 0 ] || fail "$failures checks failed"
echo "doubles: the _D picture is the REAL one's, and the narrow scale is in its places"
