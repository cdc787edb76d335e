// Text boxes: the page sends what the user typed ("text"), stored before
// anything runs; Return in it sends the text with "enter" and runs the
// action, once it has one.
#include "internal.h"
#include "page_sync.h"

namespace apptk {
namespace web {

void describe_TEXT_BOX(Control *c, nlohmann::json &out) {
  const char *text = headless::get_control_text(c);
  out["text"] = text ? text : "";
}

void on_TEXT_BOX_message(Control *c, const nlohmann::json &m) {
  if (m["t"].get<std::string>() != "text")
    return ignored(m, "a text box takes \"text\"");
  std::string text;
  if (!string_field(m, "text", text))
    return;
  bool enter = false;
  if (m.contains("enter") && !bool_field(m, "enter", enter))
    return;
  // The user's edit, as a text box keeps it natively: the page has it
  // already, so it is not sent back.
  headless::set_control_text(c, text.c_str());
  if (enter)
    run_action(c);
}

Control *new_text_box(Control *window, Rect r, const char *text) {
  return page_added(headless::new_text_box(window, r, text));
}

} // namespace web
} // namespace apptk
