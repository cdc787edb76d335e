// Text views: the lines in the headless state; the page shows them in a
// fixed-width font, selectable and copied as any text of the page, and
// follows the end after an append unless the user has scrolled up. A run
// of appends is one update: the page is sent the text when the changes
// are shown.
#include "internal.h"
#include "page_sync.h"
#include "show_changes.h"
#include "widgetless.h"

namespace apptk {
namespace web {

using nlohmann::json;

void set_text_view_text(Control *view, const char *text) {
  headless::set_text_view_text(view, text);
  page_update(view);
  show_change();
}

Control *new_text_view(Control *window, Rect r) {
  return page_added(headless::new_text_view(window, r));
}

void append_text(Control *view, const char *line) {
  if (!live_control(view, KIND_TEXT_VIEW))
    return;
  headless::append_text(view, line);
  page_update(view);
  show_change();
}

// "lines": the view's text, its lines joined by '\n' (the record's text
// stays the empty label a view is made with).
void describe_TEXT_VIEW(Control *c, json &out) {
  out["lines"] = headless::widgetless(c)->text;
}

} // namespace web
} // namespace apptk
