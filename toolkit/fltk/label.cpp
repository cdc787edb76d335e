// Labels: text on the window's background, left-aligned, never focused.
#include "internal.h"
#include "long_text.h"

#include <FL/Fl_Box.H>

namespace apptk::fltk {

Control *new_label(Control *window, Rect r, const char *text) {
  Control *c = new_window_control(window, KIND_LABEL, r, text, nullptr);
  if (!c)
    return nullptr;
  // A flat box paints its background, so a shorter new text leaves no trace.
  Fl_Box *box = new Fl_Box(FL_FLAT_BOX, 0, 0, 1, 1, nullptr);
  box->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
  box->copy_label(control_label(c, box).c_str());
  add_to_window(window, c, box);
  return c;
}

} // namespace apptk::fltk
