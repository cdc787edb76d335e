#include "show_changes.h"

#include "backend.h"

#include <chrono>
#include <cstdint>

namespace apptk {
namespace {

int64_t now_us() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

void show_change() {
  static int64_t frame_start = INT64_MIN / 2;
  static int shown = 0;     // times drawn in this frame
  static int64_t spent = 0; // microseconds drawing in this frame
  static int64_t quiet_until = INT64_MIN / 2;
  const int64_t now = now_us();
  if (now < quiet_until) // the last drawing was a long one
    return;
  if (now - frame_start > SHOW_FRAME_MS * 1000) {
    frame_start = now;
    shown = 0;
    spent = 0;
  }
  if (shown >= SHOWN_PER_FRAME || (shown >= SHOWN_ALWAYS && spent >= SHOW_BUDGET_US))
    return;
  ++shown;
  backend_show_changes();
  const int64_t end = now_us();
  spent += end - now;
  // A drawing longer than a frame (a picture of a million points) is
  // followed by SHOW_QUIET_FACTOR times its length without one, so a loop
  // of such changes still spends about a tenth of its time drawing.
  if (end - now > SHOW_FRAME_MS * 1000)
    quiet_until = end + SHOW_QUIET_FACTOR * (end - now);
}

} // namespace apptk
