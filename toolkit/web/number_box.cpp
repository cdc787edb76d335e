// Number boxes: the value in the record's state (number_box.h), the field
// as the headless state keeps it. The page sends the field's text when the
// user gives it (Return, or the focus leaving): a valid value becomes the
// box's, any other text marks the field pink and keeps the value. It sends
// a step for the up and down buttons and the Up and Down keys.
#include "number_box.h"
#include "internal.h"
#include "page_sync.h"
#include "show_changes.h"
#include "widgetless.h"

namespace apptk {
namespace web {

using nlohmann::json;

void show_number(Control *box) {
  number_state(box)->marked = 0; // the field shows a valid value
  headless::show_number(box);
  page_update(box);
  show_change();
}

Control *new_number_box(Control *window, Rect r, float value, float min, float max,
                        MenuAction action) {
  return page_added(headless::new_number_box(window, r, value, min, max, action));
}

void describe_NUMBER_BOX(Control *c, json &out) {
  const NumberBoxState *s = number_state(c);
  out["field"] = headless::widgetless(c)->field;
  out["marked"] = s->marked != 0;
}

// {"t":"text","text":FIELD} or {"t":"step","dir":1|-1}.
void on_NUMBER_BOX_message(Control *c, const json &m) {
  NumberBoxState *s = number_state(c);
  if (m["t"] == "text") {
    std::string text;
    if (!string_field(m, "text", text))
      return;
    const bool changed = take_number_text(c, text.c_str());
    headless::widgetless(c)->field = text;
    page_update(c);
    if (changed)
      run_action(c);
    return;
  }
  long long dir = 0;
  if (m["t"] != "step" || !int_field(m, "dir", dir) || (dir != 1 && dir != -1))
    return ignored(m, "a number box takes a text or a step of 1 or -1");
  const float before = s->value;
  s->value = stepped_value(*s, static_cast<int>(dir));
  show_number(c);
  if (s->value != before)
    run_action(c);
}

} // namespace web
} // namespace apptk
