// List boxes: the page shows the record's lines (the binding edits them in
// place), its selection and its vertical scroll position in lines; it sends
// a click on a line ("value", the line from 0, -1 below the lines), the Up and Down keys
// ("key") and scrolling ("scroll"), applied to the record as natively.
#include "changes.h"
#include "internal.h"
#include "list_area.h"
#include "page_sync.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace apptk {
namespace web {

namespace {

// The lines each list box's element on the page holds, as last sent: each
// ended by a NUL, where each ends, and the record's texts they came from.
// Appends leave the texts before them where they are; an edit in place is
// followed by a redraw (app.h), after which the texts are compared.
struct SentLines {
  std::string text;
  std::vector<size_t> ends;
  std::vector<const char *> from;
  bool redrawn = false;
};
std::unordered_map<Control *, SentLines> sent_lines;

// How many of the list's first lines are those sent (all of the sent ones,
// or 0 when one of them changed or went).
size_t lines_kept(SentLines &had, char *const *items, size_t count) {
  const size_t n = had.ends.size();
  if (n > count)
    return 0;
  const bool redrawn = had.redrawn;
  had.redrawn = false;
  if (!redrawn && std::memcmp(had.from.data(), items, n * sizeof(char *)) == 0)
    return n;
  size_t same = 0, start = 0;
  while (same < had.ends.size() && same < count) {
    const size_t length = had.ends[same] - start - 1;
    if (std::strlen(items[same]) != length ||
        std::memcmp(items[same], had.text.data() + start, length) != 0)
      break;
    start = had.ends[same++];
  }
  return same < had.ends.size() ? 0 : same;
}

} // namespace

// Its "count" lines go as one binary frame (number "lines_frame" of the
// message's), each line ended by a NUL but the last (lines never hold
// one): far cheaper to send and read than thousands of JSON texts. In an update whose first lines
// are those the page holds already, only the lines after them go, from line "from" on: a run of
// appends is sent once, not the whole list at every change shown.
void describe_LIST_BOX(Control *c, nlohmann::json &out) {
  ListBoxState *s = state_of(c);
  const size_t count = s && s->items ? static_cast<size_t>(line_count(s)) : 0;
  SentLines &had = sent_lines[c];
  const size_t same = describing_update() ? lines_kept(had, s->items, count) : 0;
  const size_t kept = same > 0 ? had.ends[same - 1] : 0;
  had.text.resize(kept);
  had.ends.resize(same);
  had.from.resize(same);
  for (size_t i = same; i < count; ++i) {
    had.text.append(s->items[i], std::strlen(s->items[i]) + 1);
    had.ends.push_back(had.text.size());
    had.from.push_back(s->items[i]);
  }
  out["from"] = same;
  out["count"] = count;
  if (count > same)
    out["lines_frame"] = attach_frame(had.text.substr(kept, had.text.size() - kept - 1));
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

void list_lines_redrawn(Control *list) {
  auto had = sent_lines.find(list);
  if (had != sent_lines.end())
    had->second.redrawn = true;
}

void forget_list_boxes() {
  sent_lines.clear();
}

Control *new_list_box(Control *window, Rect r, char **items, MenuAction action) {
  return page_added(headless::new_list_box(window, r, items, action));
}

} // namespace web
} // namespace apptk
