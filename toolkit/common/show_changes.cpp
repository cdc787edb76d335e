#include "show_changes.h"

#include "backend.h"
#include "timers.h"

#include <cstdint>

namespace apptk {

void show_change() {
  static int64_t frame_start = INT64_MIN / 2;
  static int shown = 0; // drawn in this frame
  const int64_t now = now_ms();
  if (now - frame_start > SHOW_FRAME_MS) {
    frame_start = now;
    shown = 0;
  }
  if (shown >= SHOWN_PER_FRAME)
    return;
  ++shown;
  backend_show_changes();
}

} // namespace apptk
