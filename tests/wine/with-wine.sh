#!/usr/bin/env bash
# Runs one command with a private copy of a Wine prefix (hard links, the
# registry files copied, since Wine rewrites them) and its own wineserver,
# stopped at the end. Usage: with-wine.sh TEMPLATE COMMAND [ARGS...]
set -u
template=$1
shift
[ -f "$template/.done" ] || { echo "with-wine: no prefix in $template" >&2; exit 1; }
prefix=$(mktemp -d)
cp -al "$template/." "$prefix/" && cp --remove-destination "$template"/*.reg "$prefix/" || exit 1
export WINEPREFIX=$prefix WINEDEBUG=-all
# A crash ends the program with one line on stderr instead of opening the debugger.
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree,mshtml=d"
export GFORTRAN_UNBUFFERED_PRECONNECTED=y
wineserver -p # kept running: each program starts in a fraction of a second
"$@"
status=$?
wineserver -k 2>/dev/null
wineserver -w
rm -rf "$prefix"
exit $status
