// The application without a display: no display is opened, the scale is
// 1 (96 dots an inch, as an X server without Xft.dpi gives).
#include "internal.h"

namespace apptk::headless {

double backend_screen_scale() {
  return 1;
}

void backend_end_app() {}

App *new_app(int argc, char **argv) {
  (void)argc;
  (void)argv;
  return new_app_record(0, 12); // the native face number of its sans face, 12 pixels
}

} // namespace apptk::headless
