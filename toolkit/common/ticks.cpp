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

namespace apptk {

std::string decade_label(int exponent) {
  char buf[32];
  if (exponent >= 0 && exponent <= 2)
    std::snprintf(buf, sizeof buf, "%.0f", std::pow(10.0, exponent));
  else if (exponent < 0 && exponent >= -2)
    std::snprintf(buf, sizeof buf, "%.*f", -exponent, std::pow(10.0, exponent));
  else
    std::snprintf(buf, sizeof buf, "1.0E%+03d", exponent);
  return buf;
}

namespace {

// A float end misses its decade by a few units in the last place.
constexpr double DECADE_FUZZ = 1e-6;

AxisTicks linear_ticks(double a, double b, int max_intervals) {
  AxisTicks t;
  const Ticks round = round_ticks(a, b, max_intervals);
  t.major = round.values;
  for (double v : round.values)
    t.labels.push_back(tick_label(v, round));
  return t;
}

} // namespace

AxisTicks axis_ticks(double a, double b, int max_intervals, bool log) {
  const double lo = std::min(a, b), hi = std::max(a, b);
  if (!log || !(lo > 0) || !std::isfinite(hi))
    return linear_ticks(a, b, max_intervals);
  const double llo = std::log10(lo), lhi = std::log10(hi);
  const int first = static_cast<int>(std::ceil(llo - DECADE_FUZZ));
  const int last = static_cast<int>(std::floor(lhi + DECADE_FUZZ));
  if (last - first < 1)
    return linear_ticks(a, b, max_intervals);
  int k = 1; // every k-th decade labelled: 1, 2, 5, 10, 20, ...
  for (int m = 0; (last - first) / k > std::max(max_intervals, 1); ++m)
    k = (m % 3 == 0 ? 2 : m % 3 == 1 ? 5 : 10) * static_cast<int>(std::pow(10.0, m / 3));
  AxisTicks t;
  for (int e = first; e <= last; ++e) {
    if (e % k == 0) {
      t.major.push_back(std::pow(10.0, e));
      t.labels.push_back(decade_label(e));
    } else {
      t.minor.push_back(std::pow(10.0, e));
    }
  }
  if (k == 1)
    for (int e = first - 1; e <= last; ++e)
      for (int m = 2; m <= 9; ++m) {
        const double v = m * std::pow(10.0, e), lv = std::log10(v);
        if (lv >= llo - DECADE_FUZZ && lv <= lhi + DECADE_FUZZ)
          t.minor.push_back(v);
      }
  return t;
}

void round_out(double &lo, double &hi, int max_intervals, bool log) {
  if (log) {
    double elo = std::floor(std::log10(lo) + DECADE_FUZZ);
    double ehi = std::ceil(std::log10(hi) - DECADE_FUZZ);
    if (ehi <= elo)
      ehi = elo + 1;
    // Ends a float holds: FLT_MIN..FLT_MAX are 10^-37..10^38 whole decades.
    elo = std::max(elo, -37.0);
    ehi = std::min(ehi, 38.0);
    lo = std::pow(10.0, elo);
    hi = std::pow(10.0, ehi);
    return;
  }
  if (lo == hi) {
    const double half = lo == 0 ? 1 : std::fabs(lo) / 10;
    lo -= half;
    hi += half;
  }
  // Rounded out to the step of the range, then again should the wider range
  // take a longer step. Ends on a tick already (within a float's fuzz) stay.
  const double fuzz = 1e-6;
  for (int pass = 0; pass < 2; ++pass) {
    const Ticks t = round_ticks(lo, hi, max_intervals);
    if (t.step <= 0)
      return;
    lo = std::floor(lo / t.step + fuzz) * t.step;
    hi = std::ceil(hi / t.step - fuzz) * t.step;
  }
}

} // namespace apptk
