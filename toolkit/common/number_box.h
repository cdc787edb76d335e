// Number boxes over the records: the value a box holds, the step of its
// up and down buttons, and the reading and writing of its text, the same
// on every platform.
#ifndef APPTK_NUMBER_BOX_H
#define APPTK_NUMBER_BOX_H

#include "records.h"

#include <string>

namespace apptk {

// A number box's private record (its Control's data), owned by the record.
struct NumberBoxState {
  float value;    // the last valid value, within min..max
  float min, max; // min <= max
  double step;    // of the up and down steps
  int marked;     // 1 while the field's text is no valid value
  void *parts[2]; // the backend's own widgets beside the control's
};

NumberBoxState *number_state(Control *box);
// A new state for a live record (value clamped), or null without memory.
NumberBoxState *new_number_state(float value, float min, float max);

// 1, 2 or 5 times a power of ten, the nearest to a hundredth of max - min
// (1 for an empty range).
double number_step(double min, double max);
// The number text holds (blanks around it, a Fortran D exponent taken),
// when it is a finite number within min..max.
bool parse_number(const char *text, float min, float max, float &value);
// The value as the field shows it: seven significant digits, no trailing zeros.
std::string format_number(float value);
// The value a step up (dir 1) or down (-1) from value gives: the next
// multiple of the step that way, within min..max.
float stepped_value(const NumberBoxState &s, int dir);

// The field's text taken as the user gave it: a valid value becomes the
// box's (true when it differs from the one before: its action is due),
// any other text marks the box and keeps the value.
bool take_number_text(Control *box, const char *text);

} // namespace apptk

#endif
