// Series and decoration of a drawing area: legend entries and the legend,
// grid, title, error bars, a scale fitted to the data, log axes. The _d
// forms copy their DOUBLE PRECISION arrays into REALs (4 bytes a value
// kept) and draw as the REAL forms do.
#include "appwrap.h"

#include "drawing.h"
#include "handles.h"
#include "report.h"
#include "text.h"

#include <cstdlib>
#include <new>
#include <vector>

using namespace appwrap;

namespace {

// The first n values of a DOUBLE PRECISION array as REALs.
std::vector<float> as_reals(const double *v, fint n, Entry entry) {
  // n must be at least 1, which both callers see to first; a negative count would make the range
  // run backwards. The exception is caught here so that it does not travel into the Fortran
  // caller, and the report does not return, so no value is needed after it.
  try {
    return std::vector<float>(v, v + n);
  } catch (const std::bad_alloc &) {
    report_and_exit(entry, "out of memory for a copy of %d values", static_cast<int>(n));
  }
}

void error_bars(Control *d, fint n, const float *x, const float *y, const float *dy, Entry entry) {
  check(app_draw_error_bars(d, n, x, y, dy), entry);
}

// Both precisions end here. Unlike a scale refused in set_scale, one that cannot be fitted to the
// data ends the program.
void to_data(Control *d, fint n, const float *x, const float *y, Entry entry) {
  // A count below 1 is given the code for no data without reading the arrays, so x and y may be
  // null then. N = 0 thus ends with the same message as five points that are all NaN.
  const int result = n >= 1 ? app_scale_to_data(d, n, x, y) : APP_DRAW_NO_DATA;
  if (result == APP_DRAW_NO_DATA)
    report_and_exit(entry,
                    "N = %d: no point with finite X and Y (on a log axis: above 0) to scale to",
                    static_cast<int>(n));
  if (result == APP_DRAW_BAD_SCALE)
    report_and_exit(entry, "the points' range does not fit a REAL scale");
  check(result, entry);
}

// A toolkit call taking the area and one text, trimmed; the copy released.
void with_text(const fint *drawing, const char *text, ftnlen text_len, Entry entry,
               int (*call)(Control *, const char *)) {
  // The handle is checked first, so nothing has been allocated if it is wrong.
  Control *d = drawing_of(drawing, entry);
  char *converted = _stringF2C(text, text_len);
  const int result = call(d, converted);
  // The copy goes before check, which may not return; the toolkit can use the pointer only during
  // the call.
  std::free(converted);
  check(result, entry);
}

} // namespace

void FORTRAN_ENTRY(set_legend_text)(const fint *drawing, const char *text, ftnlen text_len) {
  with_text(drawing, text, text_len, entries::set_legend_text, app_set_legend_text);
}

void FORTRAN_ENTRY(draw_legend)(const fint *drawing, const fint *ipos) {
  const Entry entry = entries::draw_legend;
  const int result = app_draw_legend(drawing_of(drawing, entry), *ipos);
  // Caught ahead of check so that the message can list the four corners.
  if (result == APP_DRAW_BAD_VALUE)
    report_and_exit(entry, "IPOS = %d: 1 upper right, 2 upper left, 3 lower left or 4 lower right",
                    static_cast<int>(*ipos));
  check(result, entry);
}

void FORTRAN_ENTRY(draw_grid)(const fint *drawing) {
  const Entry entry = entries::draw_grid;
  const int result = app_draw_grid(drawing_of(drawing, entry));
  // The caller gets no status back, so the line on standard error is the only sign that the grid
  // was left out.
  if (result == APP_DRAW_NO_SCALE)
    return report(entry, "no scale set: call SET_DRAWING_SCALE first; nothing drawn");
  check(result, entry);
}

void FORTRAN_ENTRY(draw_title)(const fint *drawing, const char *text, ftnlen text_len) {
  with_text(drawing, text, text_len, entries::draw_title, app_draw_title);
}

void FORTRAN_ENTRY(draw_error_bars)(const fint *drawing, const fint *n, const float x[],
                                    const float y[], const float dy[]) {
  const Entry entry = entries::draw_error_bars;
  Control *d = drawing_of(drawing, entry);
  if (*n >= 1) // else the arrays may not even exist
    error_bars(d, *n, x, y, dy, entry);
}

void FORTRAN_ENTRY(draw_error_bars_d)(const fint *drawing, const fint *n, const double x[],
                                      const double y[], const double dy[]) {
  const Entry entry = entries::draw_error_bars_d;
  Control *d = drawing_of(drawing, entry);
  // Must come before the copies: as_reals needs a positive count, and the arrays may not exist
  // otherwise.
  if (*n < 1)
    return;
  // All three copies live until this function returns, beside the caller's arrays: for N = 1000
  // they take 3 times 4000 bytes. Running out of memory is reported under the _d name.
  const std::vector<float> fx = as_reals(x, *n, entry), fy = as_reals(y, *n, entry),
                           fdy = as_reals(dy, *n, entry);
  error_bars(d, *n, fx.data(), fy.data(), fdy.data(), entry);
}

void FORTRAN_ENTRY(scale_to_data)(const fint *drawing, const fint *n, const float x[],
                                  const float y[]) {
  const Entry entry = entries::scale_to_data;
  to_data(drawing_of(drawing, entry), *n, x, y, entry);
}

void FORTRAN_ENTRY(scale_to_data_d)(const fint *drawing, const fint *n, const double x[],
                                    const double y[]) {
  const Entry entry = entries::scale_to_data_d;
  Control *d = drawing_of(drawing, entry);
  // Goes on with null arrays instead of returning, so that an empty data set ends with the same
  // message as in the REAL form, and as_reals never sees a count below 1.
  if (*n < 1)
    return to_data(d, *n, nullptr, nullptr, entry);
  const std::vector<float> fx = as_reals(x, *n, entry), fy = as_reals(y, *n, entry);
  to_data(d, *n, fx.data(), fy.data(), entry);
}

void FORTRAN_ENTRY(set_log_scale)(const fint *drawing, const fint *ixlog, const fint *iylog) {
  const Entry entry = entries::set_log_scale;
  Control *d = drawing_of(drawing, entry);
  // Both flags are tested before the toolkit is called, so neither axis changes when one of them
  // is wrong, and the message shows the pair.
  if ((*ixlog != 0 && *ixlog != 1) || (*iylog != 0 && *iylog != 1))
    report_and_exit(entry, "IXLOG = %d, IYLOG = %d: each 1 (log axis) or 0 (linear)",
                    static_cast<int>(*ixlog), static_cast<int>(*iylog));
  check(app_set_log_scale(d, *ixlog, *iylog), entry);
}

void appwrap_decor_size(int32_t which, const int32_t *n, int64_t size) {
  // The position is the number passed as which, from 0 for draw_error_bars to 3 for
  // scale_to_data_d. Reordering the list would make reports name the wrong entry point.
  static constexpr Entry named[] = {entries::draw_error_bars, entries::draw_error_bars_d,
                                    entries::scale_to_data, entries::scale_to_data_d};
  if (which < 0 || which > 3)
    report_and_exit(Entry{}, "appwrap_decor_size: no array-taking entry point %d", which);
  // The comparison is made in 64 bits, and one size stands for all arrays of the call. N = 10 with
  // 8 elements ends the program; N = 8 passes, and so does a zero or negative N, which the entry
  // points handle themselves.
  if (*n > size)
    report_and_exit(named[which],
                    "N is %d, but the arrays have %lld elements; pass arrays of at least N "
                    "elements",
                    static_cast<int>(*n), static_cast<long long>(size));
}
