// Buttons: a click, or Space or Return while focused, runs the action
// (Return is given to the button by the loop).
#include "internal.h"
#include "long_text.h"

namespace apptk::win32 {

Control *new_button(Control *window, Rect r, const char *label, MenuAction action) {
  Control *c = new_window_control(window, KIND_BUTTON, r, label, action);
  if (!c || !child_window(c, window, "BUTTON", shown_text(c).c_str(), WS_TABSTOP | BS_PUSHBUTTON))
    return nullptr;
  layout_window(window);
  return c;
}

} // namespace apptk::win32
