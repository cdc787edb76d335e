#!/usr/bin/env bash
# The Windows programs need only system DLLs and apptoolkit.dll, and the
# DLL exports app_ operations only. Usage: check_imports.sh OBJDUMP BIN-DIR
set -u
shopt -s nocasematch # Windows writes DLL names in either case
objdump=$1 bin=$2
allowed='^(apptoolkit|KERNEL32|msvcrt|USER32|GDI32|COMDLG32|COMCTL32)\.dll$'
status=0
for f in "$bin"/*.exe "$bin"/apptoolkit.dll; do
  for dll in $("$objdump" -p "$f" | awk '/DLL Name:/ {print $3}'); do
    [[ $dll =~ $allowed ]] || { echo "FAIL: $(basename "$f") needs $dll"; status=1; }
  done
done
exports=$("$objdump" -p "$bin/apptoolkit.dll" | awk '/\[Ordinal\/Name Pointer\] Table/ {on = 1; next}
  on && /^\t\[/ {print $NF} on && /^$/ {exit}')
[ -n "$exports" ] || { echo "FAIL: apptoolkit.dll exports nothing"; status=1; }
for name in $exports; do
  [[ $name == app_* ]] || { echo "FAIL: apptoolkit.dll exports $name"; status=1; }
done
[ $status -eq 0 ] && echo "imports: system DLLs and apptoolkit.dll only; exports: $(wc -w <<<"$exports") app_ operations"
exit $status
