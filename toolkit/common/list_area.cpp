/*
 * Keeps a list box's selection, scroll positions and texts together and converts between item
 * indexes and pixels. Creation links the state to its control, adds the bars and the area, lets
 * the backend attach its widgets, then lays everything out. Selection by key and by index both end
 * in scroll_list, which keeps v_pos and the vertical bar in step. The app_ functions reach the
 * state through state_of and do nothing, or return -1 or null, when it gives null.
 */
#include "list_area.h"

#include "changes.h"
#include "containers.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace apptk {

ListBoxState *state_of(Control *list) {
  return live_control(list, KIND_LIST_BOX) ? static_cast<ListBoxState *>(list->data) : nullptr;
}

int line_height(const ListBoxState *s) {
  return app_font_height(s->owner->font) + 1;
}

std::vector<ListRow> visible_rows(const ListBoxState *s, int height) {
  std::vector<ListRow> rows;
  const int lh = line_height(s), n = line_count(s);
  for (int i = std::max(s->v_pos, 0), y = 0; i < n && y < height; ++i, y += lh)
    rows.push_back({i, y, TEXT_INDENT - s->h_pos, i == s->owner->value});
  return rows;
}

int row_at(const ListBoxState *s, int y) {
  if (y < 0)
    return -1;
  int index = std::max(s->v_pos, 0) + y / line_height(s);
  return index < line_count(s) ? index : -1;
}

bool move_selection(ListBoxState *s, int step) {
  int n = line_count(s);
  if (n == 0)
    return false;
  // With nothing selected, either direction picks item 0. Otherwise the selection stops at the
  // first and last items without wrapping.
  int value = s->owner->value < 0 ? 0 : std::clamp(s->owner->value + step, 0, n - 1);
  s->owner->value = value;
  scroll_list(s, position_showing(s, value)); // keep the selection in view
  return true;
}

void scroll_list(ListBoxState *s, int pos) {
  // A negative v_max counts as 0, because std::clamp needs a lower bound no greater than the upper
  // one.
  s->v_pos = std::clamp(pos, 0, std::max(s->v_max, 0));
  app_change_scroll_bar(s->v_bar, s->v_pos, s->v_max, s->v_page);
}

Control *new_list_box_records(Control *window, Rect r, char **items, MenuAction action,
                              bool (*attach)(Control *list)) {
  if (!holds_controls(window))
    return nullptr;
  App *app = window->app;
  ListBoxState *s = static_cast<ListBoxState *>(arena_alloc(sizeof(ListBoxState)));
  Control *list = s ? new_record(window, window->kind, KIND_LIST_BOX, "", r, action) : nullptr;
  if (!list)
    return nullptr;
  enter_container(list);
  list->data = s;
  s->owner = list;
  s->items = items; // kept, not copied
  s->count = line_count(s);
  s->v_bar = new_control(app, list, KIND_SCROLL_BAR, "");
  s->h_bar = new_control(app, list, KIND_SCROLL_BAR, "");
  s->list_area = new_control(app, list, KIND_LIST_AREA, "");
  // attach runs when the state and all three children are in place, so it can use them.
  if (!s->v_bar || !s->h_bar || !s->list_area || !attach(list))
    return nullptr;
  lay_out_list_box(list);
  return list;
}

// By the rule the binding uses after an append.
void lay_out_list_box(Control *list) {
  ListBoxState *s = static_cast<ListBoxState *>(list->data);
  const Rect r = list->area;
  const char *const *items = s->items;
  int widest = 0;
  for (int i = 0; i < s->count; ++i)
    widest = std::max(
        widest, app_font_width(list->font, items[i], static_cast<int>(std::strlen(items[i]))));
  const AppListLayout l = app_list_layout(r.width, r.height, line_height(s), s->count, widest);
  s->v_page = l.v_page;
  s->v_max = l.v_max;
  s->h_page = l.h_page;
  s->h_max = l.h_max;
  app_set_control_area(s->v_bar, l.v_bar);
  app_change_scroll_bar(s->v_bar, s->v_pos, s->v_max, s->v_page);
  app_set_control_area(s->h_bar, l.h_bar);
  app_change_scroll_bar(s->h_bar, s->h_pos, s->h_max, s->h_page);
  app_set_control_area(s->list_area, l.area);
}

void release_list_box(Control *list) {
  ListBoxState *s = static_cast<ListBoxState *>(list->data);
  if (!s)
    return;
  // The items go first, while the state that holds them still exists. Clearing data afterwards
  // makes a second call return early.
  empty_list_record(s); // the list box owns the vector and its texts (app.h)
  arena_release(s, sizeof(ListBoxState));
  list->data = nullptr;
}

} // namespace apptk

using namespace apptk;

int app_get_list_box_item(Control *list) {
  ListBoxState *s = state_of(list);
  return s ? s->owner->value : -1;
}

void app_clear_list_box(Control *list) {
  ListBoxState *s = state_of(list);
  if (!s)
    return;
  empty_list_record(s);
  app_change_scroll_bar(s->v_bar, 0, 0, s->v_page);
  app_change_scroll_bar(s->h_bar, 0, 0, s->h_page);
  app_redraw_control(s->list_area);
}

void app_set_list_box_item(Control *list, int index) {
  ListBoxState *s = state_of(list);
  if (!s)
    return;
  if (index < 0 || index >= line_count(s)) {
    // An index out of range clears the selection and leaves the scroll position alone.
    s->owner->value = -1;
  } else {
    s->owner->value = index;
    scroll_list(s, position_showing(s, index));
  }
  app_redraw_control(s->list_area);
}

// The result points at the list box's own text, not a copy, so it must not be used once the items
// are freed.
const char *app_get_list_box_text(Control *list, int index) {
  ListBoxState *s = state_of(list);
  if (!s || index < 0 || index >= line_count(s))
    return nullptr;
  return s->items[index];
}
