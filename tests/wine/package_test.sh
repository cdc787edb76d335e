#!/usr/bin/env bash
# The Windows package as a user gets it: makes the ZIP, unpacks it, checks
# its contents, builds a Fortran program with mingw-w64's gfortran by the
# command its README gives, and runs it under Wine from a folder holding
# only the program and apptoolkit.dll (inside with-xvfb.sh and with-wine.sh).
# Usage: package_test.sh BUILD_DIR GFORTRAN OBJDUMP PROGRAM.f
set -eu
# shellcheck source=../support/common.sh
source "$(dirname "$0")/../support/common.sh"
build=$1 gfortran=$2 objdump=$3 source=$4
use_scratch
cmake --build "$build" --target package >"$scratch/package.log" 2>&1 ||
  { cat "$scratch/package.log" >&2; fail "the package was not made"; }
zip=$(ls "$build"/appwrap-*-win*.zip)
(cd "$scratch" && unzip -q "$zip")
top=$(ls -d "$scratch"/appwrap-*/)
for f in README.txt bin/apptoolkit.dll bin/hookdemo.exe bin/polldemo.exe bin/montecarlo.exe bin/plot.exe lib/libappwrap.a \
  lib/libapptoolkit.a include/appwrap/appwrap.inc include/appwrap/appwrap.h; do
  [ -e "$top/$f" ] || fail "$f is not in $(basename "$zip")"
done
# The README's command, with its folder and compiler.
command=$(awk '/^  gfortran -ff2c/ {sub(/\^$/, ""); line = $0; getline; print line $0}' "$top/README.txt")
[ -n "$command" ] || fail "no build command in the README"
command=${command//\"\$APPWRAP/\"$top}
command=${command/gfortran/$gfortran}
mkdir "$scratch/run"
cp "$source" "$scratch/run/myprog.f"
(cd "$scratch/run" && eval "$command") || fail "the README's command failed: $command"
cp "$top/bin/apptoolkit.dll" "$scratch/run/"
dlls=$("$objdump" -p "$scratch/run/myprog.exe" | awk '/DLL Name:/ {print $3}' | tr '\n' ' ')
[[ $dlls == *apptoolkit.dll* && $dlls != *libgcc* && $dlls != *libstdc* && $dlls != *libgfortran* ]] ||
  fail "myprog.exe needs: $dlls"
printf 'hello\nlistbox text first item\nselected-1\nbye\n' >"$scratch/expected"
# A pipe keeps gfortran's and C's lines in order (see tests/demos/tour.sh).
# pipefail: the program's own exit status, not tr's, decides.
(set -o pipefail && cd "$scratch/run" && wine ./myprog.exe | tr -d '\r' >"$scratch/out") ||
  fail "myprog.exe failed (exit status $?)"
diff -u "$scratch/expected" "$scratch/out" || fail "output of the packaged build"
echo "$(basename "$zip"): contents, the README's build command and the program run under Wine"
