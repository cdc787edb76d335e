// Text views: the lines in the headless state; the page shows them in a
// fixed-width font, selectable and copied as any text of the page, and
// follows the end after an append unless the user has scrolled up. A run
// of appends is one update, which carries only the text added since the
// page's element was last described.
#include "internal.h"
#include "page_sync.h"
#include "show_changes.h"
#include "widgetless.h"

#include <string>
#include <unordered_map>

namespace apptk {
namespace web {

using nlohmann::json;

namespace {

// How much of each view's text its element on the page holds: appends keep
// that much the same; a new text does not (its entry goes).
std::unordered_map<Control *, std::size_t> sent_length;

} // namespace

void set_text_view_text(Control *view, const char *text) {
  headless::set_text_view_text(view, text);
  sent_length.erase(view);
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
// stays the empty label a view is made with); in an update after appends,
// "more" instead: what follows the "from" characters the page holds.
void describe_TEXT_VIEW(Control *c, json &out) {
  const std::string &text = headless::widgetless(c)->text;
  const auto had = sent_length.find(c);
  if (describing_update() && had != sent_length.end() && had->second <= text.size()) {
    out["from"] = had->second;
    out["more"] = text.substr(had->second);
  } else {
    out["lines"] = text;
  }
  sent_length[c] = text.size();
}

} // namespace web
} // namespace apptk
