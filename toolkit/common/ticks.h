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

} // namespace apptk

#endif
