// Changing a control after creation: headless keeps the new text or state,
// the page is sent the record again.
#include "internal.h"
#include "page_sync.h"
#include "show_changes.h"

namespace apptk {
namespace web {

void set_control_text(Control *c, const char *text) {
  headless::set_control_text(c, text);
  if (live_control(c)) {
    page_update(c);
    show_change();
  }
}

void enable_control(Control *c, int enabled) {
  headless::enable_control(c, enabled);
  if (live_control(c) && c->kind != KIND_TIMER) {
    page_update(c);
    show_change();
  }
}

} // namespace web
} // namespace apptk
