// The REAL value of a number box or a slider, the same on every platform.
#include "backend.h"
#include "number_box.h"

#include <algorithm>
#include <cmath>

using namespace apptk;

float app_get_control_real(Control *c) {
  if (live_control(c, KIND_NUMBER_BOX))
    return number_state(c)->value;
  if (live_control(c, KIND_SLIDER))
    return static_cast<float>(app_get_control_value(c));
  return 0;
}

void app_set_control_real(Control *c, float value) {
  if (live_control(c, KIND_SLIDER)) {
    // Rounds halves away from zero: 2.5 gives 3. The bounds are the largest floats within int's
    // range, so the cast cannot overflow.
    if (std::isfinite(value))
      app_set_control_value(
          c, static_cast<int>(std::lround(std::clamp(value, -2147483520.0f, 2147483520.0f))));
    return;
  }
  // NaN would pass through the clamp below, so values that are not finite leave the box as it was.
  if (!live_control(c, KIND_NUMBER_BOX) || !std::isfinite(value))
    return;
  NumberBoxState *s = number_state(c);
  s->value = std::clamp(value, s->min, s->max);
  s->marked = 0;
  show_number(c);
}
