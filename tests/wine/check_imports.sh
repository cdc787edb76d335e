#!/usr/bin/env bash
# The Windows programs need only system DLLs and apptoolkit.dll, and the
# DLL exports app_ operations only. Usage: check_imports.sh OBJDUMP BIN-DIR
set -u
shopt -s nocasematch # Windows writes DLL names in either case
objdump=$1 bin=$2
allowed='^(apptoolkit|KERNEL32|msvcrt|USER32|GDI32|gdiplus|COMDLG32|COMCTL32)\.dll$'
status=0
# headers FILE: objdump's private headers of FILE; a failure of objdump ends
# the check, so that a program it cannot read never passes as clean.
headers() {
  "$objdump" -p "$1" || { echo "FAIL: $objdump could not read $1" >&2; exit 1; }
}
programs=("$bin"/*.exe)
[ -e "${programs[0]}" ] || { echo "FAIL: no program in $bin"; exit 1; }
for f in "${programs[@]}" "$bin"/apptoolkit.dll; do
  text=$(headers "$f") || exit 1
  dlls=$(awk '/DLL Name:/ {print $3}' <<<"$text")
  # Every Windows program imports from KERNEL32 at least.
  [ -n "$dlls" ] || { echo "FAIL: no imports read from $(basename "$f")"; exit 1; }
  for dll in $dlls; do
    [[ $dll =~ $allowed ]] || { echo "FAIL: $(basename "$f") needs $dll"; status=1; }
  done
done
text=$(headers "$bin/apptoolkit.dll") || exit 1
exports=$(awk '/\[Ordinal\/Name Pointer\] Table/ {on = 1; next}
  on && /^\t\[/ {print $NF} on && /^$/ {exit}' <<<"$text")
[ -n "$exports" ] || { echo "FAIL: apptoolkit.dll exports nothing"; status=1; }
for name in $exports; do
  [[ $name == app_* ]] || { echo "FAIL: apptoolkit.dll exports $name"; status=1; }
done
[ $status -eq 0 ] && echo "imports: system DLLs and apptoolkit.dll only; exports: $(wc -w <<<"$exports") app_ operations"
exit $status
