#!/usr/bin/env bash
# The test command: installs what is missing, builds, and runs the whole
# suite for x86_64 and for 32-bit Linux (i386), each plainly and under
# AddressSanitizer + UndefinedBehaviorSanitizer; then for 32- and 64-bit
# Windows, cross-built with mingw-w64 and run under Wine.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
jobs=$(nproc)

run_suite() { # build-dir extra-cmake-args...
  local dir=$1 start=$SECONDS
  shift
  cmake -S "$root" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
  echo "-- $(basename "$dir"): built and tested in $((SECONDS - start)) s"
}
# X and font libraries keep caches for the process's life: leak checks are
# left to the valgrind tests, which suppress those by name.
run_sanitized() { # build-dir extra-cmake-args...
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run_suite "$@" -DAPPWRAP_SANITIZE=ON
}
i386=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/linux-i686.cmake")

echo "== plain build =="
run_suite "$root/build"
echo "== AddressSanitizer + UndefinedBehaviorSanitizer build =="
run_sanitized "$root/build-asan"
echo "== 32-bit (i386) build =="
run_suite "$root/build-i386" "${i386[@]}"
echo "== 32-bit (i386) AddressSanitizer + UndefinedBehaviorSanitizer build =="
run_sanitized "$root/build-i386-asan" "${i386[@]}"
# The Windows targets, cross-built with mingw-w64 and tested under Wine.
echo "== Windows 32-bit (i686) build, under Wine =="
run_suite "$root/build-win32" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake"
echo "== Windows 64-bit (x86_64) build, under Wine =="
run_suite "$root/build-win64" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-x86_64.cmake"
echo "Screenshots: build/, build-i386/, build-win32/ and build-win64/, each in screenshots/"
