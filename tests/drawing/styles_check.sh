#!/usr/bin/env bash
# Runs styles.f and reads what it saved: the dashes of each line style
# along its row, each marker shape by the pixels it covers and leaves, the
# large text, the line clipped at the frame; the SVG's dash arrays, shapes
# and sizes; the PDF's text and pixels (where the system writes PDF).
# Runs inside with-xvfb.sh.
# Usage: styles_check.sh "COMMAND" PNG_PROBE (the program, maybe with wine
#   in front: split on blanks)
set -u
program=$1 probe=$2
# shellcheck source=../support/common.sh
source "$(dirname "$0")/../support/common.sh"
use_scratch
cd "$scratch" || exit 1
$program >out 2>err || fail "styles program exit status $?"
sed -i 's/\r$//' out err
failures=0
miss() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Dashes: runs of dark and light pixels along each line, columns 85..365
# (2 pixels wide: dashes 12 on 8 off, dots 2 on 4 off, dash-dot 12 6 2 6).
# Each run within one pixel of the pattern's, the ends of the line aside.
check_runs() { # PICTURE ROW NAME PATTERN...
  local picture=$1 row=$2 name=$3
  shift 3
  local want=("$@") runs got i n
  read -r -a runs <<<"$("$probe" "$picture" runs "$row" 80 370)"
  n=${#runs[@]}
  if [ "${#want[@]}" -eq 1 ]; then
    [ "$n" -ge 1 ] && [ "$n" -le 2 ] && [ "${runs[0]}" -ge 279 ] || miss "$picture: $name line: runs ${runs[*]}"
    return
  fi
  [ "$n" -ge 10 ] || { miss "$picture: $name line: only runs ${runs[*]}"; return; }
  for ((i = 1; i < n - 1; i++)); do
    got=${runs[i]}
    local expect=${want[i % ${#want[@]}]}
    [ $((got - expect)) -le 1 ] && [ $((expect - got)) -le 1 ] ||
      { miss "$picture: $name line: run $i is $got pixels, expected $expect (runs ${runs[*]})"; return; }
  done
}

# A marker's pixels around its centre on row 180: D dark, W white.
check_marker() { # PICTURE NAME COLUMN DX,DY,D|W...
  local picture=$1 name=$2 column=$3 spec dx dy want rgb r g b
  shift 3
  for spec in "$@"; do
    IFS=, read -r dx dy want <<<"$spec"
    read -r r g b <<<"$("$probe" "$picture" pixel $((column + dx)) $((180 + dy)))"
    if [ "$want" = D ]; then
      [ $((r + g + b)) -lt 384 ] || miss "$picture: $name marker not dark at ($dx, $dy): $r $g $b"
    else
      [ "$r" -ge 230 ] && [ "$g" -ge 230 ] && [ "$b" -ge 230 ] ||
        miss "$picture: $name marker not white at ($dx, $dy): $r $g $b"
    fi
  done
}

check_picture() { # PICTURE: styles.png or the PDF's page at 72 dpi
  local p=$1
  check_runs "$p" 40 solid 280
  # Runs alternate from a dark one: the pattern is on, off, ...
  check_runs "$p" 70 dashed 12 8
  check_runs "$p" 100 dotted 2 4
  check_runs "$p" 130 dash-dot 12 6 2 6
  check_marker "$p" square 105 0,0,D 6,6,D -6,-6,D 5,5,D 9,0,W 0,9,W
  check_marker "$p" circle 145 0,0,D 6,0,D 0,-6,D 5,5,D 6,6,W -6,-6,W
  check_marker "$p" triangle 185 0,-5,D 0,2,D 4,2,D 0,6,W -5,-5,W 5,-5,W
  check_marker "$p" plus 225 0,0,D 6,0,D -6,0,D 0,-6,D 0,6,D 4,4,W -4,-4,W
  check_marker "$p" cross 265 0,0,D 3,3,D -3,3,D 3,-3,D 0,6,W 6,0,W
  check_marker "$p" diamond 305 0,0,D 3,3,D 6,0,D 0,-6,D 5,5,W -5,-5,W
  # The line past the frame on row 250: inside it, not in the margins.
  check_marker "$p" "clipped line" 200 0,70,D
  check_marker "$p" "clipped line" 40 0,70,W
  check_marker "$p" "clipped line" 390 0,70,W
  # Text 40 pixels high: ink well above its baseline (row 240), where the
  # area's font would leave none.
  [ "$("$probe" "$p" dark 95 205 66 16)" -ge 20 ] || miss "$p: the large text is not large"
  # 'λ (nm)' read as UTF-8: λ one letter, not its two bytes drawn as two,
  # so the text ends left of column 225 (before "m s⁻¹" at 295).
  [ "$("$probe" "$p" dark 225 200 66 41)" = 0 ] || miss "$p: 'λ (nm)' is wider than written"
}

[ "$("$probe" styles.png size)" = "405 300" ] || miss "styles.png is not 405 by 300"
check_picture styles.png

xmllint --noout styles.svg || miss "styles.svg is not well-formed"
for want in 'stroke-dasharray="12,8"' 'stroke-dasharray="2,4"' 'stroke-dasharray="12,6,2,6"' \
  '<circle ' '<polygon ' 'font-size="40"' '>λ (nm)</text>' '>m s⁻¹</text>' '>µm</text>' \
  '>T (°C)</text>'; do
  grep -qF -- "$want" styles.svg || miss "styles.svg lacks $want"
done
[ "$(grep -c '>T (°C)</text>' styles.svg)" = 2 ] || miss "styles.svg: the Latin-1 label is not T (°C)"
[ "$(grep -c '<polygon ' styles.svg)" = 2 ] || miss "styles.svg: not two polygons (triangle, diamond)"
[ "$(grep -c '<path ' styles.svg)" = 2 ] || miss "styles.svg: not two paths (plus, cross)"

if [[ $program == *.exe* ]]; then # no PDF on Windows: one line, status 1
  printf 'png 0\nsvg 0\npdf 1\nletters 0\nagain 0\n' | diff -u - out || miss "the program's lines differ"
  grep -qx 'appwrap: save_drawing: cannot write styles.pdf: PDF is not written on this system; save as .png or .svg' err ||
    miss "no line for the PDF: $(cat err)"
  [ "$(wc -l <err)" = 1 ] || miss "standard error is not one line: $(cat err)"
  [ ! -e styles.pdf ] || miss "styles.pdf written"
else
  printf 'png 0\nsvg 0\npdf 0\nletters 0\nagain 0\n' | diff -u - out || miss "the program's lines differ"
  [ ! -s err ] || miss "standard error: $(cat err)"
  # Vector text: the labels come back as text, as written.
  text=$(pdftotext -layout styles.pdf -) || miss "pdftotext cannot read styles.pdf"
  for want in 'λ (nm)' 'm s⁻¹' 'µm' 'T (°C)'; do
    grep -qF -- "$want" <<<"$text" || miss "styles.pdf lacks the text $want"
  done
  [ "$(grep -o 'T (°C)' <<<"$text" | wc -l)" = 2 ] || miss "styles.pdf: the Latin-1 label is not T (°C)"
  # One point a pixel: the same places as the PNG.
  pdftoppm -r 72 -png -singlefile styles.pdf page || miss "pdftoppm cannot draw styles.pdf"
  [ "$("$probe" page.png size)" = "405 300" ] || miss "styles.pdf is not 405 by 300 points"
  check_picture page.png
fi
# letters.png: 'λ' drawn as its letter, neither as '?' (the bytes misread)
# nor as the box of a letter the font lacks (U+E000): the first 30 columns
# of each text, 40 rows above its baseline and 10 below, compared.
p=letters.png
[ "$("$probe" $p dark 95 40 30 50)" -ge 40 ] || miss "$p: no ink where 'λ' is"
for other in "100:'?'" "160:the missing letter's box"; do
  differ=$("$probe" $p compare 95 40 30 50 95 "${other%%:*}")
  [ "$differ" -ge 40 ] || miss "$p: 'λ' is drawn as ${other#*:} ($differ pixels differ)"
done
# The second application draws too (its renderer started again).
[ "$("$probe" again.png pixel 20 20)" = "0 0 0" ] || miss "again.png: no box from the second application"
# A polyline whose points fall on one spot is a dot there.
[ "$("$probe" $p dark 322 57 6 6)" -ge 1 ] || miss "$p: no dot where the polyline's points meet"
# Antialiased text: the large letters' edges in shades of grey.
[ "$("$probe" $p greys 95 40 100 50)" -ge 8 ] || miss "$p: the text is not antialiased"
# An antialiased line: a diagonal in shades of grey. Wine's GDI+ draws
# lines without antialiasing (measured on wine 8.0; its text is
# antialiased), so under Wine the line is not checked for shades.
if [[ $program != *.exe* ]]; then
  [ "$("$probe" $p greys 235 160 120 80)" -ge 8 ] || miss "$p: the diagonal line is not antialiased"
fi
[ "$failures" -eq 0 ] || fail "$failures checks failed"
echo "styles check passed"
