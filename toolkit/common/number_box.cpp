/*
 * Holds a number box's value within its range and moves it by typed text or by steps. Typed text
 * passes through parse_number, and only a success replaces the value. Steps are computed from the
 * state without changing it, so the caller has to store the result.
 */
#include "number_box.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace apptk {

NumberBoxState *number_state(Control *box) {
  return static_cast<NumberBoxState *>(box->data);
}

NumberBoxState *new_number_state(float value, float min, float max) {
  auto *s = static_cast<NumberBoxState *>(std::calloc(1, sizeof(NumberBoxState)));
  if (!s)
    return nullptr;
  s->min = min;
  // A max below min is raised to min, which std::clamp on the next line relies on.
  s->max = std::max(min, max);
  s->value = std::clamp(value, s->min, s->max);
  s->step = number_step(s->min, s->max);
  return s;
}

double number_step(double min, double max) {
  const double raw = (max - min) / 100;
  // Written as a negation so that NaN is caught along with empty and reversed ranges.
  if (!(raw > 0) || !std::isfinite(raw))
    return 1;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  const double m = raw / power; // 1 <= m < 10
  // For 0 to 250, raw is 2.5 and power 1, so m is 2.5 and the step 2.
  const double mantissa = m < 1.5 ? 1 : m < 3.5 ? 2 : m < 7.5 ? 5 : 10;
  return mantissa * power;
}

bool parse_number(const char *text, float min, float max, float &value) {
  std::string t(text ? text : "");
  const auto first = t.find_first_not_of(" \t");
  if (first == std::string::npos)
    return false;
  t = t.substr(first, t.find_last_not_of(" \t") - first + 1);
  for (char &ch : t)
    if (ch == 'd' || ch == 'D')
      ch = 'e';
  char *end = nullptr;
  // Text such as "1.5D2" arrives as "1.5e2" and gives 150. Anything left after the number rejects
  // the text.
  const double v = std::strtod(t.c_str(), &end);
  // strtod reads "inf", "nan" and hexadecimal too: none is a value here.
  if (*end != '\0' || !std::isfinite(v) || t.find_first_of("xXnN") != std::string::npos)
    return false;
  if (v < min || v > max)
    return false;
  value = static_cast<float>(v);
  return true;
}

std::string format_number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

float stepped_value(const NumberBoxState &s, int dir) {
  const double k = s.value / s.step;
  // The 1e-4 absorbs float rounding: 0.3 with step 0.1 gives k slightly above 3, and a step down
  // must reach 0.2 rather than stay at 0.3.
  const double next = dir > 0 ? std::floor(k + 1e-4) + 1 : std::ceil(k - 1e-4) - 1;
  const double v =
      std::clamp(next * s.step, static_cast<double>(s.min), static_cast<double>(s.max));
  return static_cast<float>(v);
}

bool take_number_text(Control *box, const char *text) {
  NumberBoxState *s = number_state(box);
  float v = 0;
  if (!parse_number(text, s->min, s->max, v)) {
    s->marked = 1;
    return false;
  }
  s->marked = 0;
  // Compared before the value is replaced, so retyping the same number clears the mark but returns
  // false.
  const bool changed = v != s->value;
  s->value = v;
  return changed;
}

} // namespace apptk
