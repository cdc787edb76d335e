#!/usr/bin/env bash
# Runs images.f and reads what it saved: each cell's centre pixel in the
# colour map's colour for its value (the maps' published sample points
# below, a value k of 0..9 on the k-th), clamped values in the end colours,
# the NaN cell grey, the colour bar's ends and tick values, the SVG's image
# of the cell grid; the cone's contours as rings (dark on them, white at
# the centre and between them); the DOUBLE PRECISION forms' PNGs the same
# bytes as the REAL ones'. Runs inside with-xvfb.sh.
# Usage: images_check.sh "COMMAND" PNG_PROBE SCREENSHOTS (the program,
#   maybe with wine in front: split on blanks; the pictures are copied
#   into the folder SCREENSHOTS)
set -u
program=$1 probe=$2 shots=$3
# shellcheck source=../support/common.sh
source "$(dirname "$0")/../support/common.sh"
use_scratch
cd "$scratch" || exit 1
$program >out 2>err || fail "images program exit status $?"
sed -i 's/\r$//' out err
grep -qx 'saved 0' out || fail "not all saved: $(cat out err)"
failures=0
miss() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

viridis=(440154 482878 3e4989 31688e 26828e 1f9e89 35b779 6ece58 b5de2b fde725)
magma=(000004 180f3d 440f76 721f81 9e2f7f cd4071 f1605d fd9668 feca8d fcfdbf)

# Pixel (X, Y) within 4 of hex colour RRGGBB a channel.
near() { # PICTURE X Y RRGGBB WHAT
  local r g b want=$4
  read -r r g b <<<"$("$probe" "$1" pixel "$2" "$3")"
  local wr=$((16#${want:0:2})) wg=$((16#${want:2:2})) wb=$((16#${want:4:2}))
  local d
  for d in $((r - wr)) $((g - wg)) $((b - wb)); do
    [ "${d#-}" -le 4 ] || { miss "$1: $5 at ($2, $3) is $r $g $b, expected #$want"; return; }
  done
}

# The field: Z(I,J) by rows J = 1..3 (bottom to top) as map stop indices,
# N the NaN; -5 and 99 clamp to the ends.
cells=("0 1 2 3" "4 N 5 6" "7 8 9 9")
check_field() { # PICTURE MAP LEFT CELL_WIDTH [INSET]: each cell's centre, or
  # the pixel INSET pixels inside its lower left corner
  local picture=$1 map=$2 left=$3 width=$4 inset=${5:-} i j k x y
  local -n stops=$map
  for j in 1 2 3; do
    read -r -a row <<<"${cells[j - 1]}"
    y=$((260 - (j - 1) * 80 - ${inset:-40}))
    for i in 1 2 3 4; do
      k=${row[i - 1]}
      x=$((left + (i - 1) * width + ${inset:-width / 2}))
      if [ "$k" = N ]; then
        near "$picture" $x $y d3d3d3 "NaN cell ($i, $j)"
      else
        near "$picture" $x $y "${stops[k]}" "$map cell ($i, $j)"
      fi
    done
  done
}

# With the colour bar the frame ends at column 295: cells 55 pixels wide.
check_field images.png viridis 75 55
check_field magma.png magma 75 75
# The bar, columns 307..322 over the frame's rows: its ends the map's ends.
near images.png 314 259 "${viridis[0]}" "colour bar's low end"
near images.png 314 21 "${viridis[9]}" "colour bar's high end"
# Its tick values (0..9 in steps of 2), left-aligned right of the bar,
# and the label turned beside them; the axes' values are elsewhere.
values=$(grep -o '<text x="329.5" y="[0-9.]*"[^>]*>[^<]*' images.svg | sed 's/.*>//' | sort -n | tr '\n' ' ')
[ "$values" = "0 2 4 6 8 " ] || miss "images.svg: colour bar values '$values', expected 0 2 4 6 8"
grep -q 'transform="rotate(-90 396.5 [0-9.]*)">T (°C)</text>' images.svg ||
  miss "images.svg: no turned label 'T (°C)' right of the bar"
# The SVG's first image is the field: a PNG of its 4 by 3 cells, row 3 on
# top, each cell 56 by 81 pixels (the 221 by 241 it covers, whole).
grep -c '<image ' images.svg | grep -qx 2 || miss "images.svg: $(grep -c '<image ' images.svg) images, expected 2"
grep -o '<image [^>]*base64,[^"]*' images.svg | head -1 | sed 's/.*base64,//' | base64 -d >cells.png ||
  miss "images.svg: the image's PNG does not decode"
[ "$("$probe" cells.png size)" = "224 243" ] || miss "cells.png: size $("$probe" cells.png size)"
near cells.png 28 202 "${viridis[0]}" "SVG cell (1, 1)"
near cells.png 84 121 d3d3d3 "SVG NaN cell"
near cells.png 196 40 "${viridis[9]}" "SVG cell (4, 3)"
grep -q 'style="image-rendering:pixelated"' images.svg || miss "images.svg: not pixelated"
xmllint --noout images.svg || miss "images.svg is not well-formed"
# Drawn by a reader that smooths images: every cell as in the PNG, to
# within 3 pixels of its edges.
rsvg-convert images.svg -o svg.png || miss "rsvg-convert cannot draw images.svg"
check_field svg.png viridis 75 55
check_field svg.png viridis 75 55 3

# The cone's rings: frame 75..375 by 20..260, centre (225, 140), 150
# pixels a unit across and 120 up. Dark near each ring at 8 angles, white
# at the centre, between the rings and past the last one.
ring_point() { # R DEGREES: X Y
  awk -v r="$1" -v a="$2" 'BEGIN { t = a * atan2(0, -1) / 180
    printf "%d %d\n", 225 + r * 150 * cos(t) + 0.5, 140 - r * 120 * sin(t) + 0.5 }'
}
for r in 0.3 0.6 0.9; do
  for a in 0 45 90 135 180 225 270 315; do
    read -r x y <<<"$(ring_point $r $a)"
    [ "$("$probe" cone.png dark $((x - 2)) $((y - 2)) 5 5)" -ge 1 ] ||
      miss "cone.png: no ring $r at $a degrees ($x, $y)"
  done
done
for spot in "0 0" "0.45 30" "0.45 200" "0.75 100" "0.75 300" "1.05 45"; do
  read -r x y <<<"$(ring_point $spot)"
  [ "$("$probe" cone.png dark $((x - 2)) $((y - 2)) 5 5)" -eq 0 ] ||
    miss "cone.png: a line at r, angle $spot ($x, $y)"
done

cmp -s images.png images_d.png || miss "DRAW_IMAGE_D's picture differs from DRAW_IMAGE's"
cmp -s cone.png cone_d.png || miss "DRAW_CONTOURS_D's picture differs from DRAW_CONTOURS'"
mkdir -p "$shots" && cp images.png magma.png cone.png "$shots"
[ "$failures" -eq 0 ] || fail "$failures differences"
echo "images: all cells, the colour bar, the SVG image, the cone's rings and the _D forms as expected"
