# Joins an SVG's polyline elements that continue one another (the same
# attributes but a dash offset, the first point the last one of the element
# before) into one element; every other line is copied as it is.
function flush() {
  if (points != "")
    print "<polyline points=\"" points "\"" attrs "/>"
  points = ""
}
/^<polyline points="/ {
  line = $0
  sub(/^<polyline points="/, "", line)
  p = substr(line, 1, index(line, "\"") - 1)
  a = substr(line, index(line, "\"") + 1)
  sub(/\/>$/, "", a)
  sub(/ stroke-dashoffset="[^"]*"/, "", a)
  first = p
  sub(/ .*/, "", first)
  if (points != "" && a == attrs && first == last) {
    rest = p
    sub(/^[^ ]* /, "", rest)
    points = points " " rest
  } else {
    flush()
    points = p
    attrs = a
  }
  last = p
  sub(/.* /, "", last)
  next
}
{ flush(); print }
END { flush() }
