#!/usr/bin/env bash
# Runs limits.f once a case and checks each outcome: the exit status, the
# one line on standard error (or none), the lines on standard output and
# the pixels of what was saved. Runs inside with-xvfb.sh (a Windows build,
# PROGRAM.exe, under Wine inside with-wine.sh).
# Usage: limits_check.sh PROGRAM PNG_PROBE
set -u
program=$1 probe=$2
# shellcheck source=../support/common.sh
source "$(dirname "$0")/../support/common.sh"
use_scratch
cd "$scratch" || exit 1
run=("$program")
[[ $program != *.exe ]] || run=(wine "$program")
failures=0
check() { # CASE STATUS STDERR-PATTERN|- STDOUT-LINES
  local case=$1 want=$2 pattern=$3 lines=$4 status
  "${run[@]}" "$case" >out 2>err
  status=$?
  tr -d '\r' <out >out.txt
  local why=""
  [ "$status" -eq "$want" ] || why="exit status $status, expected $want"
  if [ "$pattern" = - ]; then
    [ ! -s err ] || why="$why; standard error: $(cat err)"
  else
    [ "$(wc -l <err)" -eq 1 ] && grep -qE -- "$pattern" err ||
      why="$why; standard error is not one line matching '$pattern': $(cat err)"
  fi
  [ "$(tr '\n' '|' <out.txt)" = "$lines" ] || why="$why; standard output: $(tr '\n' '|' <out.txt)"
  [ -z "$why" ] || { echo "FAIL: $case: $why" >&2; failures=$((failures + 1)); }
}
rect='x \+ width and y \+ height of the rectangle'
within='must lie within -2147483648\.\.2147483647$'
check window 1 "^appwrap: new_window: $rect 2147483600, 10, 100, 100 $within" ""
check button 1 "^appwrap: new_button: $rect 10, 2147483647, 100, 1 $within" ""
check label 1 "^appwrap: new_label: $rect -2147483648, 10, -1, 20 $within" ""
too_large='is larger than a drawing area can be \(8192 by 8192\)$'
check wide 1 "^appwrap: new_drawing: the area of 8193 by 10 pixels $too_large" ""
check tall 1 "^appwrap: new_drawing: the area of 10 by 2147483647 pixels $too_large" ""
check widest 0 - "widest 0|ended|"
check huge 0 - "huge|ended|"
check width 0 - "w65536 0|wmax 0|ended|"
check keys 0 '^apptoolkit: app_new_menu_item: Ctrl\+Q is already the shortcut of the item "Quit": the item "Exit" gets no shortcut$' "keys|ended|"

pixel() { "$probe" "$@" 2>&1; }
expect_pixel() { # FILE X Y WANT WHAT
  local got
  got=$(pixel "$1" pixel "$2" "$3")
  [ "$got" = "$4" ] || { echo "FAIL: $5: pixel $2,$3 of $1 is $got, expected $4" >&2; failures=$((failures + 1)); }
}
[ "$(pixel widest.png size)" = "8192 8" ] || { echo "FAIL: widest.png is $(pixel widest.png size)" >&2; failures=$((failures + 1)); }
expect_pixel widest.png 8191 4 "0 0 0" "the largest area's last column"
for file in w65536.png wmax.png; do
  expect_pixel "$file" 0 0 "0 0 0" "a line wider than its area covers it"
  expect_pixel "$file" 59 39 "0 0 0" "a line wider than its area covers it"
done
[ "$failures" -eq 0 ] || fail "$failures cases differ"
echo "limits passed"
