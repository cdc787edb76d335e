#!/usr/bin/env bash
# Makes the README's picture of hookdemo in the browser from a real run:
# the program under APPWRAP_DISPLAY=web, its page in a private headless
# Chromium with the Help menu open, saved as docs/hookdemo-browser.png.
# Usage: scripts/browser-picture.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
log="$root/build/pictures-build.log"
mkdir -p "$root/build"
echo "Building hookdemo (log: $log)"
if ! { cmake -S "$root" -B "$root/build" &&
  cmake --build "$root/build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-3}" --target hookdemo line_buffered; } \
  >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
LINE_BUFFERED=$root/build/tests/libline_buffered.so "$root/tests/support/with-browser.sh" bash -c '
  source "$1/tests/support/browser.sh"
  use_scratch
  web_start "$scratch/out" "$scratch/err" "$1/build/demos/hookdemo"
  browse open "$web_address"
  browse click MENU:Help
  browse wait MENU_ITEM:About
  browse shot "$1/docs/hookdemo-browser.png" WINDOW 16
  browse key Escape ctrl+q
  wait_exit "$web_pid" 10 hookdemo >/dev/null' _ "$root"
echo docs/hookdemo-browser.png
