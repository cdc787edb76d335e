#!/usr/bin/env bash
# Edits namelist.f's group in the dialog as a user would: a field typed
# wrong is marked and OK refused until it is mended; then each kind of
# field is edited, OK, and the program's READ gives the values typed. The
# second dialog is cancelled with Escape: the text stays as it was.
# Runs inside with-xvfb.sh (a Windows build, PROGRAM.exe, inside with-wine.sh).
# Usage: namelist_tour.sh PROGRAM SCREENSHOT_DIR
set -u
program=$1 shots=$2
support=$(dirname "$0")/../support
# shellcheck source=../support/xdo.sh
source "$support/xdo.sh"
source "$support/pictures.sh"
use_scratch
cd "$scratch" || exit 1
mkdir -p "$shots"
export GFORTRAN_UNBUFFERED_PRECONNECTED=y
if [[ $program == *.exe ]]; then
  (wine "$program" 2>err | sed -u 's/\r$//' >out; exit "${PIPESTATUS[0]}") &
else
  "$program" >out 2>err &
fi
pid=$!
watch_process "$pid"

id=$(xdo_wait_window "Namelist test" 15)
xdo_move "$id" 5 5
sleep 0.3
xdo_screenshot "$id" "$shots/namelist-dialog.png"
# The first field (N) has the focus: a value that is no integer. (End and
# Shift+Home select a field's text on both platforms; Wine's fields have
# no Ctrl+A.)
xdotool key End shift+Home
xdotool type --delay 20 -- "4x2"
sleep 0.3
xdo_screenshot "$id" "$shots/namelist-dialog-marked.png"
xdotool key Return
sleep 0.5
xwininfo -id "$id" 2>/dev/null | grep -q IsViewable || fail "OK was taken with a field marked"
[ -s out ] && fail "the program answered with a field marked: $(cat out)"
# Mended; then X, FLAG (a check box: Space), NAME, A (a shorter list keeps
# A(3)) and K (a repeat).
xdotool key End shift+Home
xdotool type --delay 20 -- "42"
xdotool key Tab End shift+Home
xdotool type --delay 20 -- "-2.5"
xdotool key Tab space Tab End shift+Home
xdotool type --delay 20 -- "it's"
xdotool key Tab End shift+Home
xdotool type --delay 20 -- "9, 8"
xdotool key Tab End shift+Home
xdotool type --delay 20 -- "3*5"
xdo_screenshot "$id" "$shots/namelist-dialog-edited.png"
xdotool key Return
xdo_wait_gone "$id"

again=$(xdo_wait_window "Namelist again" 15)
xdo_move "$again" 5 5
xdotool key End shift+Home
xdotool type --delay 20 -- "99"
xdotool key Escape
xdo_wait_gone "$again"

wait_exit "$pid" 15 "the program" || fail "the program failed: $(cat err)"
expected="N  42 X  -2.50 FLAG F NAME it's     A  9.00  8.00  3.00 K  5  5  5
cancelled, text unchanged"
[ "$(cat out)" = "$expected" ] || fail "expected:
$expected
got:
$(cat out)"
echo "namelist edited, read back and cancelled as typed"
