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
  for (std::size_t i = 0; i < count; ++i)
    block[i] = to_float(v[i] - origin);
  return Floats(block);
}

double origin_of(const double *v, int n) {
  bool floats_already = true, found = false;
  double first = 0;
  for (int i = 0; i < n; ++i) {
    if (!found && std::fabs(v[i]) <= ORIGIN_REACH) {
      first = v[i];
      found = true;
    }
    if (!std::isnan(v[i]) && static_cast<double>(to_float(v[i])) != v[i])
      floats_already = false;
  }
  return floats_already ? 0 : first;
}

} // namespace appwrap
