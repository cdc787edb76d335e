// Text boxes: the field holds a copy of the text, as a widget would; the
// program's changes replace it (changes.cpp).
#include "internal.h"

namespace apptk::headless {

Control *new_text_box(Control *window, Rect r, const char *text) {
  Control *c = new_window_control(window, KIND_TEXT_BOX, r, text, nullptr);
  if (!c)
    return nullptr;
  Widgetless *w = add_to_window(window, c);
  if (!w)
    return nullptr;
  w->text = c->text;
  return c;
}

} // namespace apptk::headless
