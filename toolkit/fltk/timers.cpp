// Timers' wake-ups: one FLTK timeout each, run by Fl::wait and Fl::check.
#include "timers.h"
#include "internal.h"

#include <FL/Fl.H>

namespace apptk::fltk {
namespace {

void woken(void *timer) {
  timer_due(static_cast<Control *>(timer));
}

} // namespace

void backend_arm_timer(Control *timer, int delay_ms) {
  Fl::add_timeout(delay_ms / 1000.0, woken, timer);
}

void backend_disarm_timer(Control *timer) {
  Fl::remove_timeout(woken, timer);
}

} // namespace apptk::fltk
