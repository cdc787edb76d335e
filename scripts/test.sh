#!/usr/bin/env bash
# The test command: installs what is missing, builds, and runs the whole
# suite for x86_64 and for 32-bit Linux (i386), each plainly and under
# AddressSanitizer + UndefinedBehaviorSanitizer; then for 32- and 64-bit
# Windows, cross-built with mingw-w64 and run under Wine. Each build is a
# preset of CMakePresets.json (configure, build and test presets of one
# name; `cmake --workflow --preset NAME` runs the three for one build).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
# Every core for the builds and for ctest (read by cmake --build and ctest).
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$CMAKE_BUILD_PARALLEL_LEVEL}

run_suite() { # preset build-folder heading...
  local preset=$1 dir=$2 start=$SECONDS
  shift 2
  echo "== $* =="
  (cd "$root" && cmake --preset "$preset" >/dev/null &&
    cmake --build --preset "$preset" && ctest --preset "$preset")
  echo "-- $dir: built and tested in $((SECONDS - start)) s"
}

# The presets in the order they run, each with its build folder (the
# preset's binaryDir). The sanitized presets set ASAN_OPTIONS and
# UBSAN_OPTIONS: X and font libraries keep caches for the process's life,
# so leak checks are left to the valgrind tests, which suppress those by name.
while read -r preset dir heading; do
  run_suite "$preset" "$dir" "$heading"
done <<'END'
plain build plain build
asan build-asan AddressSanitizer + UndefinedBehaviorSanitizer build
i386 build-i386 32-bit (i386) build
i386-asan build-i386-asan 32-bit (i386) AddressSanitizer + UndefinedBehaviorSanitizer build
win32 build-win32 Windows 32-bit (i686) build, under Wine
win64 build-win64 Windows 64-bit (x86_64) build, under Wine
END
echo "Screenshots: build/, build-i386/, build-win32/ and build-win64/, each in screenshots/"
