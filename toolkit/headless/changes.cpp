// Changing a control after creation: its text (a text box's field, a text
// view's lines), whether it is enabled, and its action; the records hold
// the rest.
#include "changes.h"
#include "internal.h"
#include "timers.h"

namespace apptk::headless {

void set_control_text(Control *c, const char *text) {
  if (!text_changes(c, text))
    return;
  if (c->kind == KIND_TEXT_BOX)
    widgetless(c)->text = c->text;
  else if (c->kind == KIND_TEXT_VIEW)
    set_text_view_text(c, c->text);
}

void enable_control(Control *c, int enabled) {
  if (is_timer(c))
    return enable_timer(c, enabled);
  if (!live_control(c) || !can_be_disabled(c->kind))
    return;
  c->disabled = !enabled;
}

void set_control_action(Control *c, MenuAction action) {
  if (!live_control(c) || !takes_action(c->kind))
    return;
  c->action = action;
}

} // namespace apptk::headless
