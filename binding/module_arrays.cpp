// The module's array-taking drawing procedures: their arrays come with
// their sizes, so a count beyond them is refused here, before anything
// reads past them.
#include "appwrap.h"
#include "conventions.h"
#include "report.h"

using namespace appwrap;

namespace {

// N must fit both arrays, so the smaller size is the limit: with 10 elements in X and 8 in Y, N =
// 8 passes and N = 9 is reported. The report does not return, so a caller that gets past this call
// may hand both arrays on.
void check_sizes(Entry entry, const int32_t *n, int64_t x_size, int64_t y_size) {
  const int64_t size = x_size < y_size ? x_size : y_size;
  if (*n > size)
    report_and_exit(
        entry, "N is %d, but X has %lld elements and Y %lld; pass arrays of at least N elements",
        static_cast<int>(*n), static_cast<long long>(x_size), static_cast<long long>(y_size));
}

} // namespace

void appwrap_draw_points(int32_t markers, const int32_t *drawing, const int32_t *n, const float *x,
                         const float *y, int64_t x_size, int64_t y_size) {
  // The same test of markers picks the name for the report and the procedure called below; keep
  // the two in step, or a mistake is reported under the wrong procedure.
  check_sizes(markers != 0 ? entries::draw_markers : entries::draw_polyline, n, x_size, y_size);
  if (markers != 0)
    FORTRAN_ENTRY(draw_markers)(drawing, n, x, y);
  else
    FORTRAN_ENTRY(draw_polyline)(drawing, n, x, y);
}

void appwrap_draw_points_d(int32_t markers, const int32_t *drawing, const int32_t *n,
                           const double *x, const double *y, int64_t x_size, int64_t y_size) {
  // As in the REAL version, the sizes are checked before either procedure sees the arrays.
  check_sizes(markers != 0 ? entries::draw_markers_d : entries::draw_polyline_d, n, x_size, y_size);
  if (markers != 0)
    FORTRAN_ENTRY(draw_markers_d)(drawing, n, x, y);
  else
    FORTRAN_ENTRY(draw_polyline_d)(drawing, n, x, y);
}
