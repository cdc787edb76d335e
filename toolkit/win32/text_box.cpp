// Text boxes: one line of editable text (an EDIT control).
#include "internal.h"

namespace apptk::win32 {

Control *new_text_box(Control *window, Rect r, const char *text) {
  // The EDIT keeps its own copy, edited by the user.
  Control *c = new_window_control(window, KIND_TEXT_BOX, r, text, nullptr);
  if (!c ||
      !child_window(c, window, "EDIT", c->text, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE))
    return nullptr;
  layout_window(window);
  return c;
}

} // namespace apptk::win32
