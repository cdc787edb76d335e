// The application's records over their life: creation, the loops' guard,
// closing a window (its records dead at once, released once no action of
// theirs can be running) and deletion of everything.
#include "backend.h"
#include "fonts.h"
#include "records.h"
#include "timers.h"

namespace apptk {
namespace {

// c and every record under it stop being live; their fields stay until
// release, for the widgets' code that may still run.
void mark_dead(Control *c) {
  c->magic = 0;
  for (Control *child = c->first_child; child; child = child->next)
    mark_dead(child);
}

// Takes window out of its application's open windows (a walk over the open
// ones only, never over those closed before).
void unlink_window(App *app, Control *window) {
  Control *before = nullptr;
  Control *w = app->first_window;
  while (w && w != window) {
    before = w;
    w = w->next;
  }
  if (!w)
    return;
  (before ? before->next : app->first_window) = w->next;
  if (app->last_window == w)
    app->last_window = before;
  w->next = nullptr;
}

} // namespace

App *new_app_record(int face, int size) {
  App *app = static_cast<App *>(arena_alloc(sizeof(App)));
  if (!app)
    return nullptr;
  app->magic = APP_MAGIC;
  app->font = new_font(face, size);
  return app;
}

bool loop_can_run(App *app) {
  return live_app(app) && !app->ended && any_window_shown(app);
}

void close_window(Control *window) {
  App *app = window->app;
  hide_window(window);
  unlink_window(app, window);
  mark_dead(window);
  window->next = app->first_closed;
  app->first_closed = window;
  if (!any_window_shown(app))
    app->ended = 1;
}

void release_closed_windows(App *app) {
  if (!live_app(app) || action_depth() > 0)
    return;
  while (Control *w = app->first_closed) {
    app->first_closed = w->next;
    w->next = nullptr;
    destroy_window(w);
    release_records(w);
  }
}

} // namespace apptk

using namespace apptk;

void app_del_app(App *app) {
  if (!live_app(app))
    return;
  release_timers(app);
  for (Control *w = app->first_window; w; w = w->next)
    destroy_window(w);
  for (Control *w = app->first_closed; w; w = w->next)
    destroy_window(w);
  release_records(app->first_window);
  release_records(app->first_closed);
  backend_end_app();
  if (app->scaled_font && app->scaled_font != app->font)
    arena_release(app->scaled_font, sizeof(AppFont));
  arena_release(app->font, sizeof(AppFont));
  arena_release(app, sizeof(App));
}

int app_has_ended(App *app) {
  return !live_app(app) || app->ended;
}

void app_close_window(Control *window) {
  if (!live_control(window, KIND_WINDOW))
    return;
  App *app = window->app;
  close_window(window);
  release_closed_windows(app);
}
