// The records every backend shares: their checks, creation and the
// action nesting that deletion waits for.
#include "records.h"

#include "list_area.h"

#include <cstdlib>
#include <cstring>

namespace apptk {

namespace {
int depth = 0; // actions running now, nested
}

bool live_app(const App *app) {
  return in_arena(app, sizeof(App)) && app->magic == APP_MAGIC;
}

bool live_control(const Control *c, int kind) {
  return in_arena(c, sizeof(Control)) && c->magic == CONTROL_MAGIC && live_app(c->app) &&
         (kind == 0 || c->kind == kind);
}

Control *new_control(App *app, Control *parent, int kind, const char *text) {
  Control *c = static_cast<Control *>(arena_alloc(sizeof(Control)));
  if (!c)
    return nullptr;
  c->magic = CONTROL_MAGIC;
  c->kind = kind;
  c->app = app;
  c->parent = parent;
  c->value = -1;
  c->font = app->font;
  c->text = strdup(text ? text : "");
  Control **first = parent ? &parent->first_child : &app->first_window;
  Control **last = parent ? &parent->last_child : &app->last_window;
  if (*last)
    (*last)->next = c;
  else
    *first = c;
  *last = c;
  return c;
}

Control *new_window_control(Control *window, int kind, Rect r, const char *text,
                            MenuAction action) {
  if (!live_control(window, KIND_WINDOW))
    return nullptr;
  Control *c = new_control(window->app, window, kind, text);
  if (!c)
    return nullptr;
  c->area = r;
  c->action = action;
  return c;
}

void run_action(Control *c) {
  if (!live_control(c) || !c->action)
    return;
  ++depth;
  c->action(c);
  --depth;
}

int action_depth() {
  return depth;
}

Control *window_of(Control *c) {
  while (c && c->kind != KIND_WINDOW)
    c = c->parent;
  return c;
}

void release_records(Control *c) {
  while (c) {
    Control *next = c->next;
    release_records(c->first_child);
    if (c->kind == KIND_LIST_BOX)
      release_list_box(c);
    std::free(c->text);
    arena_release(c, sizeof(Control));
    c = next;
  }
}

} // namespace apptk

int app_kind_of(const void *record) {
  const Control *c = static_cast<const Control *>(record);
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
