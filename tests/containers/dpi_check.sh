#!/usr/bin/env bash
# The scale of form.f's window of rows and columns comes from the screen's
# Xft.dpi, unless APPWRAP_SCALE names one: its fitted layout at Xft.dpi 144
# is the one at APPWRAP_SCALE=1.5, and APPWRAP_SCALE=1 at Xft.dpi 144 the
# one with neither. Runs inside with-xvfb.sh.
# Usage: dpi_check.sh PROGRAM WM_CLOSE
set -u
program=$1 wm_close=$2
support=$(dirname "$0")/../support
# shellcheck source=../support/xdo.sh
source "$support/xdo.sh"
use_scratch
cd "$scratch" || exit 1
export GFORTRAN_UNBUFFERED_PRECONNECTED=y

# layout DPI SCALE: the program's first report with the root window's
# resources giving Xft.dpi DPI (none for -) and APPWRAP_SCALE SCALE (unset
# for -).
layout() {
  if [ "$1" = - ]; then
    xprop -root -remove RESOURCE_MANAGER
  else
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$1"
  fi
  if [ "$2" = - ]; then unset APPWRAP_SCALE; else export APPWRAP_SCALE=$2; fi
  "$program" >out 2>err &
  local pid=$! win i
  win=$(xdo_wait_window "Rows and columns" 15)
  "$wm_close" "$win" || fail "wm_close failed"
  for ((i = 0; i < 300; i++)); do
    grep -q '^done$' out && break
    sleep 0.05
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  grep -q '^done$' out || fail "Xft.dpi $1, APPWRAP_SCALE $2: no report"
  grep '^window' out
}

by_dpi=$(layout 144 -) by_scale=$(layout - 1.5) overridden=$(layout 144 1) plain=$(layout - -)
[ "$by_dpi" = "$by_scale" ] || fail "Xft.dpi 144 gives $by_dpi, APPWRAP_SCALE=1.5 $by_scale"
[ "$overridden" = "$plain" ] || fail "APPWRAP_SCALE=1 at Xft.dpi 144 gives $overridden, not $plain"
[ "$by_dpi" != "$plain" ] || fail "Xft.dpi 144 changes nothing: $plain"
echo "the scale from Xft.dpi and APPWRAP_SCALE passed"
