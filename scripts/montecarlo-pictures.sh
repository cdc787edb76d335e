#!/usr/bin/env bash
# Makes the README's pictures of the montecarlo example from real runs: its
# tour under a private Xvfb at APPWRAP_SCALE=1 and 2, the window after its
# second run saved as docs/montecarlo-window.png and -2x.png.
# Usage: scripts/montecarlo-pictures.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" demo
log="$root/build/pictures-build.log"
mkdir -p "$root/build"
echo "Building the tour's program (log: $log)"
if ! { cmake -S "$root" -B "$root/build" &&
  cmake --build "$root/build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-3}" \
    --target demos_montecarlo_areas wm_close toolkit_probe line_buffered png_probe; } >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
b=$root/build
for scale in 1 2; do
  shots=$b/screenshots/scale-$scale
  rm -rf "$shots"
  APPWRAP_SCALE=$scale WM_CLOSE=$b/tests/wm_close PNG_PROBE=$b/tests/drawing/png_probe \
    TOOLKIT_PROBE=$b/tests/toolkit/toolkit_probe LINE_BUFFERED=$b/tests/libline_buffered.so \
    "$root/tests/support/with-xvfb.sh" bash "$root/tests/demos/montecarlo_tour.sh" --shots "$shots" "$b/tests/demos/demos_montecarlo_areas" close
  name=montecarlo-window
  [ "$scale" = 1 ] || name=$name-${scale}x
  cp "$shots/montecarlo-results.png" "$root/docs/$name.png"
  echo "docs/$name.png"
done
