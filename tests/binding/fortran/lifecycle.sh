#!/usr/bin/env bash
# Runs lifecycle.f's rows. Each refused call ends the program with status 1
# and exactly one line on standard error naming the entry point (HANDLE
# stands for the handle the program wrote). Then the soak: CYCLES windows
# (50,000 unless given)
# made and closed with resident size flat and handles reused; and a window
# closed by its own close hook, after which its button is dead.
# Usage: lifecycle.sh PROGRAM [CYCLES] (under a display; WM_CLOSE names
# the program that closes a window as its close box does; LIFECYCLE_RSS
# unchecked leaves the resident size out, for the sanitizers' builds)
set -u
program=$1 cycles=${2:-50000}
# shellcheck source=../../support/xdo.sh
source "$(dirname "$0")/../../support/xdo.sh"
use_scratch
work=$scratch
failed=0
runner=()
[[ $program == *.exe ]] && runner=(wine)
run() { # ROW CYCLES [SECONDS]: a row that shows what it must refuse would wait for the user
  timeout "${3:-60}" "${runner[@]}" "$program" <<<"$1 $2" >"$work/out" 2>"$work/err"
}
early="there is no application: call NEW_APP first"
late="the application has ended: call NEW_APP first to start another"
while IFS='|' read -r row entry what; do
  [ "$row" = 19 ] && [ ${#runner[@]} -gt 0 ] && continue # see below
  run "$row" 0
  status=$?
  handle=$(tr -d '\r' <"$work/out" | awk '$1 == "handle" {print $2}')
  want="appwrap: $entry: ${what//HANDLE/$handle}"
  err=$(tr -d '\r' <"$work/err")
  if [ "$status" -ne 1 ] || [ "$err" != "$want" ] || [ "$(wc -l <"$work/err")" -ne 1 ] ||
    grep -q 'not reached' "$work/out"; then
    echo "FAIL: row $row: status $status, expected 1; stderr:" >&2
    cat "$work/err" >&2
    echo "expected exactly: $want" >&2
    failed=1
  else
    echo "row $row: $want"
  fi
done <<ROWS
1|new_window|$early
2|ask_oke|$early
3|ask_yes_no|$early
4|ask_file_open|$early
5|main_loop|$early
6|wait_event|$early
7|show_window|$early
8|del_app|$early
9|show_window|$late
10|new_window|$late
11|ask_oke|$late
12|new_window|$late
13|draw_line|HANDLE is not a handle
14|set_control_text|HANDLE is not a handle
15|add_list_box_item|HANDLE is not a handle
16|new_menu_item|HANDLE is not a handle
17|close_window|HANDLE is not a handle
18|save_drawing|HANDLE is not a handle
19|new_window|the toolkit could make no record: its record space or memory is used up (close the windows the program no longer needs)
ROWS
# Row 19 under Wine: the wineserver itself crashes before CreateWindow
# fails, so a full record space cannot be reached there.

# The soak: the resident size after the last cycle within 1 MiB of that
# after the first fifth (a closed window's records and widgets kept would
# add some 4 KiB each), and no handle above those of the first fifth.
run 20 "$cycles" 200
status=$?
read -r _ rss_first rss_last < <(tr -d '\r' <"$work/out" | awk '$1 == "rss"')
read -r _ high_first high_last < <(tr -d '\r' <"$work/out" | awk '$1 == "highest"')
if [ "$status" -ne 0 ] || [ -z "${high_last:-}" ] || [ "$high_last" -ne "$high_first" ] ||
  { [ "${LIFECYCLE_RSS:-checked}" = checked ] && [ "$rss_first" -ge 0 ] &&
    [ "$rss_last" -gt $((rss_first + 1024)) ]; }; then
  echo "FAIL: soak of $cycles windows: status $status" >&2
  cat "$work/out" "$work/err" >&2
  failed=1
else
  echo "soak of $cycles windows: resident $rss_first KiB after a fifth, $rss_last KiB at the end;" \
    "highest handle $high_first then $high_last"
fi

# The close hook closes its own window; the button in it is dead after.
if [ ${#runner[@]} -gt 0 ]; then # a pipe: Wine's gfortran holds lines for a file till exit
  (wine "$program" <<<"21 0" 2>"$work/err" | sed -u 's/\r$//' >"$work/out"
    exit "${PIPESTATUS[0]}") &
else
  "$program" <<<"21 0" >"$work/out" 2>"$work/err" &
fi
pid=$!
watch_process "$pid"
xdo_wait_file_line "$work/out" '^shown$' 20
win=$(xdo_wait_window 'Lifecycle closing' 20)
"$WM_CLOSE" "$win"
wait_exit "$pid" 20
status=$?
handle=$(tr -d '\r' <"$work/out" | awk '$1 == "handle" {print $2}')
want="appwrap: set_control_text: $handle is not a handle"
if [ "$status" -ne 1 ] || [ "$(tr -d '\r' <"$work/err")" != "$want" ] ||
  ! grep -q '^closed in its hook' "$work/out" || ! grep -q '^loop left' "$work/out"; then
  echo "FAIL: close in its own hook: status $status" >&2
  cat "$work/out" "$work/err" >&2
  echo "expected exactly: $want" >&2
  failed=1
else
  echo "close in its own hook: $want"
fi
exit $failed
