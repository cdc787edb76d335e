// Radio buttons: on or off in the headless state, one of a group on
// (radio_groups.h). The page sends a click on a button (the arrow keys
// click the group's next or previous enabled button there); a button that
// turns on runs its action, one already on changes nothing.
#include "internal.h"
#include "page_sync.h"
#include "radio_groups.h"
#include "show_changes.h"

namespace apptk {
namespace web {

using nlohmann::json;

void show_radio(Control *radio, bool on) {
  headless::show_radio(radio, on);
  page_update(radio);
  show_change();
}

Control *new_radio_button(Control *window, Rect r, const char *label, Control *group,
                          MenuAction action) {
  return page_added(headless::new_radio_button(window, r, label, group, action));
}

// "on", and "group": the handle of the group's first button.
void describe_RADIO_BUTTON(Control *c, json &out) {
  out["on"] = headless::radio_shows_on(c);
  out["group"] = handle_of(c->data ? static_cast<Control *>(c->data) : c);
}

void on_RADIO_BUTTON_message(Control *c, const json &m) {
  if (m["t"] != "click")
    return ignored(m, "a radio button takes only a click");
  if (turn_radio_on(c))
    run_action(c);
}

} // namespace web
} // namespace apptk
