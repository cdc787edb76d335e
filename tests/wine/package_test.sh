#!/usr/bin/env bash
# The Windows package as a user gets it: makes the ZIP, unpacks it, checks
# its contents, builds a Fortran 77 program and a module program with
# mingw-w64's plain gfortran, and the first with -ff2c, by the commands its
# README gives, and runs each under Wine from a folder holding only the
# program and apptoolkit.dll (inside with-xvfb.sh and with-wine.sh).
# Usage: package_test.sh BUILD_DIR GFORTRAN OBJDUMP PROGRAM.f PROGRAM.f90
set -eu
# shellcheck source=../support/common.sh
source "$(dirname "$0")/../support/common.sh"
build=$1 gfortran=$2 objdump=$3 source=$4 module_source=$5
use_scratch
cmake --build "$build" --target package >"$scratch/package.log" 2>&1 ||
  { cat "$scratch/package.log" >&2; fail "the package was not made"; }
zip=$(ls "$build"/appwrap-*-win*.zip)
(cd "$scratch" && unzip -q "$zip")
top=$(ls -d "$scratch"/appwrap-*/)
for f in README.txt bin/apptoolkit.dll bin/hookdemo.exe bin/polldemo.exe bin/montecarlo.exe bin/plot.exe lib/libappwrap.a \
  lib/libapptoolkit.a include/appwrap/appwrap.inc include/appwrap/appwrap.h \
  include/appwrap/appwrap.mod lib/pkgconfig/appwrap.pc lib/cmake/appwrap/appwrapConfig.cmake; do
  [ -e "$top/$f" ] || fail "$f is not in $(basename "$zip")"
done
# The README's commands, with its folder and compiler: each "  gfortran"
# line joined with its "^" continuation.
commands=$(awk '/^  gfortran / {line = $0; while (line ~ /\^$/) {sub(/\^$/, "", line); getline; line = line $0}; print line}' \
  "$top/README.txt")
pick() { # the one command that builds FILE, with -ff2c or without (ff2c|plain)
  local found
  found=$(printf '%s\n' "$commands" | grep -F " $1 " | if [ "$2" = ff2c ]; then grep -e -ff2c; else grep -v -e -ff2c; fi)
  [ "$(printf '%s\n' "$found" | grep -c .)" -eq 1 ] || fail "not one $2 command for $1 in the README"
  found=${found//\"\$APPWRAP/\"$top}
  echo "${found/gfortran/$gfortran}"
}
printf 'hello\nlistbox text first item\nselected-1\nbye\n' >"$scratch/expected"
# Plain gfortran for a Fortran 77 program and for the module, then -ff2c.
for build in "myprog.f plain $source" "myprog.f90 plain $module_source" "myprog.f ff2c $source"; do
  read -r file convention program <<<"$build"
  command=$(pick "$file" "$convention")
  run=$scratch/run-${file##*.}-$convention
  mkdir "$run"
  cp "$program" "$run/$file"
  (cd "$run" && eval "$command") || fail "the README's command failed: $command"
  cp "$top/bin/apptoolkit.dll" "$run/"
  dlls=$("$objdump" -p "$run/myprog.exe" | awk '/DLL Name:/ {print $3}' | tr '\n' ' ')
  [[ $dlls == *apptoolkit.dll* && $dlls != *libgcc* && $dlls != *libstdc* && $dlls != *libgfortran* ]] ||
    fail "myprog.exe ($file, $convention) needs: $dlls"
  # A pipe keeps gfortran's and C's lines in order (see tests/demos/tour.sh);
  # pipefail keeps wine's status.
  (set -o pipefail && cd "$run" && wine ./myprog.exe | tr -d '\r' >"$run/out") ||
    fail "myprog.exe ($file, $convention) failed"
  diff -u "$scratch/expected" "$run/out" || fail "output of the packaged $convention build of $file"
done
echo "$(basename "$zip"): contents, the README's three build commands and their programs run under Wine"
