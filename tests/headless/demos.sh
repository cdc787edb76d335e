#!/usr/bin/env bash
# hookdemo or polldemo with APPWRAP_DISPLAY=none and DISPLAY unset: the
# construction trace as on screen, then MAIN_LOOP (hookdemo) or the first
# WAIT_EVENT (polldemo) returns at once and the program ends by itself, as
# after the window was closed; nothing on standard error.
# Usage: demos.sh PROGRAM
set -u
program=$1
# shellcheck source=../support/common.sh
source "$(dirname "$0")/../support/common.sh"
use_scratch
runner=()
[[ $program == *.exe ]] && runner=(wine)
env -u DISPLAY APPWRAP_DISPLAY=none timeout 30 "${runner[@]}" "$program" >"$scratch/raw" 2>"$scratch/err"
status=$?
tr -d '\r' <"$scratch/raw" >"$scratch/out"
cat "$scratch/out"
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$scratch/err")"
[ ! -s "$scratch/err" ] || fail "standard error: $(cat "$scratch/err")"
h=' +[1-9][0-9]*' # a handle as the trace writes it
paste -d '|' - "$scratch/out" <<EXPECTED | while IFS='|' read -r want line; do
^ Get start Call-Back system$
^ Is started$
^ Has window$h$
^ Has bar$h$
^ Has file$h$
^ Has help$h$
^ Has menu quit$h$
^ Has menu about$h$
^ Has menu help$h$
^listbox text 1e regel$
^ Has list box$h$
^ Has text box$h$
^ Has buttom$h$
^ Show window$
^ end mainloop$
^ Stopped main program$
EXPECTED
  [[ $line =~ $want ]] || fail "expected a line like '$want', got '$line'"
done || exit 1
[ "$(wc -l <"$scratch/out")" -eq 16 ] || fail "expected 16 lines, got $(wc -l <"$scratch/out")"
echo "$(basename "$program") ends by itself without a display"
