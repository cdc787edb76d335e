# Pointer moves for the toolkit's scripts (source after xdo.sh).

# tk_move ID X Y: moves the pointer to (X, Y) from window ID's top-left
# corner and waits until it is there. A pointer already there is left
# alone: mousemove --sync would wait 15 s for a motion that never comes.
tk_move() {
  local X Y WIDTH HEIGHT SCREEN WINDOW tx ty
  eval "$(xdotool getwindowgeometry --shell "$1")"
  tx=$((X + $2)) ty=$((Y + $3))
  eval "$(xdotool getmouselocation --shell)"
  [ "$X" -eq "$tx" ] && [ "$Y" -eq "$ty" ] || xdotool mousemove --sync "$tx" "$ty"
}

# tk_click ID X Y: clicks there.
tk_click() {
  tk_move "$@"
  xdotool click 1
}
