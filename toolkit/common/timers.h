// Timers, the part every backend shares: the records, when the next tick
// falls due, and the ticks merged while an action runs. A backend only arms
// a one-shot wake-up (backend.h) and calls timer_due when it comes.
#ifndef APPTK_TIMERS_H
#define APPTK_TIMERS_H

#include "records.h"

#include <cstdint>

namespace apptk {

// A timer's schedule, in milliseconds of a steady clock.
struct TimerState {
  int64_t due = 0;    // when the next tick falls due
  bool armed = false; // a backend wake-up is pending
  uintptr_t id = 0;   // the backend's own (a Win32 timer id)
};

// When the tick after one that fell due at due falls due, the tick's
// action having returned at now: an interval after due, or at now when
// that has passed already (every tick missed meanwhile merged into that
// one). Never earlier than an interval after due, so n ticks take at
// least n intervals.
int64_t next_due(int64_t due, int interval, int64_t now);

// The steady clock, in milliseconds.
int64_t now_ms();

// Runs the timer's action for a wake-up that came, then arms the next one
// unless the timer is stopped, was re-armed by its action, or died.
void timer_due(Control *timer);

// True for a live timer. For one: its new interval (from now), started or
// stopped, its interval read.
bool is_timer(const Control *c);
void set_timer_interval(Control *timer, int ms);
void enable_timer(Control *timer, int enabled);

// Stops and releases every timer of app.
void release_timers(App *app);

} // namespace apptk

#endif
