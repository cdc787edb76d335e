#!/usr/bin/env bash
# The README's module example, as a user takes it: the Fortran block saved as
# hello.f90 and built with the README's one command against the installed
# tree, then worked under Xvfb: a name typed, the button pressed, the
# greeting dialog answered, the window closed. Runs inside with-xvfb.sh.
# Usage: readme_example.sh BUILD_DIR README WM_CLOSE SCREENSHOT_DIR [EXTRA_FLAGS...]
set -u
build=$1 readme=$2 wm_close=$3 shots=$4
shift 4
extra=("$@") # the machine's flag, the sanitizer flags the library was built with
# shellcheck source=../../support/xdo.sh
source "$(dirname "$0")/../../support/xdo.sh"
use_scratch
cmake --install "$build" --prefix "$scratch/prefix" >"$scratch/install.log" ||
  fail "install failed"
export PKG_CONFIG_PATH=$scratch/prefix/lib/pkgconfig LD_LIBRARY_PATH=$scratch/prefix/lib
cd "$scratch"
awk '/^```fortran$/ {on = 1; next} on && /^```$/ {exit} on' "$readme" >hello.f90
[ -s hello.f90 ] || fail "no fortran block in the README"
command=$(sed -n 's/^    \(gfortran hello\.f90 .*\)$/\1/p' "$readme")
[ -n "$command" ] || fail "no build command for hello.f90 in the README"
eval "$command ${extra[*]}" >build.log 2>&1 || { cat build.log >&2; fail "'$command' failed"; }

./hello >out 2>err &
pid=$!
watch_process "$pid"
win=$(xdo_wait_window "Hello")
xdo_click "$win" 100 22
xdo_key "$win" ctrl+a
xdotool type --delay 10 'Fortran'
xdo_screenshot "$win" "$shots/module_example.png"
xdo_click "$win" 270 22
dialog=$(xdo_wait_window "Greeting")
xdo_screenshot "$dialog" "$shots/module_example_greeting.png"
xdo_key "$dialog" Return
xdo_wait_gone "$dialog"
"$wm_close" "$win"
wait_exit "$pid" 10 "the example"
status=$?
[ "$status" -eq 0 ] || { cat err >&2; fail "exit status $status"; }
# gfortran writes its buffer of unit 6 at the end.
[ "$(cat out)" = "Hello, Fortran!" ] || fail "the program wrote: $(cat out)"
echo "the README's example builds and runs"
