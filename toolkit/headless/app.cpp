// The application without a display: no display is opened, no window
// class registered; the scale is 1 (96 dots an inch, as an X server
// without Xft.dpi gives). On Windows GDI+ draws the pictures, in the
// native face.
#include "internal.h"

#ifdef _WIN32
#include "../win32/internal.h"
#include "drawing_render.h"
#endif

namespace apptk::headless {

double backend_screen_scale() {
  return 1;
}

void backend_end_app() {
#ifdef _WIN32
  win32::end_gdiplus();
#endif
}

App *new_app(int argc, char **argv) {
  (void)argc;
  (void)argv;
#ifdef _WIN32
  static int face = win32::new_face("Arial");
  win32::start_gdiplus();
  return new_app_record(face, 12);
#else
  return new_app_record(0, 12); // FLTK's Helvetica, measured as fonts.cpp says
#endif
}

} // namespace apptk::headless
