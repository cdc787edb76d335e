/*
 * Turns a backend's one-shot wake-ups into repeating timers. Creating or starting a timer, or
 * changing the interval of a running one, sets its due time from now and arms a wake-up; timer_due
 * runs the action, moves the due time on and arms again. The armed flag is shared by these paths
 * and tells whether a wake-up is pending.
 */
#include "timers.h"

#include "backend.h"

#include <chrono>
#include <cstdlib>
#include <new>

namespace apptk {
namespace {

TimerState &state_of(Control *timer) {
  return *static_cast<TimerState *>(timer->data);
}

// Arms the wake-up for the timer's next due time.
void arm(Control *timer, int64_t now) {
  TimerState &s = state_of(timer);
  // A due time already past gives a delay of 0, never a negative one.
  const int64_t delay = s.due > now ? s.due - now : 0;
  s.armed = true;
  backend_arm_timer(timer, static_cast<int>(delay));
}

void disarm(Control *timer) {
  TimerState &s = state_of(timer);
  if (s.armed)
    backend_disarm_timer(timer);
  s.armed = false;
}

} // namespace

int64_t next_due(int64_t due, int interval, int64_t now) {
  // With due 1000 and interval 100, an action back at 1030 gives 1100; one back at 1350 gives
  // 1350.
  const int64_t next = due + interval;
  return next > now ? next : now;
}

int64_t now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool is_timer(const Control *c) {
  return live_control(c, KIND_TIMER);
}

void timer_due(Control *timer) {
  if (!is_timer(timer))
    return;
  // The wake-up is spent. Left set, the flag would look like a re-arm by the action below, and the
  // timer would stop.
  state_of(timer).armed = false;
  // A wake-up a little early (a system clock of its own) waits for the due time.
  if (now_ms() < state_of(timer).due)
    return arm(timer, now_ms());
  run_action(timer);
  // The action may have deleted the application, stopped the timer or
  // given it a new interval (which armed it).
  if (!is_timer(timer) || timer->disabled || state_of(timer).armed)
    return;
  TimerState &s = state_of(timer);
  const int64_t now = now_ms();
  s.due = next_due(s.due, timer->value, now);
  arm(timer, now);
}

void set_timer_interval(Control *timer, int ms) {
  if (!is_timer(timer) || ms < 1)
    return;
  timer->value = ms;
  // A stopped timer only keeps the new interval, which enable_timer uses later.
  if (timer->disabled)
    return;
  disarm(timer);
  const int64_t now = now_ms();
  state_of(timer).due = now + ms;
  arm(timer, now);
}

void enable_timer(Control *timer, int enabled) {
  if (!is_timer(timer) || timer->disabled == !enabled)
    return;
  timer->disabled = !enabled;
  if (!enabled) {
    disarm(timer);
    return;
  }
  const int64_t now = now_ms();
  state_of(timer).due = now + timer->value;
  arm(timer, now);
}

void release_timers(App *app) {
  Control *t = app->first_timer;
  app->first_timer = nullptr;
  while (t) {
    Control *next = t->next;
    // Disarming reads the TimerState, so it comes before the delete.
    disarm(t);
    delete static_cast<TimerState *>(t->data);
    std::free(t->text);
    arena_release(t, sizeof(Control));
    t = next;
  }
}

} // namespace apptk

using namespace apptk;

Control *app_new_timer(App *app, int ms, MenuAction action) {
  if (!live_app(app) || ms < 1)
    return nullptr;
  auto *s = new (std::nothrow) TimerState;
  if (!s)
    return nullptr;
  Control *t = new_unlinked_control(app, KIND_TIMER, "");
  if (!t) {
    delete s;
    return nullptr;
  }
  t->data = s;
  t->value = ms;
  t->action = action;
  Control **last = &app->first_timer;
  while (*last)
    last = &(*last)->next;
  *last = t;
  const int64_t now = now_ms();
  s->due = now + ms;
  arm(t, now);
  return t;
}
