// Labels: text on the window's background, left-aligned, cut at the
// label's right edge.
#include "internal.h"
#include "page_sync.h"

namespace apptk {
namespace web {

void describe_LABEL(Control *, nlohmann::json &) {}

Control *new_label(Control *window, Rect r, const char *text) {
  Control *c = headless::new_label(window, r, text);
  page_add(c);
  return c;
}

} // namespace web
} // namespace apptk
