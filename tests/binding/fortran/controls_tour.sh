#!/usr/bin/env bash
# Drives controls.f's window with xdotool as a user would and checks what
# the program writes, line by line. Runs inside with-xvfb.sh.
# Usage: controls_tour.sh PROGRAM TOOLKIT_PROBE SCREENSHOT_DIR close|quit
#   close: the close box, answered No and then Yes; quit: File > Quit,
#   whose hook deletes the application. A Windows build (PROGRAM.exe, the
#   probe too) runs under Wine (inside tests/wine/with-wine.sh); its close
#   box, drawn by Wine, is clicked.
set -u
program=$1 probe=$2 shots=$3 end=$4
support=$(dirname "$0")/../../support
# shellcheck source=../../support/xdo.sh
source "$support/xdo.sh"
# shellcheck source=../../support/geometry.sh
source "$support/geometry.sh"
# shellcheck source=../../support/pictures.sh
source "$support/pictures.sh"
use_scratch
toolkit_geometry "$probe" File Edit
export GFORTRAN_UNBUFFERED_PRECONNECTED=y # gfortran: unit 6 written at once
out=$scratch/out
xdo_start_program "$out" "$scratch/err" "$program"
win=$(xdo_wait_window "Controls window")
xdo_wait_file_line "$out" '^shown$'
xdo_screenshot "$win" "$shots/controls_$end.png"

# click_at X Y: a click at client coordinates of the main window.
click_at() { xdo_click "$win" $((client_x + $1)) $((client_y + $2)); }
# close_box: the window closed as by its close box. Under Wine a click that
# comes while the window is still being given back the focus after a
# dialog is lost: as a user would, it clicks again until the program asks.
close_box() {
  if [[ $program != *.exe ]]; then
    "$WM_CLOSE" "$win"
    return
  fi
  local asked try i
  asked=$(grep -c '^close asked$' "$out")
  for ((try = 0; try < 10; try++)); do
    xdo_click_close_box "$win"
    for ((i = 0; i < 20; i++)); do
      [ "$(grep -c '^close asked$' "$out")" -gt "$asked" ] && return
      sleep 0.05
    done
  done
  fail "the close box asked nothing after ten clicks"
}

# Save starts disabled: Ctrl+S gives nothing. The text box has no hook
# yet: Return in it gives nothing either. Then Convert, by the button.
xdo_key "$win" ctrl+s
click_at 150 17
xdotool key Return
click_at 225 17
xdo_wait_file_line "$out" '^convert:'
# Now Return in the (emptied) text box converts as well.
click_at 120 17
xdotool type --delay 20 '100'
xdotool key Return
xdo_wait_file_line "$out" '^return converts:'
# The check box by a click, then by Space; the slider by a click at its
# right end, then one step back with the Left key.
click_at 225 52
xdo_wait_file_line "$out" '^kelvin  1$'
xdotool key space
xdo_wait_file_line "$out" '^kelvin  0$'
click_at 310 80
xdo_wait_file_line "$out" '^slider 10$'
xdotool key Left
xdo_wait_file_line "$out" '^slider  9$'
# Save is enabled now: it reads the lines back, blank past the last.
xdo_key "$win" ctrl+s
xdo_wait_file_line "$out" '^\[            \]$'
# Rename has no hook until Open gives it one; Open refills the list.
xdo_key "$win" ctrl+r
xdo_key "$win" ctrl+o
xdo_wait_file_line "$out" '^open:'
xdo_key "$win" ctrl+r
win=$(xdo_wait_window "Renamed window")
xdo_wait_file_line "$out" '^rename hook'
# Convert, the check box, Save and the text box (which has a hook now) are
# disabled: clicks, Ctrl+S, and Return in the text box do nothing.
click_at 225 17
click_at 225 52
xdo_key "$win" ctrl+s
click_at 120 17
xdotool type --delay 20 '7'
xdotool key Return
renamed=$shots/controls_${end}_renamed.png
xdo_screenshot "$win" "$renamed"
popup=$(xdo_open_menu "$win" "${title_xs[0]:-20}" "$title_y") || fail "File did not open"
xdo_drawn_screenshot "$popup" "$scratch/file_menu.png"
import -window root -crop 340x230+95+95 "$shots/controls_${end}_menu.png" 2>/dev/null
xdotool key Escape

# The renamed window against the first screenshot. region X Y W H: a
# control's rectangle in the screenshots (inset by 4 pixels with "inner",
# off its frame).
region() { echo "$3x$4+$((client_x + $1))+$((client_y + $2))"; }
inner() { region $(($1 + 4)) $(($2 + 4)) $(($3 - 8)) $(($4 - 8)); }
first=$shots/controls_$end.png
# New texts: the label, the text box, Convert and the check box changed;
# the progress bar and Cancel did not.
for rect in "5 5 60 25" "70 5 100 25" "180 5 90 25" "215 40 100 25"; do
  # shellcheck disable=SC2086 # a rectangle's four numbers
  [ "$(picture_difference "$first" "$renamed" "$(region $rect)")" -gt 0 ] ||
    fail "the control at $rect looks as before the rename"
done
for rect in "5 130 200 20" "215 130 100 25"; do
  # shellcheck disable=SC2086
  [ "$(picture_difference "$first" "$renamed" "$(region $rect)")" -eq 0 ] ||
    fail "the control at $rect changed in the rename"
done
# Disabled controls draw their (new) text grey: the text box, Convert and
# the check box's text have no black left, but grey text; the label, still
# enabled, has black.
for rect in "70 5 100 25" "180 5 90 25" "235 40 80 25"; do
  # shellcheck disable=SC2086
  [ "$(picture_darkest "$first" "$(inner $rect)")" -lt 60 ] ||
    fail "no black text at $rect before the rename"
  # shellcheck disable=SC2086
  grey=$(picture_darkest "$renamed" "$(inner $rect)")
  [ "$grey" -gt 90 ] || fail "the control at $rect is not drawn disabled"
  [ "$grey" -lt 200 ] || fail "the control at $rect shows no text"
done
# shellcheck disable=SC2086
[ "$(picture_darkest "$renamed" "$(inner 5 5 60 25)")" -lt 60 ] ||
  fail "the enabled label is drawn grey"
# The File menu: three lines of text (Open again, Save, Quit) between two
# separators; Save, disabled, is grey, the others black.
convert "$scratch/file_menu.png" -shave 4x4 "$scratch/file_menu_inside.png" ||
  fail "the File menu's picture could not be cut"
picture_ink_rows "$scratch/file_menu_inside.png" 160 | awk '$2 >= 5' >"$scratch/menu_rows"
mapfile -t menu_rows <"$scratch/menu_rows"
[ "${#menu_rows[@]}" -eq 3 ] || fail "the File menu shows ${#menu_rows[@]} lines, not 3: ${menu_rows[*]}"
dark=() # the darkest grey of each line
for row in "${menu_rows[@]}"; do dark+=("${row##* }"); done
[ "${dark[0]}" -lt 60 ] && [ "${dark[1]}" -gt 90 ] && [ "${dark[2]}" -lt 60 ] ||
  fail "in the File menu only Save should be grey; darkest of each line: ${dark[*]}"
# A computation that answers: Run, two screenshots that differ (the window
# is drawn during the run), then Cancel.
click_at 265 107
xdo_wait_file_line "$out" '^run started$'
sleep 0.3
xdo_screenshot "$win" "$scratch/run1.png"
sleep 0.3
xdo_screenshot "$win" "$scratch/run2.png"
cp "$scratch/run2.png" "$shots/controls_${end}_running.png"
[ "$(picture_difference "$scratch/run1.png" "$scratch/run2.png")" -gt 0 ] ||
  fail "the window did not change during the run"
click_at 265 142
xdo_wait_file_line "$out" '^run cancelled$'

case $end in
close)
  # The close hook: the program asks; No keeps the window, Yes closes it.
  close_box
  xdo_wait_file_line "$out" '^close asked$'
  ask=$(xdo_wait_window "Quit")
  xdo_screenshot "$ask" "$shots/controls_${end}_quit_question.png"
  xdo_key "$ask" Escape
  xdo_wait_file_line "$out" '^window stays'
  close_box
  ask=$(xdo_wait_window "Quit")
  xdo_key "$ask" Return
  ;;
quit) xdo_key "$win" ctrl+q ;;
*) fail "unknown end '$end'" ;;
esac
wait_exit "$pid" 10 "the program"
status=$?
[ "$status" -eq 0 ] || { cat "$scratch/err" >&2; fail "exit status $status"; }
cat >"$scratch/expected" <<'END'
progress 150: 100
progress -5:   0
slider 99:  10
slider -5:   1
slider, check:   3   1
shown
convert:   20 C  68 F
return converts:  100 C 212 F
kelvin  1
kelvin  0
slider 10
slider  9
save
[  20 C  68 F]
[ 100 C 212 F]
[            ]
open: selected  2 [gamma       ]
rename hook with its handle
run started
run cancelled
END
if [ "$end" = close ]; then
  cat >>"$scratch/expected" <<'END'
close asked
window stays: Renamed window           
close asked
ended
END
else
  cat >>"$scratch/expected" <<'END'
quit hook
deleted in the hook
ended
END
fi
diff -u "$scratch/expected" "$out" || fail "the program's lines differ (- expected, + actual)"
echo "tour passed"
