// Timers' wake-ups: a one-shot thread timer each (SetTimer without a
// window), whose WM_TIMER the loops dispatch to woken.
#include "timers.h"
#include "internal.h"

#include <map>

namespace apptk::win32 {
namespace {

std::map<UINT_PTR, Control *> &armed() {
  static std::map<UINT_PTR, Control *> timers;
  return timers;
}

void CALLBACK woken(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  auto it = armed().find(id);
  if (it == armed().end())
    return;
  Control *timer = it->second;
  armed().erase(it);
  timer_due(timer);
}

} // namespace

void backend_arm_timer(Control *timer, int delay_ms) {
  UINT_PTR id = SetTimer(nullptr, 0, static_cast<UINT>(delay_ms), woken);
  static_cast<TimerState *>(timer->data)->id = id;
  if (id)
    armed()[id] = timer;
}

void backend_disarm_timer(Control *timer) {
  UINT_PTR &id = static_cast<TimerState *>(timer->data)->id;
  if (!id)
    return;
  KillTimer(nullptr, id);
  armed().erase(id);
  id = 0;
}

} // namespace apptk::win32
