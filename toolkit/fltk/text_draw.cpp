#include "text_draw.h"

#include "text_fit.h"

#include <FL/fl_draw.H>

#include <cmath>

namespace apptk::fltk {
namespace {

// A character's advance in font f, which is FLTK's current font: from f's
// table where it has the character, as fl_width would give it.
long long char_advance(const AppFont *f, const char *p, int n) {
  const unsigned char ch = static_cast<unsigned char>(*p);
  if (n == 1 && ch >= APPTK_FIRST_MEASURED && ch <= APPTK_LAST_MEASURED)
    return f->widths[ch - APPTK_FIRST_MEASURED];
  return static_cast<long long>(fl_width(p, n));
}

} // namespace

long long line_advance(const AppFont *f, const char *text, std::size_t len) {
  if (len <= WHOLE_TEXT_BYTES)
    return std::lround(fl_width(text, static_cast<int>(len)));
  // Summed a character at a time, as X places them.
  long long width = 0;
  for (const char *p = text, *end = text + len; p < end;) {
    const std::size_t n = char_bytes(p, end);
    width += char_advance(f, p, static_cast<int>(n));
    p += n;
  }
  return width;
}

void draw_line_within(const AppFont *f, const char *text, std::size_t len, long long x, long long y,
                      bool vertical, int from, int to) {
  if (len <= WHOLE_TEXT_BYTES) {
    if (vertical)
      fl_draw(90, text, static_cast<int>(len), static_cast<int>(x), static_cast<int>(y));
    else
      fl_draw(text, static_cast<int>(len), static_cast<int>(x), static_cast<int>(y));
    return;
  }
  // Travel from the start: rightwards, or upwards for vertical text.
  const long long lo = vertical ? y - to : from - x, hi = vertical ? y - from : to - x;
  const TextSpan span = visible_span(text, len, lo, hi, 4 * f->size,
                                     [f](const char *p, int n) { return char_advance(f, p, n); });
  if (span.first >= span.last)
    return;
  const int n = static_cast<int>(span.last - span.first);
  if (vertical)
    fl_draw(90, text + span.first, n, static_cast<int>(x), static_cast<int>(y - span.travel));
  else
    fl_draw(text + span.first, n, static_cast<int>(x + span.travel), static_cast<int>(y));
}

} // namespace apptk::fltk
