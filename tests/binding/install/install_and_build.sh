#!/usr/bin/env bash
# Installs the build tree into a fresh prefix, builds a user's Fortran 77
# program against it with gfortran, with gfortran -ff2c and with f2c then cc
# (libf2c shared, and static: Debian's i386 libf2c needs the binding's own
# definitions of two of its variables either way) with nothing but
# pkg-config's flags, and runs each.
# Usage: install_and_build.sh BUILD_DIR PROGRAM.f [EXTRA_FLAGS...]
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
printf 'hello\nlistbox text first item\nselected-1\nbye\n' >expected
for route in gfortran ff2c f2c f2c_static; do
  LD_LIBRARY_PATH=$prefix/lib ./prog_$route >out_$route
  diff -u expected out_$route || fail "output of the $route build"
done
echo "the four builds ran"
