// Labels: text on the window's background, left-aligned, never focused;
// '&' shown as written.
#include "internal.h"
#include "long_text.h"

namespace apptk::win32 {

Control *new_label(Control *window, Rect r, const char *text) {
  Control *c = new_window_control(window, KIND_LABEL, r, text, nullptr);
  if (!c ||
      !child_window(c, window, "STATIC", shown_text(c).c_str(), SS_LEFTNOWORDWRAP | SS_NOPREFIX))
    return nullptr;
  layout_window(window);
  return c;
}

} // namespace apptk::win32
