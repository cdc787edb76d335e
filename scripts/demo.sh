#!/usr/bin/env bash
# Runs a demonstration program: hookdemo, or the one named (polldemo).
# With a display that answers it opens the window; without one it tours
# the program under a private Xvfb, prints its trace and saves screenshots
# into build/screenshots/. Usage: scripts/demo.sh [hookdemo|polldemo|montecarlo]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
demo=${1:-hookdemo}
case $demo in
hookdemo | polldemo | montecarlo) ;;
*)
  echo "usage: scripts/demo.sh [hookdemo|polldemo|montecarlo]" >&2
  exit 2
  ;;
esac
bash "$root/scripts/setup.sh" demo
log="$root/build/demo-build.log"
mkdir -p "$root/build"
echo "Building $demo (log: $log)"
# montecarlo's tour runs the example built with montecarlo_areas.c, which
# writes where its controls lie.
targets=("$demo")
[ "$demo" != montecarlo ] || targets+=(demos_montecarlo_areas)
if ! { cmake -S "$root" -B "$root/build" && cmake --build "$root/build" -j "$(nproc)" --target "${targets[@]}" wm_close toolkit_probe line_buffered png_probe; } >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
exe="$root/build/demos/$demo"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$exe"
fi
shots="$root/build/screenshots"
echo "No display answers: touring $demo under Xvfb; each action (--) and the trace it gives:"
if [ "$demo" = montecarlo ]; then
  tour=("$root/tests/demos/montecarlo_tour.sh" --print --shots "$shots"
    "$root/build/tests/demos/demos_montecarlo_areas" close)
else
  tour=("$root/tests/demos/tour.sh" --print --shots "$shots" "$exe" menus listbox button close)
fi
WM_CLOSE="$root/build/tests/wm_close" TOOLKIT_PROBE="$root/build/tests/toolkit/toolkit_probe" \
  PNG_PROBE="$root/build/tests/drawing/png_probe" LINE_BUFFERED="$root/build/tests/libline_buffered.so" \
  "$root/tests/support/with-xvfb.sh" bash "${tour[@]}"
echo "Screenshots: $shots/$demo-*.png"
