#!/usr/bin/env bash
# Drives choices.f's window with mouse and keyboard as a user would and
# checks what the program writes: the values it set itself (clamped, no
# hook), a line chosen from the choice, radio buttons by click and arrow
# key (one of each group on), a number box typed into (valid, invalid and
# out of range: marked pink, the value kept, no hook) and stepped, a live
# slider's hook during a drag, and the text view following its end,
# staying once scrolled up, its selection copied (read back with xclip)
# and its text replaced. Runs inside with-xvfb.sh; a Windows build
# (PROGRAM.exe) under Wine (inside with-wine.sh).
# Usage: choices_tour.sh PROGRAM TOOLKIT_PROBE rows|rects WM_CLOSE SCREENSHOT_DIR
set -u
program=$1 probe=$2 mode=$3 wm_close=$4 shots=$5
support=$(dirname "$0")/../support
# shellcheck source=../support/xdo.sh
source "$support/xdo.sh"
# shellcheck source=../support/geometry.sh
source "$support/geometry.sh"
# shellcheck source=../support/pictures.sh
source "$support/pictures.sh"
use_scratch
mkdir -p "$shots"
toolkit_geometry "$probe" File
export GFORTRAN_UNBUFFERED_PRECONNECTED=y
out=$scratch/out
input=1
[ "$mode" = rects ] && input=2
if [[ $program == *.exe ]]; then # lines end in CR LF; a pipe keeps them in order
  (wine "$program" <<<"$input" 2>"$scratch/err" | sed -u 's/\r$//' >"$out"
   exit "${PIPESTATUS[0]}") &
else
  "$program" <<<"$input" >"$out" 2>"$scratch/err" &
fi
pid=$!
watch_process "$pid"
win=$(xdo_wait_window "Choices window" 15)
xdo_wait_file_line "$out" '^shown$' 15
shot=$shots/choices_$mode

# expect PATTERN [WHAT]: a line of the program's matching PATTERN, soon.
expect() {
  (xdo_wait_file_line "$out" "$1" 10) || fail "${2:-$1}; the program's last lines: $(tail -n 5 "$out")"
}
# lines PATTERN: how many lines of the program's match PATTERN.
lines() { grep -cE -- "$1" "$out"; }

# Set by the program: a choice clamped to its last and first lines, a
# radio button turned on (and 0 changing nothing), a number box clamped to
# its maximum then set in DOUBLE PRECISION, a slider set by a REAL, and the
# text view's 40 lines of 7 characters (their trailing blanks trimmed).
for want in '^choice set  2  0 Euler *$' '^radio set B 0 1 0 1 0$' '^radio off B 0 1 0 1 0$' \
  '^number set  1.0000 +0?.2500$' '^slider set  42 +0?.0$' '^view lines   40  319$'; do
  [ "$(lines "$want")" -eq 1 ] || fail "no line '$want' in: $(cat "$out")"
done
# None of it ran a hook.
[ "$(lines '^(choice|radio|number|slider) +[-0-9.]')" -eq 0 ] || fail "a value set by the program ran a hook"

# The controls' areas in creation order (the menu bar first), client coordinates.
mapfile -t areas < <(awk '/^area/ {print $3, $4, $5, $6}' "$out")
[ "${#areas[@]}" -eq 12 ] || fail "${#areas[@]} areas, not 12: ${areas[*]}"
# at N FX FY: the point FX/100 across and FY/100 down area N, in the window.
at() {
  local x y w h
  read -r x y w h <<<"${areas[$1 - 1]}"
  echo $((client_x + x + w * $2 / 100)) $((client_y + y + h * $3 / 100))
}
# on_screen N FX FY: the same point on the screen.
on_screen() {
  local X Y WIDTH HEIGHT SCREEN WINDOW px py
  eval "$(xdotool getwindowgeometry --shell "$win")"
  read -r px py <<<"$(at "$@")"
  echo $((X + px)) $((Y + py))
}
# shellcheck disable=SC2046 # at prints the two coordinates
click() { xdo_click "$win" $(at "$@"); }
# shellcheck disable=SC2046
move() { xdo_move "$win" $(at "$@"); }
xdo_drawn_screenshot "$win" "$shot.png"

# The choice: opened by a click, the third line chosen by the keyboard.
click 2 50 50
sleep 0.5
xdotool key Down Down Return
expect '^choice  2 Runge-Kutta *$' "choosing the third line gave: $(grep '^choice ' "$out")"
sleep 0.3
[ "$(lines '^choice  2 Runge-Kutta')" -eq "$(lines '^choice +[0-9]')" ] ||
  fail "the choice's hook saw other lines: $(grep '^choice ' "$out")"

# Radio buttons: B by a click, C by the Down key from B, Y by a click in
# the other group, C clicked again (on already: no hook), X by a click.
click 4 30 50
expect '^radio 0 1 0 1 0$' "a click on B"
xdotool key Down
expect '^radio 0 0 1 1 0$' "Down from B"
click 7 30 50
expect '^radio 0 0 1 0 1$' "a click on Y"
click 5 30 50
click 6 30 50
expect '^radio 0 0 1 1 0$' "a click on X"
[ "$(lines '^radio [01]')" -eq 4 ] || fail "radio hooks: $(grep '^radio [01]' "$out")"

# The number box: a valid value typed, then a text that is no number
# (marked, no hook), Up from the kept value, Down, then a value out of
# range (marked, no hook), Up again.
retype() {
  click 8 30 50
  xdotool key End shift+Home
  xdotool type --delay 20 "$1"
  xdotool key Return
}
# pixel N FX FY FILE: the colour at that point of area N in FILE, as R,G,B.
pixel() {
  local x y
  read -r x y <<<"$(at "$1" "$2" "$3")"
  convert "$4" -crop "1x1+$x+$y" -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' \
    info: 2>/dev/null || fail "no pixel at $x $y of $4"
}
pink='^25[0-5],1[7-9][0-9],1[7-9][0-9]$'
retype 0.75
expect '^number +0?.7500$' "typing 0.75"
retype abc
sleep 0.5
xdo_drawn_screenshot "$win" "${shot}_marked.png"
[[ $(pixel 8 65 50 "${shot}_marked.png") =~ $pink ]] ||
  fail "the number box is not marked after 'abc': $(pixel 8 65 50 "${shot}_marked.png")"
xdotool key Up
expect '^number +0?.7600$' "Up from the kept 0.75"
xdotool key Down
sleep 0.3
[ "$(lines '^number +[0-9.]')" -eq 3 ] || fail "number hooks: $(grep -E '^number +[0-9.]' "$out")"
retype 7
sleep 0.3
xdotool key Up
sleep 0.5
[ "$(lines '^number +[0-9.]')" -eq 4 ] && [[ $(tail -n 1 "$out") =~ ^number\ +0?\.7600$ ]] ||
  fail "out of range and Up: $(grep -E '^number +[0-9.]' "$out")"
xdo_drawn_screenshot "$win" "${shot}_stepped.png"
[[ $(pixel 8 65 50 "${shot}_stepped.png") =~ $pink ]] && fail "the number box stays marked after Up"
# The up button.
click 8 97 25
expect '^number +0?.7700$' "the up button"

# The live slider: pressed (its thumb jumps under the pointer), dragged
# right: the hook runs at new positions before the release.
click 9 10 50
sleep 0.3
before=$(lines '^slider +[0-9]')
read -r sx sy <<<"$(on_screen 9 10 50)"
xdotool mousedown 1
for step in 1 2 3 4 5; do
  xdotool mousemove --sync $((sx + step * 25)) "$sy"
  sleep 0.2
done
sleep 0.3
during=$(($(lines '^slider +[0-9]') - before))
xdotool mouseup 1
[ "$during" -ge 3 ] || fail "the live slider's hook ran $during times during the drag"

# The text view: it shows its end, so an appended line scrolls it; once
# scrolled up it stays where it is.
read -r vx vy vw vh <<<"${areas[9]}"
text_region="$((vw - 30))x$((vh - 30))+$((client_x + vx + 4))+$((client_y + vy + 4))"
xdo_drawn_screenshot "$win" "$scratch/view1.png"
click 11 50 50
expect '^appended line 41 *$'
sleep 0.5
xdo_drawn_screenshot "$win" "$scratch/view2.png"
[ "$(picture_difference "$scratch/view1.png" "$scratch/view2.png" "$text_region")" -gt 0 ] ||
  fail "the text view did not follow its end"
move 10 50 50
xdotool click 4 click 4 click 4 click 4 click 4
sleep 0.5
xdo_drawn_screenshot "$win" "$scratch/view3.png"
[ "$(picture_difference "$scratch/view2.png" "$scratch/view3.png" "$text_region")" -gt 0 ] ||
  fail "the wheel did not scroll the text view"
click 11 50 50
expect '^appended line 42 *$'
sleep 0.5
xdo_drawn_screenshot "$win" "${shot}_scrolled.png"
[ "$(picture_difference "$scratch/view3.png" "${shot}_scrolled.png" "$text_region")" -eq 0 ] ||
  fail "the text view scrolled to its end though the user had scrolled up"

# A selection by a drag over two lines, copied with Ctrl+C.
read -r x1 y1 <<<"$(on_screen 10 2 10)"
read -r x2 y2 <<<"$(on_screen 10 60 30)"
xdotool mousemove --sync "$x1" "$y1"
sleep 0.1
xdotool mousedown 1
for step in 1 2 3 4; do
  xdotool mousemove --sync $((x1 + (x2 - x1) * step / 4)) $((y1 + (y2 - y1) * step / 4))
  sleep 0.1
done
xdotool mouseup 1
sleep 0.3
xdotool key ctrl+c
copied=""
for ((i = 0; i < 40; i++)); do
  copied=$(timeout 2 xclip -selection clipboard -o 2>/dev/null) && [ -n "$copied" ] && break
  sleep 0.1
done
[[ $copied =~ line\ [0-9][0-9]$'\n'line ]] || fail "the clipboard holds '$copied'"

# Replaced whole by SET_CONTROL_TEXT.
click 12 50 50
expect '^view \[fresh\]$'
xdo_drawn_screenshot "$win" "${shot}_replaced.png"

"$wm_close" "$win" || fail "wm_close failed"
expect '^ended$'
wait_exit "$pid" 10 "$program"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$scratch/err")"

# A radio button of one window cannot start the group of another: one line
# and exit status 1.
[ "$mode" = rows ] || exit 0
if [[ $program == *.exe ]]; then
  wine "$program" <<<3 2>"$scratch/err3" | sed 's/\r$//' >"$scratch/out3"
  status=${PIPESTATUS[0]}
else
  "$program" <<<3 >"$scratch/out3" 2>"$scratch/err3"
  status=$?
fi
group=$(awk '$1 == "group" {print $2}' "$scratch/out3")
want="appwrap: new_radio_button: IGROUP $group is a radio button of another window; give one of this window's, or 0 to start a group"
[ "$status" -eq 1 ] && [ "$(tr -d '\r' <"$scratch/err3")" = "$want" ] ||
  fail "a group of another window: status $status, stderr: $(cat "$scratch/err3")"
