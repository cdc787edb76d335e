// The application: creation after a display check, deletion of every
// window and record, and the FLTK helpers shared by the backend's files.
#include "internal.h"
#include "report.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cstdlib>
#include <cstring>

namespace apptk {

Control *control_of(const Fl_Widget *w) {
  Control *c = w ? static_cast<Control *>(w->user_data()) : nullptr;
  return live_control(c) ? c : nullptr;
}

std::string plain_label(const char *text) {
  std::string s;
  if (text[0] == '@')
    s += '@';
  for (const char *p = text; *p; ++p) {
    if (*p == '&')
      s += '&';
    s += *p;
  }
  return s;
}

} // namespace apptk

using namespace apptk;

namespace {

// Records a subtree's texts and records, children first.
void release_records(Control *c) {
  while (c) {
    Control *next = c->next;
    release_records(c->first_child);
    if (c->kind == KIND_LIST_BOX)
      release_list_box(c);
    if (c->kind == KIND_DRAWING)
      release_drawing(c);
    std::free(c->text);
    arena_release(c, sizeof(Control));
    c = next;
  }
}

} // namespace

App *app_new_app(int argc, char **argv) {
  (void)argc;
  (void)argv;
  // FLTK ends the process from inside its display and font code when no
  // display opens: open it here first and hand it over.
  // The display stays open for the process, shared by later applications.
  if (!fl_display) {
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
      report("app_new_app", "no X display could be opened: DISPLAY must name one, "
                            "or run the program under xvfb-run");
      return nullptr;
    }
    fl_open_display(display);
  }
  App *app = static_cast<App *>(arena_alloc(sizeof(App)));
  if (!app)
    return nullptr;
  app->magic = APP_MAGIC;
  app->font = new_font(FL_HELVETICA, 12);
  install_event_filter();
  return app;
}

void app_del_app(App *app) {
  if (!live_app(app))
    return;
  for (Control *w = app->first_window; w; w = w->next) {
    Fl_Window *win = static_cast<Fl_Window *>(w->widget);
    if (!win)
      continue;
    win->hide();
    win->user_data(nullptr);
    // Inside an action FLTK may still touch the widget that called it:
    // deletion waits until the event has been handled.
    if (action_depth() > 0)
      Fl::delete_widget(win);
    else
      delete win;
  }
  release_records(app->first_window);
  arena_release(app->font, sizeof(AppFont));
  arena_release(app, sizeof(App));
}
