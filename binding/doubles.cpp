// DOUBLE PRECISION to float: clamped, copied, counted from an origin.
#include "doubles.h"

#include "report.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace appwrap {

namespace {

// An origin at most this far from 0: a value beyond a float's range, less
// it, keeps its sign (clamped, it stays on its side), and one within the
// range is clamped by less than a float's own step there (2^104).
constexpr double ORIGIN_REACH = 1e30;

} // namespace

float to_float(double v) {
  if (v > FLT_MAX && v <= DBL_MAX)
    return FLT_MAX;
  if (v < -FLT_MAX && v >= -DBL_MAX)
    return -FLT_MAX;
  return static_cast<float>(v);
}

Floats floats_less(Entry entry, const double *v, int n, double origin) {
  const std::size_t count = n > 0 ? static_cast<std::size_t>(n) : 0;
  float *block = nullptr;
  if (count <= SIZE_MAX / sizeof(float)) // a 32-bit address space
    block = static_cast<float *>(std::malloc(count * sizeof(float) + 1));
  if (!block)
    report_and_exit(entry, "out of memory: the drawing cannot keep this command");
  // to_float without branches, so that the loop runs a few values a step.
  for (std::size_t i = 0; i < count; ++i) {
    const double d = v[i] - origin;
    const double clamped = d < -FLT_MAX ? -FLT_MAX : d > FLT_MAX ? FLT_MAX : d;
    block[i] = std::isinf(d) ? static_cast<float>(d) : static_cast<float>(clamped);
  }
  return Floats(block);
}

double origin_of(const double *v, int n) {
  // Every value a float already (NaN too), in one pass without branches.
  bool floats_already = true;
  for (int i = 0; i < n; ++i) {
    const double clamped = v[i] < -FLT_MAX ? -FLT_MAX : v[i] > FLT_MAX ? FLT_MAX : v[i];
    floats_already &= std::isnan(v[i]) || std::isinf(v[i]) ||
                      static_cast<double>(static_cast<float>(clamped)) == v[i];
  }
  if (floats_already)
    return 0;
  for (int i = 0; i < n; ++i)
    if (std::fabs(v[i]) <= ORIGIN_REACH)
      return v[i];
  return 0;
}

} // namespace appwrap
