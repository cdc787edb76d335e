#!/usr/bin/env bash
# Installs the build tree into a fresh prefix, builds a user's Fortran 77
# program against it with gfortran, with gfortran -ff2c and with f2c then cc
# (libf2c shared, and static: Debian's i386 libf2c needs the binding's own
# definitions of two of its variables either way) with nothing but
# pkg-config's flags, and runs each. With FLANG set (a flang-new), the same
# program built by it too, through pkg-config and through a CMake project's
# find_package.
# Usage: [FLANG=flang-new] install_and_build.sh BUILD_DIR PROGRAM.f [EXTRA_FLAGS...]
set -eu
# shellcheck source=../../support/common.sh
source "$(dirname "$0")/../../support/common.sh"
build=$1 source=$2
shift 2
extra=("$@") # e.g. the sanitizer flags the installed library was built with
use_scratch
work=$scratch
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
for f in include/appwrap/app.h include/appwrap/appwrap.h include/appwrap/appwrap.inc \
  include/appwrap/appwrap.mod include/appwrap/appwrap.f90 lib/libappwrap.a \
  lib/pkgconfig/appwrap.pc lib/cmake/appwrap/appwrapConfig.cmake; do
  [ -e "$prefix/$f" ] || fail "$f not installed"
done
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
cd "$work"
cp "$source" prog.f
# shellcheck disable=SC2046
gfortran prog.f $(pkg-config --cflags --libs appwrap) "${extra[@]}" -o prog_gfortran
# shellcheck disable=SC2046
gfortran -ff2c prog.f $(pkg-config --cflags --libs appwrap) "${extra[@]}" -o prog_ff2c
# shellcheck disable=SC2046
f2c -A $(pkg-config --cflags appwrap) prog.f 2>f2c.log
# shellcheck disable=SC2046
cc prog.c $(pkg-config --cflags --libs appwrap) -lf2c -lm "${extra[@]}" -o prog_f2c
# shellcheck disable=SC2046
cc prog.c $(pkg-config --cflags --libs appwrap) -Wl,-Bstatic -lf2c -Wl,-Bdynamic -lm "${extra[@]}" \
  -o prog_f2c_static
routes="gfortran ff2c f2c f2c_static"
if [ -n "${FLANG:-}" ]; then
  # shellcheck disable=SC2046
  "$FLANG" prog.f $(pkg-config --cflags --libs appwrap) -o prog_flang
  { cmake -S "$(dirname "$0")/cmake_user" -B user -DCMAKE_Fortran_COMPILER="$FLANG" \
    -DCMAKE_PREFIX_PATH="$prefix" -DF77_SOURCE="$work/prog.f" \
    -DMODERN_SOURCE="$(dirname "$0")/modern.f90" &&
    cmake --build user --target f77_program; } >user.log 2>&1 ||
    { cat user.log >&2; fail "CMake build with $FLANG"; }
  grep -q 'Fortran compiler id LLVMFlang$' user.log || fail "CMake did not take $FLANG as LLVMFlang"
  cp user/f77_program prog_flang_cmake
  routes="$routes flang flang_cmake"
fi
printf 'hello\nlistbox text first item\nselected-1\nbye\n' >expected
for route in $routes; do
  LD_LIBRARY_PATH=$prefix/lib ./prog_$route >out_$route
  diff -u expected out_$route || fail "output of the $route build"
done
echo "the builds ran: $routes"
