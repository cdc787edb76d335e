#include "ticks.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

namespace apptk {

Ticks round_ticks(double a, double b, int max_intervals) {
  Ticks t;
  const double lo = std::min(a, b), hi = std::max(a, b), range = hi - lo;
  if (!(range > 0) || !std::isfinite(range))
    return t;
  // The ends come from floats: each may miss the round value meant by a few
  // units in the last place (0.001f is 0.0010000000475); at most a hundredth
  // of the range, so that ticks stay within a hair of it.
  const double fuzz =
      std::min(4 * FLT_EPSILON * std::max(std::fabs(lo), std::fabs(hi)), range / 100);
  const double raw = (range - fuzz) / std::max(max_intervals, 1);
  const double base = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0}) {
    t.step = m * base;
    if (t.step >= raw)
      break;
  }
  const double first = std::ceil((lo - fuzz) / t.step), last = std::floor((hi + fuzz) / t.step);
  for (double k = first; k <= last; ++k)
    t.values.push_back(k * t.step);
  return t;
}

std::string tick_label(double value, const Ticks &ticks) {
  if (ticks.step <= 0 || std::fabs(value) < ticks.step * 1e-6)
    return "0";
  double largest = 0;
  for (double v : ticks.values)
    largest = std::max(largest, std::fabs(v));
  const int step_exp = static_cast<int>(std::floor(std::log10(ticks.step) + 1e-9));
  const int decimals = std::max(0, -step_exp);
  char buf[64];
  // Fixed notation while it stays short: up to 4 decimals, or 6 for values of
  // 1 and more (1.00002), and below 1e5.
  if (largest < 1e5 && (decimals <= 4 || (decimals <= 6 && largest >= 1))) {
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  } else {
    const int top_exp = static_cast<int>(std::floor(std::log10(largest) + 1e-9));
    std::snprintf(buf, sizeof buf, "%.*E", std::max(1, top_exp - step_exp), value);
  }
  return buf;
}

} // namespace apptk
