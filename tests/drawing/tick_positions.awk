# Checks where an SVG saved by a drawing area puts its axes' ticks and
# labels: each tick mark at the place the scale LO..HI (both axes) gives
# its label's value in the axes' frame, each label beside its mark, and
# the scale's diagonal from corner to corner of the frame.
# Usage: awk -v lo=LO -v hi=HI -f tick_positions.awk FILE.svg
# Prints one line a fault; nothing when all is in place.
function attr(line, name,   m) {
  if (match(line, " " name "=\"[^\"]*\"")) {
    m = substr(line, RSTART + length(name) + 3, RLENGTH - length(name) - 4)
    return m
  }
  return ""
}
function off(a, b) { return a - b > 1 || b - a > 1 }
/<rect x=/ { fx = attr($0, "x"); fy = attr($0, "y"); fw = attr($0, "width"); fh = attr($0, "height"); frame = 1 }
/<polyline / {
  n = split(attr($0, "points"), p, "[ ,]")
  if (n != 4) next
  x1 = p[1]; y1 = p[2]; x2 = p[3]; y2 = p[4]
  if (x1 == x2 && y1 + 0 == fy + fh) { kind = "x"; at = x1 + 0; next }   # a mark below the frame
  if (y1 == y2 && x2 + 0 == fx + 0) { kind = "y"; at = y1 + 0; next }    # a mark left of it
  diagonal = !off(x1, fx) && !off(y1, fy + fh) && !off(x2, fx + fw) && !off(y2, fy)
  kind = ""
  next
}
/<text / && kind != "" {
  value = $0; sub(/^[^>]*>/, "", value); sub(/<.*$/, "", value)
  tx = attr($0, "x"); ty = attr($0, "y"); v = value + 0
  if (kind == "x") {
    want = fx + (v - lo) / (hi - lo) * fw
    if (off(at, want)) printf "x tick %s at %s, the scale puts it at %.1f\n", value, at, want
    if (off(tx, at) || ty + 0 <= fy + fh) printf "x label %s at %s,%s, not under its mark at %s\n", value, tx, ty, at
  } else {
    want = fy + fh - (v - lo) / (hi - lo) * fh
    if (off(at, want)) printf "y tick %s at %s, the scale puts it at %.1f\n", value, at, want
    if (ty - at > 6 || at - ty > 6 || tx + 0 >= fx - 4) printf "y label %s at %s,%s, not left of its mark at %s\n", value, tx, ty, at
  }
  ticks[kind]++
  kind = ""
}
END {
  if (!frame) print "no frame"
  if (!diagonal) print "the scale's diagonal is not from corner to corner of the frame"
  if (ticks["x"] < 2 || ticks["y"] < 2) printf "%d x and %d y ticks with labels\n", ticks["x"], ticks["y"]
}
