#!/usr/bin/env bash
# appwrap.inc in fixed and free form, in units that use none or some of
# what it declares: no warning from any compiler given, all warnings on
# and taken as errors.
# Usage: quiet_include.sh INCLUDE_DIR GFORTRAN [FLANG]
set -u
# shellcheck source=../../support/common.sh
source "$(dirname "$0")/../../support/common.sh"
include_dir=$1 gfortran=$2 flang=${3:-}
here=$(dirname "$0")
use_scratch

# build NAME COMPILER FLAGS... SOURCE: compiles to an object; any output fails.
failed=0
build() {
  local name=$1 compiler=$2
  shift 2
  if ! "$compiler" "$@" -I"$include_dir" -c -o "$scratch/$name.o" >"$scratch/$name.log" 2>&1 ||
    [ -s "$scratch/$name.log" ]; then
    echo "FAIL: $name:" >&2
    cat "$scratch/$name.log" >&2
    failed=1
  fi
}
strict=(-Wall -Wextra -Werror)
build gfortran_fixed "$gfortran" "${strict[@]}" -std=legacy "$here/quiet.f"
build gfortran_ff2c_fixed "$gfortran" "${strict[@]}" -std=legacy -ff2c "$here/quiet.f"
build gfortran_free "$gfortran" "${strict[@]}" -std=f2008 "$here/quiet.f90"
if [ -n "$flang" ]; then
  build flang_fixed "$flang" -pedantic -Werror "$here/quiet.f"
  build flang_free "$flang" -pedantic -Werror "$here/quiet.f90"
fi
exit $failed
