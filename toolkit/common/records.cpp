// The records every backend shares: their checks, creation and the
// action nesting that deletion waits for.
#include "records.h"

#include "containers.h"
#include "drawing_records.h"
#include "list_area.h"
#include "tables.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace apptk {

namespace {
// Raised and lowered by run_action, read through action_depth.
int depth = 0; // actions running now, nested
}

// The arena check comes first, so magic is read only from arena memory and a stray pointer is
// refused without being followed.
bool live_app(const App *app) {
  return in_arena(app, sizeof(App)) && app->magic == APP_MAGIC;
}

// A control also counts as dead once its application is; kind 0 accepts every kind.
bool live_control(const Control *c, int kind) {
  return in_arena(c, sizeof(Control)) && c->magic == CONTROL_MAGIC && live_app(c->app) &&
         (kind == 0 || c->kind == kind);
}

Control *new_unlinked_control(App *app, int kind, const char *text) {
  Control *c = static_cast<Control *>(arena_alloc(sizeof(Control)));
  if (!c)
    return nullptr;
  c->magic = CONTROL_MAGIC;
  c->kind = kind;
  c->app = app;
  c->value = -1;
  c->font = app->font;
  // The record owns this copy, which release_records frees; null text becomes an empty string.
  c->text = strdup(text ? text : "");
  return c;
}

Control *new_control(App *app, Control *parent, int kind, const char *text) {
  Control *c = new_unlinked_control(app, kind, text);
  if (!c)
    return nullptr;
  c->parent = parent;
  // The same append serves both lists: a parent's children, or the application's windows when
  // parent is null. Adding at the tail keeps creation order.
  Control **first = parent ? &parent->first_child : &app->first_window;
  Control **last = parent ? &parent->last_child : &app->last_window;
  if (*last)
    (*last)->next = c;
  else
    *first = c;
  *last = c;
  return c;
}

Control *new_record(Control *parent, int parent_kind, int kind, const char *text, Rect r,
                    MenuAction action) {
  if (!live_control(parent, parent_kind))
    return nullptr;
  Control *c = new_control(parent->app, parent, kind, text);
  if (!c)
    return nullptr;
  c->area = r;
  c->action = action;
  return c;
}

Control *new_window_control(Control *parent, int kind, Rect r, const char *text,
                            MenuAction action) {
  if (!holds_controls(parent))
    return nullptr;
  // The parent was checked above, so its own kind is passed to satisfy new_record's test.
  Control *c = new_record(parent, parent->kind, kind, text, r, action);
  if (c)
    enter_container(c);
  return c;
}

Control *menu_bar_record(Control *window, bool &made) {
  made = false;
  if (!live_control(window, KIND_WINDOW))
    return nullptr;
  if (window->menu_bar)
    return window->menu_bar;
  Control *c = new_record(window, KIND_WINDOW, KIND_MENU_BAR, "");
  if (c) {
    window->menu_bar = c;
    made = true;
  }
  return c;
}

Control *new_window_record(App *app, Rect r, const char *title, long flags) {
  if (!live_app(app))
    return nullptr;
  Control *c = new_control(app, nullptr, KIND_WINDOW, title);
  if (!c)
    return nullptr;
  c->flags = static_cast<int32_t>(flags);
  c->area = r;
  return c;
}

// For example, "A&B" becomes "A&&B".
std::string doubled_ampersands(const char *text) {
  std::string s;
  for (const char *p = text; *p; ++p) {
    if (*p == '&')
      s += '&';
    s += *p;
  }
  return s;
}

bool scroll_bar_update(Control *bar, int now, int &pos, int &max, int &window) {
  window = std::max(window, 1);
  // max must be settled before pos, because clamp needs a range that is not reversed: max -5 and
  // pos 3 become 0 and 0. The caller gets the corrected values even when the result is false.
  max = std::max(max, 0);
  pos = std::clamp(pos, 0, max);
  if (now == pos && bar->bar_max == max && bar->bar_page == window)
    return false;
  bar->bar_max = max;
  bar->bar_page = window;
  return true;
}

void run_action(Control *c) {
  if (!live_control(c) || !c->action)
    return;
  // An action that runs another raises depth to 2, and it is 0 again only when the outermost
  // returns. c is not read after the call, as its action may have closed it.
  ++depth;
  c->action(c);
  --depth;
}

int action_depth() {
  return depth;
}

// A window is its own answer; null gives null.
Control *window_of(Control *c) {
  while (c && c->kind != KIND_WINDOW)
    c = c->parent;
  return c;
}

// Siblings are taken in the loop and children by recursion, so stack use grows with nesting and
// not with the number of siblings. Passing one control therefore also releases those after it.
void release_records(Control *c) {
  while (c) {
    // Read before the record goes back to the arena.
    Control *next = c->next;
    release_records(c->first_child);
    if (c->kind == KIND_LIST_BOX)
      release_list_box(c);
    if (c->kind == KIND_DRAWING)
      release_drawing(c);
    // data is freed by kind because it is not always owned: a radio button's data points to
    // another record.
    if (c->kind == KIND_NUMBER_BOX)
      std::free(c->data); // its NumberBoxState
    if (c->kind == KIND_TABLE)
      release_table(c);
    std::free(c->text);
    arena_release(c, sizeof(Control));
    c = next;
  }
}

} // namespace apptk

int app_kind_of(const void *record) {
  const Control *c = static_cast<const Control *>(record);
  // An application's record gives APP_KIND_NONE too, as its magic differs from a control's.
  return apptk::live_control(c) ? c->kind : APP_KIND_NONE;
}

using namespace apptk;

Rect app_new_rect(int x, int y, int width, int height) {
  Rect r;
  r.x = x;
  r.y = y;
  r.width = width;
  r.height = height;
  return r;
}

// A window's area is its position with the size of its client area.
Rect app_get_control_area(Control *c) {
  if (!live_control(c))
    return app_new_rect(0, 0, 0, 0);
  if (c->kind == KIND_WINDOW)
    return app_new_rect(c->area.x, c->area.y, c->client.width, c->client.height);
  return c->area;
}
