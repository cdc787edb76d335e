// The loops without a display: no event can ever come, so the main loop
// returns at once and the one-event waits answer 0, closed windows released
// as after an event.
#include "internal.h"

namespace apptk::headless {

void backend_show_changes() {}

void main_loop(App *app) {
  release_closed_windows(app);
}

int wait_event(App *app) {
  release_closed_windows(app);
  return 0;
}

int check_event(App *app) {
  release_closed_windows(app);
  return 0;
}

} // namespace apptk::headless
