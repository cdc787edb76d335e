// Labels: text on the window's background, left-aligned, cut at the
// label's right edge.
#include "internal.h"
#include "page_sync.h"

namespace apptk {
namespace web {

void describe_LABEL(Control *, nlohmann::json &) {}

Control *new_label(Control *window, Rect r, const char *text) {
  return page_added(headless::new_label(window, r, text));
}

} // namespace web
} // namespace apptk
