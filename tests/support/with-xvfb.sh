#!/usr/bin/env bash
# Runs one command against a private Xvfb server on a free display number,
# then stops the server. Usage: with-xvfb.sh COMMAND [ARGS...]
set -u
fifo_dir=$(mktemp -d)
mkfifo "$fifo_dir/fd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo_dir/fd" >"$fifo_dir/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
read -r -t 20 display <"$fifo_dir/fd" || true
if [ -z "$display" ]; then
  echo "with-xvfb: Xvfb did not start:" >&2
  cat "$fifo_dir/xvfb.log" >&2
  kill "$xvfb_pid" 2>/dev/null
  rm -rf "$fifo_dir"
  exit 1
fi
cleanup() {
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  rm -rf "$fifo_dir"
}
trap cleanup EXIT
export DISPLAY=":$display"
"$@"
