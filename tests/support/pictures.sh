# shellcheck shell=bash
# Comparing screenshots with ImageMagick, where a failure of the tool is
# never taken for an answer. Source it (it sources common.sh).
# shellcheck source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# picture_difference A B [GEOMETRY]: prints how many pixels differ between
# pictures A and B (of the same size), or in the region GEOMETRY (WxH+X+Y)
# of each. compare exits 0 (same), 1 (different) or 2 (error): 2 fails.
picture_difference() {
  local a=$1 b=$2 out status
  if [ -n "${3:-}" ]; then
    out=$(compare -metric AE "$a[$3]" "$b[$3]" null: 2>&1)
  else
    out=$(compare -metric AE "$a" "$b" null: 2>&1)
  fi
  status=$?
  [ "$status" -le 1 ] && [[ ${out%% *} =~ ^[0-9]+$ ]] ||
    fail "compare $a $b ${3:-} failed (exit status $status): $out"
  echo "${out%% *}"
}

# picture_darkest FILE GEOMETRY: prints the darkest grey level (0 black ..
# 255 white) in the region GEOMETRY (WxH+X+Y) of picture FILE.
picture_darkest() {
  local out
  out=$(convert "$1[$2]" -colorspace Gray -format '%[fx:int(255*minima.r+0.5)]' info: 2>&1) &&
    [[ $out =~ ^[0-9]+$ ]] || fail "no grey level of $2 in $1: $out"
  echo "$out"
}

# picture_ink_rows FILE DARKER: prints "TOP HEIGHT DARKEST" for each run of
# pixel rows of FILE that hold a pixel darker than grey level DARKER: the
# lines of text of a picture that is only text on a light ground.
picture_ink_rows() {
  local rows
  rows=$(convert "$1" -colorspace Gray -depth 8 txt:- 2>/dev/null | awk -F'[,: ]+' '
    NR > 1 {v = $0; sub(/.*gray\(/, "", v); sub(/[%)].*/, "", v)
            if (!($2 in m) || v + 0 < m[$2]) m[$2] = v + 0; if ($2 > h) h = $2}
    END {for (y = 0; y <= h; y++) print y, m[y]}') && [ -n "$rows" ] ||
    fail "no pixels read from $1"
  awk -v d="$2" '$2 < d {if (top < 0) {top = $1; dark = $2} if ($2 < dark) dark = $2; next}
    top >= 0 {print top, $1 - top, dark; top = -1}
    BEGIN {top = -1} END {if (top >= 0) print top, $1 + 1 - top, dark}' <<<"$rows"
}
