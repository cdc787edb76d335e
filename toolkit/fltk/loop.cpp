// The event loop and the event filter that every event passes first.
#include "internal.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

namespace apptk::fltk {
namespace {

// FLTK 1.3.8 crashes on BackSpace or Shift+Tab in an open menu when the
// pointer is off it; an open menu holds FLTK's grab, and has no use for
// either key.
bool menu_crash_key() {
  int key = Fl::event_key();
  return key == FL_BackSpace || key == 0xfe20 /* ISO_Left_Tab */ ||
         (key == FL_Tab && (Fl::event_state() & FL_SHIFT));
}

// Menu shortcuts come before the focused widget: a focused text input would
// otherwise take Ctrl+A (select all) and Ctrl+H (backspace) for itself.
int filter(int event, Fl_Window *window) {
  if (event == FL_KEYBOARD) {
    if (Fl::grab()) {
      if (menu_crash_key())
        return 1;
    } else if (!Fl::modal()) {
      Control *c = control_of(window);
      if (c && c->kind == KIND_WINDOW && run_shortcut(c))
        return 1;
    }
  }
  return Fl::handle_(event, window);
}

} // namespace

void install_event_filter() {
  Fl::event_dispatch(filter);
}

void backend_show_changes() {
  take_pending_text();
  Fl::flush(); // draws every damaged window and flushes the X connection
}

} // namespace apptk::fltk

namespace apptk::fltk {

// Both loops end, and app_wait_event and app_check_event answer 0, once the last window has
// been closed, once the application has been deleted, or when none of its
// windows is shown (nothing could then ever happen).
// Windows closed by their close box are released once the event is over.
void main_loop(App *app) {
  while (loop_can_run(app)) {
    Fl::wait();
    release_closed_windows(app);
  }
}

int wait_event(App *app) {
  if (!loop_can_run(app))
    return 0;
  Fl::wait();
  release_closed_windows(app);
  return live_app(app) && !app->ended;
}

int check_event(App *app) {
  if (!loop_can_run(app))
    return 0;
  Fl::check(); // every pending event, no waiting
  release_closed_windows(app);
  return live_app(app) && !app->ended;
}

} // namespace apptk::fltk
