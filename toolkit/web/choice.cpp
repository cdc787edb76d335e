// Choices: the lines and the chosen one live in the headless state; the
// page shows a drop-down list and sends the line the user chose, whose
// action then runs (only when it is another line, as natively).
#include "internal.h"
#include "page_sync.h"
#include "show_changes.h"
#include "widgetless.h"

namespace apptk {
namespace web {

using nlohmann::json;

void set_choice_value(Control *choice, int line) {
  headless::set_choice_value(choice, line);
  page_update(choice);
  show_change();
}

Control *new_choice(Control *window, Rect r, MenuAction action) {
  return page_added(headless::new_choice(window, r, action));
}

void add_choice_item(Control *choice, const char *text) {
  if (!live_control(choice, KIND_CHOICE))
    return;
  headless::add_choice_item(choice, text);
  page_update(choice);
  show_change();
}

void describe_CHOICE(Control *c, json &out) {
  const headless::Widgetless *w = headless::widgetless(c);
  out["lines"] = w->lines;
  out["value"] = w->value;
}

// {"t":"value","value":LINE}: the line chosen, from 0.
void on_CHOICE_message(Control *c, const json &m) {
  long long line = 0;
  if (m["t"] != "value" || !int_field(m, "value", line))
    return ignored(m, "a choice takes only a value");
  const headless::Widgetless *w = headless::widgetless(c);
  if (line < 0 || line >= static_cast<long long>(w->lines.size()))
    return ignored(m, "a line the choice does not have");
  if (line == w->value)
    return;
  headless::set_choice_value(c, static_cast<int>(line));
  run_action(c);
}

} // namespace web
} // namespace apptk
