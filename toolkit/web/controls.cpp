// Operations on any control: its area, a list box's scroll bars, a redraw;
// each marks the element that shows the record.
#include "internal.h"
#include "page_sync.h"
#include "show_changes.h"

namespace apptk {
namespace web {

void set_control_area(Control *c, Rect r) {
  headless::set_control_area(c, r);
  if (live_control(c))
    page_update(c);
}

void change_scroll_bar(Control *bar, int pos, int max, int page) {
  headless::change_scroll_bar(bar, pos, max, page);
  if (live_control(bar, KIND_SCROLL_BAR)) {
    page_update(bar);
    show_change();
  }
}

void redraw_control(Control *c) {
  headless::redraw_control(c);
  if (live_control(c, KIND_LIST_BOX))
    list_lines_redrawn(c);
  else if (live_control(c, KIND_LIST_AREA))
    list_lines_redrawn(c->parent);
  if (live_control(c)) {
    page_update(c);
    show_change();
  }
}

} // namespace web
} // namespace apptk
