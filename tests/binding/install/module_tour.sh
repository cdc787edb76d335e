#!/usr/bin/env bash
# Installs the build tree into a fresh prefix and moves it, builds modern.f90
# against it with the compiler FC (plain gfortran when unset; flang-new
# too), the way a user would (ROUTE pkg-config: one compiler line; ROUTE
# cmake: a CMake project with find_package), then drives its window with
# xdotool and checks what the program writes. Runs inside with-xvfb.sh.
# Usage: [FC=compiler] module_tour.sh BUILD_DIR ROUTE TOOLKIT_PROBE SCREENSHOT_DIR [EXTRA_FLAGS...]
set -u
build=$1 route=$2 probe=$3 shots=$4
shift 4
extra=("$@") # the machine's flag, the sanitizer flags the library was built with
fc=${FC:-gfortran}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../support/xdo.sh
source "$here/../../support/xdo.sh"
# shellcheck source=../../support/geometry.sh
source "$here/../../support/geometry.sh"
use_scratch
toolkit_geometry "$probe"
cmake --install "$build" --prefix "$scratch/installed" >"$scratch/install.log" ||
  fail "install failed"
# Both routes find everything from the files' own places.
mv "$scratch/installed" "$scratch/prefix"
prefix=$scratch/prefix
cd "$scratch"
case $route in
pkg-config)
  export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
  # flang reads only its own module file: appwrap-flang points it there first.
  package=appwrap
  case $(basename "$fc") in flang*) package=appwrap-flang ;; esac
  # shellcheck disable=SC2046
  "$fc" "$here/modern.f90" $(pkg-config --cflags --libs $package) -lblas "${extra[@]}" \
    -o modern >build.log 2>&1 || { cat build.log >&2; fail "$fc build failed"; }
  export LD_LIBRARY_PATH=$prefix/lib
  ;;
cmake)
  flags="${extra[*]}"
  { cmake -S "$here/cmake_user" -B user -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_Fortran_COMPILER="$fc" \
    -DMODERN_SOURCE="$here/modern.f90" -DCMAKE_Fortran_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" && cmake --build user; } >build.log 2>&1 ||
    { cat build.log >&2; fail "CMake build failed"; }
  case $(basename "$fc") in
  flang*) grep -q 'Fortran compiler id LLVMFlang$' build.log || fail "CMake did not take $fc as LLVMFlang" ;;
  esac
  mv user/modern modern
  ;;
*) fail "unknown route $route" ;;
esac

out=$scratch/out
./modern >"$out" 2>"$scratch/err" &
pid=$!
watch_process "$pid"
win=$(xdo_wait_window "Module window")
xdo_wait_file_line "$out" '^shown$'
bar=$menu_bar_h # above the client area

# 40 characters, the last two blanks: all of them must come back.
typed='abcdefghijklmnopqrstuvwxyz0123456789AB  '
xdo_click "$win" 100 $((bar + 10 + 12))
xdotool type --delay 10 "$typed"
xdo_screenshot "$win" "$shots/module_window.png"
xdo_click "$win" 310 $((bar + 10 + 12))
xdo_wait_file_line "$out" '^text of '
# The text dialog, answered and then cancelled.
xdo_key "$win" ctrl+e
dialog=$(xdo_wait_window "Name")
xdo_key "$dialog" ctrl+a
xdotool type --delay 10 'Ada Lovelace'
xdo_key "$dialog" Return
xdo_wait_file_line "$out" '^answered'
xdo_key "$win" ctrl+e
dialog=$(xdo_wait_window "Name")
xdo_key "$dialog" Escape
xdo_wait_file_line "$out" '^cancelled'
xdo_key "$win" ctrl+q
wait_exit "$pid" 10 "the program"
status=$?
[ "$status" -eq 0 ] || { cat "$scratch/err" >&2; fail "exit status $status"; }

# The handles are the program's own: the hook's must be new_button's, and
# the polled identifier the menu item's.
button=$(sed -n 's/^button \([0-9]*\)$/\1/p' "$out")
item=$(sed -n 's/^name item \([0-9]*\)$/\1/p' "$out")
[ -n "$button" ] && [ -n "$item" ] || fail "no handles written"
cat >"$scratch/expected" <<END
sdot 32.0
button $button
name item $item
shown
button hook got $button
text of 40 [$typed]
polled $item
answered [Ada Lovelace]
polled $item
cancelled, still [Ada Lovelace]
quit
stopped
END
diff -u "$scratch/expected" "$out" || fail "the program's lines differ (- expected, + actual)"
echo "module tour passed ($fc, $route)"
