// Timers' wake-ups: a deadline each, which the loops wait for and run.
#include "timers.h"
#include "internal.h"

#include <algorithm>
#include <map>
#include <vector>

namespace apptk {
namespace web {
namespace {

std::map<Control *, int64_t> deadlines; // armed timers and when they fall due

} // namespace

void backend_arm_timer(Control *timer, int delay_ms) {
  deadlines[timer] = now_ms() + std::max(delay_ms, 0);
}

void backend_disarm_timer(Control *timer) {
  deadlines.erase(timer);
}

int until_next_timer() {
  if (deadlines.empty())
    return -1;
  int64_t first = INT64_MAX;
  for (const auto &[timer, due] : deadlines)
    first = std::min(first, due);
  const int64_t left = first - now_ms();
  return left <= 0 ? 0 : static_cast<int>(std::min<int64_t>(left, 1 << 30));
}

void run_due_timers() {
  const int64_t now = now_ms();
  std::vector<std::pair<int64_t, Control *>> due; // in the order they fell due
  for (const auto &[timer, when] : deadlines)
    if (when <= now)
      due.emplace_back(when, timer);
  std::sort(due.begin(), due.end());
  for (const auto &[when, timer] : due) {
    // An action run before may have stopped or re-armed this one.
    auto at = deadlines.find(timer);
    if (at == deadlines.end() || at->second > now)
      continue;
    deadlines.erase(at);
    timer_due(timer);
  }
}

} // namespace web
} // namespace apptk
