#include "long_text.h"

#include "internal.h"
#include "text_fit.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>

namespace apptk {
namespace {

// keep: how many times the room a line may take before it is cut.
std::string fitted(const char *text, Fl_Font face, Fl_Fontsize size, int room, int keep) {
  room = std::max(room, MIN_TEXT_ROOM);
  fl_font(face, size);
  return fit_lines(text ? text : "", room, keep * room,
                   [](const char *p, int n) { return static_cast<int>(fl_width(p, n)); });
}

// Texts up to this many bytes are handed to FLTK whole, as they always were.
constexpr std::size_t WHOLE_TEXT_BYTES = 1024;

long long char_advance(const char *p, int n) {
  return static_cast<long long>(fl_width(p, n));
}

} // namespace

long long line_advance(const char *text, std::size_t len) {
  if (len <= WHOLE_TEXT_BYTES)
    return std::lround(fl_width(text, static_cast<int>(len)));
  // Summed a character at a time, as X places them.
  long long width = 0;
  for (const char *p = text, *end = text + len; p < end;) {
    const std::size_t n = char_bytes(p, end);
    width += char_advance(p, static_cast<int>(n));
    p += n;
  }
  return width;
}

void draw_line_within(const char *text, std::size_t len, long long x, long long y, bool vertical,
                      int from, int to) {
  if (len <= WHOLE_TEXT_BYTES) {
    if (vertical)
      fl_draw(90, text, static_cast<int>(len), static_cast<int>(x), static_cast<int>(y));
    else
      fl_draw(text, static_cast<int>(len), static_cast<int>(x), static_cast<int>(y));
    return;
  }
  // Travel from the start: rightwards, or upwards for vertical text.
  const long long lo = vertical ? y - to : from - x, hi = vertical ? y - from : to - x;
  const TextSpan span = visible_span(text, len, lo, hi, 4 * fl_size(), char_advance);
  if (span.first >= span.last)
    return;
  const int n = static_cast<int>(span.last - span.first);
  if (vertical)
    fl_draw(90, text + span.first, n, static_cast<int>(x), static_cast<int>(y - span.travel));
  else
    fl_draw(text + span.first, n, static_cast<int>(x + span.travel), static_cast<int>(y));
}

std::string control_label(const Control *c, const Fl_Widget *w) {
  return plain_label(fitted(c->text, w->labelfont(), w->labelsize(), c->area.width, 2).c_str());
}

std::string menu_label(const char *text) {
  return plain_label(
      fitted(text, FL_HELVETICA, FL_NORMAL_SIZE, Fl::w() - SCREEN_MARGIN, 1).c_str());
}

std::string dialog_message(const char *text) {
  return fitted(text, FL_HELVETICA, FL_NORMAL_SIZE, Fl::w() - SCREEN_MARGIN, 1);
}

} // namespace apptk
