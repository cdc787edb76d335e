// Tab pages: the set shows one page at a time, the first until another is
// chosen; its pages are its TAB_PAGE records.
#include "internal.h"

#include <algorithm>

namespace apptk::headless {
namespace {

int page_count(Control *tabs) {
  int n = 0;
  for (Control *c = tabs->first_child; c; c = c->next)
    n += c->kind == KIND_TAB_PAGE && c->widget;
  return n;
}

} // namespace

int backend_tabs_value(Control *tabs) {
  return page_count(tabs) > 0 ? widgetless(tabs)->value : -1;
}

void backend_set_tabs_value(Control *tabs, int index) {
  const int n = page_count(tabs);
  if (n > 0)
    widgetless(tabs)->value = std::clamp(index, 0, n - 1);
}

Control *new_tabs(Control *parent, Rect r) {
  Control *c = new_window_control(parent, KIND_TABS, r, "", nullptr);
  return c && add_to_window(parent, c) ? c : nullptr;
}

Control *new_tab(Control *tabs, const char *label) {
  Control *page = new_record(tabs, KIND_TABS, KIND_TAB_PAGE, label);
  if (!page)
    return nullptr;
  page->font = tabs->font;
  return add_to_window(tabs, page) ? page : nullptr;
}

} // namespace apptk::headless
