// The application: creation after a display check, and the FLTK helpers
// shared by the backend's files.
#include "internal.h"
#include "report.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cstdlib>
#include <cstring>

namespace apptk::fltk {

Control *control_of(const Fl_Widget *w) {
  Control *c = w ? static_cast<Control *>(w->user_data()) : nullptr;
  return live_control(c) ? c : nullptr;
}

std::string plain_label(const char *text) {
  return (text[0] == '@' ? "@" : "") + doubled_ampersands(text);
}

// Xft.dpi as X resources give it (Xresources, xrdb); 96 where unset.
double backend_screen_scale() {
  const char *dpi = XGetDefault(fl_display, "Xft", "dpi");
  const double value = dpi ? std::atof(dpi) : 0;
  return value > 0 ? value / 96 : 1;
}

// Nothing of FLTK's outlives an application.
void backend_end_app() {}

} // namespace apptk::fltk

namespace apptk::fltk {

App *new_app(int argc, char **argv) {
  (void)argc;
  (void)argv;
  // FLTK ends the process from inside its display and font code when no
  // display opens: open it here first and hand it over.
  // The display stays open for the process, shared by later applications.
  if (!fl_display) {
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
      report("app_new_app", "no X display could be opened: DISPLAY must name one, "
                            "or run the program under xvfb-run; APPWRAP_DISPLAY=none runs "
                            "it without windows, APPWRAP_DISPLAY=web shows it in a browser");
      return nullptr;
    }
    fl_open_display(display);
  }
  App *app = new_app_record(FL_HELVETICA, 12);
  if (app)
    install_event_filter();
  return app;
}

} // namespace apptk::fltk
