// List boxes: the page shows the record's lines (the binding edits them in
// place), its selection and its vertical scroll position in lines; it sends
// a click on a line ("value", the line from 0, -1 below the lines), the Up and Down keys
// ("key") and scrolling ("scroll"), applied to the record as natively.
#include "internal.h"
#include "list_area.h"
#include "page_sync.h"

#include <algorithm>

namespace apptk {
namespace web {

void describe_LIST_BOX(Control *c, nlohmann::json &out) {
  ListBoxState *s = state_of(c);
  nlohmann::json items = nlohmann::json::array();
  if (s && s->items)
    for (int i = 0; i < s->count && s->items[i]; ++i)
      items.push_back(s->items[i]);
  out["items"] = std::move(items);
  out["selected"] = c->value;
  out["line"] = s ? line_height(s) : 1;
  out["v_pos"] = s ? s->v_pos : 0;
  out["h_pos"] = s ? s->h_pos : 0;
}

void on_LIST_BOX_message(Control *c, const nlohmann::json &m) {
  ListBoxState *s = state_of(c);
  const std::string type = m["t"].get<std::string>();
  if (type == "value") {
    long long line = 0;
    if (!int_field(m, "value", line))
      return;
    if (line < -1 || line >= s->count)
      return ignored(m, "the list box has no such line");
    // A click selects the line it hits (-1: below the lines, none), then
    // the action runs, as natively.
    if (line >= 0) {
      c->value = static_cast<int>(line);
      page_update(c);
    }
    run_action(c);
  } else if (type == "key") {
    long long key = 0;
    if (!int_field(m, "key", key))
      return;
    if (key != -1 && key != 1)
      return ignored(m, "a list box takes the key -1 (Up) or 1 (Down)");
    if (move_selection(s, static_cast<int>(key))) {
      page_update(c);
      run_action(c);
    }
  } else if (type == "scroll") {
    long long v_pos = 0;
    if (!int_field(m, "v_pos", v_pos))
      return;
    scroll_list(s, static_cast<int>(std::clamp<long long>(v_pos, 0, s->v_max)));
    page_update(c);
  } else {
    ignored(m, "a list box takes \"value\", \"key\" and \"scroll\"");
  }
}

Control *new_list_box(Control *window, Rect r, char **items, MenuAction action) {
  Control *c = headless::new_list_box(window, r, items, action);
  page_add(c);
  return c;
}

} // namespace web
} // namespace apptk
