#!/usr/bin/env bash
# The test command: installs what is missing, builds, and runs the whole
# suite twice, plainly and under AddressSanitizer + UndefinedBehaviorSanitizer.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
jobs=$(nproc)

run_suite() { # build-dir extra-cmake-args...
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
}

echo "== plain build =="
run_suite "$root/build"
echo "== AddressSanitizer + UndefinedBehaviorSanitizer build =="
# X and font libraries keep caches for the process's life: leak checks are
# left to the valgrind test, which suppresses those by name.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite "$root/build-asan" -DAPPWRAP_SANITIZE=ON
echo "Screenshots: $root/build/screenshots"
