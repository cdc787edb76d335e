// Buttons: a click on the page (or Space or Return while it has the focus
// there) runs the action.
#include "internal.h"
#include "page_sync.h"

namespace apptk {
namespace web {

void describe_BUTTON(Control *, nlohmann::json &) {}

void on_BUTTON_message(Control *c, const nlohmann::json &m) {
  if (m["t"].get<std::string>() != "click")
    return ignored(m, "a button takes \"click\"");
  run_action(c);
}

Control *new_button(Control *window, Rect r, const char *label, MenuAction action) {
  return page_added(headless::new_button(window, r, label, action));
}

} // namespace web
} // namespace apptk
