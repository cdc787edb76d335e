// Labels: the record alone.
#include "internal.h"

namespace apptk::headless {

Control *new_label(Control *window, Rect r, const char *text) {
  Control *c = new_window_control(window, KIND_LABEL, r, text, nullptr);
  return c && add_to_window(window, c) ? c : nullptr;
}

} // namespace apptk::headless
