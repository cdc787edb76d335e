// Timers: the records keep their intervals and whether they run, but no
// wake-up is ever armed, so no tick falls due.
#include "internal.h"

namespace apptk::headless {

void backend_arm_timer(Control *timer, int delay_ms) {
  (void)timer;
  (void)delay_ms;
}

void backend_disarm_timer(Control *timer) {
  (void)timer;
}

} // namespace apptk::headless
