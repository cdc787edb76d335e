// Axis ticks at round numbers (1, 2 or 5 times a power of ten) and their
// values as text. Backend-neutral.
#ifndef APPTK_TICKS_H
#define APPTK_TICKS_H

#include <string>
#include <vector>

namespace apptk {

struct Ticks {
  double step = 0;            // distance between two ticks
  std::vector<double> values; // ascending, inside [min(a, b), max(a, b)]
};

// Round ticks over a..b (either order), at most max_intervals steps apart
// from the first to the last. A value that a float end misses by a hair
// (-3.7f, 0.001f) still counts as inside.
Ticks round_ticks(double a, double b, int max_intervals);

// A tick value as text: "0" for zero; fixed with the step's decimals while
// the values are below 1e5 and the decimals at most 4, or 6 for values of 1
// and more ("0.0012", "10", "1.00002"); else E-notation with as many digits
// as the step needs ("2.0E+05", "1.25E-06").
std::string tick_label(double value, const Ticks &ticks);

// A decade 10^e as text: "0.01", "0.1", "1", "10", "100" for e in -2..2,
// else "1.0E+03", "1.0E-03".
std::string decade_label(int exponent);

// The ticks of one axis over a..b: the labelled (major) ones with their
// texts, and the unlabelled (minor) ones. A linear axis has round ticks. A
// log axis (a, b > 0) has decades, every k-th one where there are more
// than max_intervals, with minor ticks at 2..9 times each decade (at the
// skipped decades when k > 1); one that spans less than two decades has
// round ticks placed on it instead.
struct AxisTicks {
  std::vector<double> major, minor;
  std::vector<std::string> labels; // one a major tick
};
AxisTicks axis_ticks(double a, double b, int max_intervals, bool log);

// lo..hi (lo <= hi, finite; > 0 on a log axis) widened to ends on ticks:
// round steps for at most max_intervals on a linear axis, decades on a log
// one. A single value gets a span around it first (10% of it each side,
// 0 gets -1..1; a decade on a log axis).
void round_out(double &lo, double &hi, int max_intervals, bool log);

} // namespace apptk

#endif
