#!/usr/bin/env bash
# Dismisses the probe's seven dialogs, each found by its title, all with
# Return or all with Escape, and checks the answers the probe prints.
# Usage: probe_dialogs.sh PROBE SHOTS-DIR return|escape   (inside with-xvfb.sh)
# PROBE_RUNNER, when set, is the command that runs the probe (wine); under
# Wine the file dialogs take and give Windows paths (winepath).
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/xdo.sh"
probe=$1 shots=$2 how=$3
use_scratch
dir=$scratch/files
mkdir -p "$dir" "$shots"
touch "$dir/existing.txt"
out=$scratch/out.txt

# The folder as the probe's platform writes it.
native() { if [ "${PROBE_RUNNER:-}" = wine ]; then winepath -w "$1" 2>/dev/null; else echo "$1"; fi; }
# shellcheck disable=SC2086 # the runner is a command line
(cd "$scratch" && exec ${PROBE_RUNNER:-} "$probe" dialogs "$(native "$dir/")") >"$out" 2>"$scratch/err.txt" &
pid=$!
watch_process "$pid"

# dialog NAME [TEXT-TO-TYPE]: dismisses the dialog titled "Dialog NAME".
dialog() {
  local id
  id=$(xdo_wait_window "Dialog $1") || exit 1
  if [ "${PROBE_RUNNER:-}" = wine ]; then
    # Keys go in once the dialog has settled: Wine lays its file dialogs
    # out after showing them, and a key sent earlier may be lost. The
    # Return and Escape runs go side by side: each has its own pictures,
    # which the settling reads back.
    xdo_drawn_screenshot "$id" "$shots/toolkit-dialog-$1-$how.png"
  else
    [ "$1" = yes_no_cancel ] || [ "$1" = file_save ] && xdo_screenshot "$id" "$shots/toolkit-dialog-$1.png"
  fi
  xdo_move "$id" 5 5
  if [ "$how" = return ]; then
    [ $# -gt 1 ] && xdotool type --delay 20 "$2"
    xdotool key Return
  else
    xdotool key Escape
  fi
  xdo_wait_gone "$id"
}

if [ "$how" = return ]; then
  answers=("ok done" "ok_cancel 1" "yes_no 1" "yes_no_cancel 1" "string the default, typed"
    "file_open $(native "$dir/existing.txt")" "file_save $(native "$dir/new.txt")")
else
  answers=("ok done" "ok_cancel -1" "yes_no 0" "yes_no_cancel -1" "string (null)"
    "file_open (null)" "file_save (null)")
fi
dialog ok
dialog ok_cancel
dialog yes_no
dialog yes_no_cancel
# The default is preselected in fl_input: End keeps it and appends.
[ "$how" = return ] && { id=$(xdo_wait_window "Dialog string") || exit 1; xdo_move "$id" 5 5; xdotool key End; }
dialog string ", typed"
dialog file_open existing.txt
dialog file_save new.txt

wait_exit "$pid" 10 "the probe" || fail "the probe failed: $(cat "$scratch/err.txt")"
mapfile -t got <"$out"
[ "${#got[@]}" -eq "${#answers[@]}" ] || { cat "$out" >&2; fail "expected ${#answers[@]} answers"; }
for i in "${!answers[@]}"; do
  [ "${got[$i]}" = "${answers[$i]}" ] || fail "answer $((i + 1)): expected '${answers[$i]}', got '${got[$i]}'"
done
echo "dialogs dismissed with $how: all answers right"
