// Buttons: the record alone; with no user nothing clicks them.
#include "internal.h"

namespace apptk::headless {

Control *new_button(Control *window, Rect r, const char *label, MenuAction action) {
  Control *c = new_window_control(window, KIND_BUTTON, r, label, action);
  return c && add_to_window(window, c) ? c : nullptr;
}

} // namespace apptk::headless
