#!/usr/bin/env bash
# The click bench, side by side: a click on a button whose hook changes a
# label, in the browser (click_label_web.js: the click until the page shows
# the new text) and natively under a private Xvfb (xdotool's clicks; the
# native figure is the hook's own time, as the program prints it).
# Usage: click_label.sh PROGRAM [CLICKS]
set -u
here=$(cd "$(dirname "$0")" && pwd)
program=$1 clicks=${2:-300}
node "$here/click_label_web.js" "$program" "$clicks" || exit 1
"$here/../tests/support/with-xvfb.sh" bash -c '
  source "$1/../tests/support/common.sh"
  use_scratch
  "$2" "$3" >"$scratch/out" 2>&1 &
  pid=$!
  watch_process "$pid"
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^click bench$" | head -n 1)
  [ -n "$window" ] || fail "no native window"
  # The button at (10, 10), 100 by 25, in the client area.
  xdotool mousemove --sync --window "$window" 60 22
  for ((i = 0; i < $3; i++)); do xdotool click 1; done
  wait_exit "$pid" 20 "the native bench" >/dev/null
  sed "s/^/native /" "$scratch/out"' _ "$here" "$program" "$clicks"
