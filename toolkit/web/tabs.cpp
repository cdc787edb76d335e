// Tab pages: the page shown lives in the headless state; the page draws
// the row of tabs from the pages' labels and sends the page the user
// chose (a click on its tab, Ctrl+Tab and Ctrl+Shift+Tab where the browser
// lets them through, Alt+Page Down and Alt+Page Up). Choosing a page runs
// no action, as natively.
#include "internal.h"
#include "page_sync.h"
#include "show_changes.h"
#include "tables.h"

namespace apptk {
namespace web {

using nlohmann::json;

namespace {

int page_count(Control *tabs) {
  int n = 0;
  for (Control *c = tabs->first_child; c; c = c->next)
    n += c->kind == KIND_TAB_PAGE;
  return n;
}

} // namespace

void backend_set_tabs_value(Control *tabs, int index) {
  headless::backend_set_tabs_value(tabs, index);
  page_update(tabs);
  show_change();
}

Control *new_tabs(Control *parent, Rect r) {
  return page_added(headless::new_tabs(parent, r));
}

Control *new_tab(Control *tabs, const char *label) {
  Control *page = headless::new_tab(tabs, label);
  if (page) {
    page_add(page);
    page_update(tabs); // its row of tabs has one more
  }
  return page;
}

// "value": the page shown, "bar": the height of the row of tabs.
void describe_TABS(Control *c, json &out) {
  out["value"] = headless::backend_tabs_value(c);
  out["bar"] = tab_bar_height(c);
}

void describe_TAB_PAGE(Control *, json &) {}

// {"t":"value","value":PAGE}: the page chosen, from 0.
void on_TABS_message(Control *c, const json &m) {
  long long page = 0;
  if (m["t"] != "value" || !int_field(m, "value", page))
    return ignored(m, "a set of tab pages takes only a value");
  if (page < 0 || page >= page_count(c))
    return ignored(m, "a page the set does not have");
  backend_set_tabs_value(c, static_cast<int>(page));
}

} // namespace web
} // namespace apptk
