// DOUBLE PRECISION values and arrays as the toolkit's floats, for the _d
// entry points: they copy what the caller passed and call the same toolkit
// operations as the REAL forms, so both draw the same picture.
#ifndef APPWRAP_DOUBLES_H
#define APPWRAP_DOUBLES_H

#include "entries.h"

#include <cstdlib>
#include <memory>

namespace appwrap {

// A double as a float. A finite value beyond a float's range is clamped to
// the largest float of its sign, so that it stays a point (far outside any
// view) and does not break a line as an infinity would; NaN and the
// infinities stay as they are.
float to_float(double v);

// n values as floats, owned by the copy.
struct FreeFloats {
  void operator()(float *p) const { std::free(p); }
};
using Floats = std::unique_ptr<float[], FreeFloats>;

// v[i] - origin for i < n, each by to_float. Out of memory ends the program
// with one line naming entry.
Floats floats_less(Entry entry, const double *v, int n, double origin);

// Where the floats of v are counted from: 0 when every value is a float
// already (the copy is then exactly the REAL form's array), else the first
// value within 1e30 of 0 (or 0 where none is), so that the floats keep a
// double's places about the data.
double origin_of(const double *v, int n);

} // namespace appwrap

#endif
