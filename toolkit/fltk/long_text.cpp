#include "long_text.h"

#include "internal.h"
#include "layout.h"
#include "text_fit.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <climits>

namespace apptk::fltk {
namespace {

// keep: how many times the room a line may take before it is cut;
// screen_high: only as many lines as the screen's height holds.
std::string fitted(const char *text, Fl_Font face, Fl_Fontsize size, int room, int keep,
                   bool screen_high = false) {
  // No control shows more than its window's largest client area.
  room = std::clamp(room, MIN_TEXT_ROOM, MAX_CLIENT_SIDE);
  fl_font(face, size);
  const long lines =
      screen_high ? std::max(1, (Fl::h() - SCREEN_MARGIN) / std::max(fl_height(), 1)) : LONG_MAX;
  return fit_lines(
      text ? text : "", room, keep * room,
      [](const char *p, int n) { return static_cast<int>(fl_width(p, n)); }, lines);
}

} // namespace

std::string control_label(const Control *c, const Fl_Widget *w) {
  return plain_label(fitted(c->text, w->labelfont(), w->labelsize(), c->area.width, 2).c_str());
}

std::string menu_label(const char *text) {
  return plain_label(
      fitted(text, FL_HELVETICA, FL_NORMAL_SIZE, Fl::w() - SCREEN_MARGIN, 1, true).c_str());
}

std::string dialog_message(const char *text) {
  return fitted(text, FL_HELVETICA, FL_NORMAL_SIZE, Fl::w() - SCREEN_MARGIN, 1, true);
}

} // namespace apptk::fltk
