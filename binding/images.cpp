// Images of 2-D fields, colour maps, the colour bar and contours: one
// toolkit call each. The _d forms copy their DOUBLE PRECISION values into
// REALs (the toolkit keeps 4 bytes a cell) and make the same call.
#include "appwrap.h"

#include "application.h"
#include "handles.h"
#include "report.h"
#include "text.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <vector>

using namespace appwrap;

namespace {

// A grid's NX, NY: refused where an array of NX * NY cannot exist.
std::size_t cells_of(const fint *nx, const fint *ny, Entry entry) {
  // Must come first: a zero NX would divide by zero in the next test, and a negative count would
  // turn into a huge size_t.
  if (*nx < 1 || *ny < 1)
    report_and_exit(entry, "NX = %d, NY = %d: an array Z(NX, NY) needs both at least 1",
                    static_cast<int>(*nx), static_cast<int>(*ny));
  // Dividing instead of multiplying keeps the test itself from overflowing. With a 32-bit size_t,
  // SIZE_MAX / 8 is 536870911, so NX = 30000 allows NY up to 17895. Cells count as doubles even
  // for the REAL forms.
  if (static_cast<std::size_t>(*ny) > SIZE_MAX / sizeof(double) / static_cast<std::size_t>(*nx))
    report_and_exit(entry, "out of memory for NX = %d by NY = %d values", static_cast<int>(*nx),
                    static_cast<int>(*ny)); // more than a 32-bit address space holds
  return static_cast<std::size_t>(*nx) * static_cast<std::size_t>(*ny);
}

// Returns only for APP_DRAW_OK. A caller with better words for some result must test for it before
// calling this, or the report shows just the number.
void check(int result, Entry entry) {
  switch (result) {
  case APP_DRAW_OK:
    return;
  case APP_DRAW_NO_MEMORY:
    report_and_exit(entry, "out of memory: the drawing cannot keep this command");
  default:
    report_and_exit(entry, "the toolkit answered %d", result);
  }
}

// A DOUBLE PRECISION value as a REAL: beyond the REALs' range an infinity
// of its sign (which clamps as any value past ZMIN or ZMAX does), NaN kept.
float to_float(double v) {
  // Compared before the cast because converting a double outside float's range is undefined: 1e39
  // is above FLT_MAX (about 3.4e38) and becomes infinity. NaN fails both comparisons and reaches
  // the cast.
  if (v > FLT_MAX)
    return std::numeric_limits<float>::infinity();
  if (v < -FLT_MAX)
    return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

// DOUBLE PRECISION values as REALs, or the program ends for want of memory.
std::vector<float> as_floats(const double *v, std::size_t n, Entry entry) {
  // No return follows the handler, because report_and_exit does not come back. An n of 0 gives an
  // empty vector and reads nothing from v.
  try {
    std::vector<float> out(n);
    std::transform(v, v + n, out.begin(), to_float);
    return out;
  } catch (const std::bad_alloc &) {
    report_and_exit(entry, "out of memory for %llu values", static_cast<unsigned long long>(n));
  }
}

// Both image forms end here; entry carries the caller's own name so that a report names the
// routine the program really called.
void image(const fint *drawing, const fint *nx, const fint *ny, const float *z, float zmin,
           float zmax, float x1, float y1, float x2, float y2, Entry entry) {
  Control *d = checked(drawing, entry, DRAWING);
  // Called for its checks alone; the cell count is not needed here.
  cells_of(nx, ny, entry);
  // Written as a negation so that a NaN at either end is refused as well as equal ends. The _d
  // form arrives already rounded: 1.0 and 1.00000001 both become 1.0 as REALs and are refused.
  if (!(zmin < zmax))
    report_and_exit(entry, "ZMIN = %g, ZMAX = %g: ZMIN must be below ZMAX", zmin, zmax);
  check(app_draw_image(d, *nx, *ny, z, zmin, zmax, x1, y1, x2, y2), entry);
}

void contours(const fint *drawing, const fint *nx, const fint *ny, const float *z, const fint *nlev,
              const float *levels, float x1, float y1, float x2, float y2, Entry entry) {
  Control *d = checked(drawing, entry, DRAWING);
  cells_of(nx, ny, entry);
  // Zero levels pass and go on to the toolkit; only a negative count stops here.
  if (*nlev < 0)
    report_and_exit(entry, "NLEV = %d: the number of levels cannot be negative",
                    static_cast<int>(*nlev));
  check(app_draw_contours(d, *nx, *ny, z, *nlev, levels, x1, y1, x2, y2), entry);
}

} // namespace

void FORTRAN_ENTRY(draw_image)(const fint *drawing, const fint *nx, const fint *ny, const float *z,
                               const float *zmin, const float *zmax, const float *x1,
                               const float *y1, const float *x2, const float *y2) {
  image(drawing, nx, ny, z, *zmin, *zmax, *x1, *y1, *x2, *y2, entries::draw_image);
}

void FORTRAN_ENTRY(draw_image_d)(const fint *drawing, const fint *nx, const fint *ny,
                                 const double *z, const double *zmin, const double *zmax,
                                 const double *x1, const double *y1, const double *x2,
                                 const double *y2) {
  const Entry entry = entries::draw_image_d;
  // Checked ahead of the copy so that a bad handle is reported before any cell is read or memory
  // taken. The record is not kept, since image looks it up again.
  checked(drawing, entry, DRAWING);
  // cells_of runs before as_floats, so z is read only once NX and NY have proved usable.
  const std::vector<float> cells = as_floats(z, cells_of(nx, ny, entry), entry);
  image(drawing, nx, ny, cells.data(), to_float(*zmin), to_float(*zmax), to_float(*x1),
        to_float(*y1), to_float(*x2), to_float(*y2), entry);
}

void FORTRAN_ENTRY(set_color_map)(const fint *drawing, const char *name, ftnlen name_len) {
  const Entry entry = entries::set_color_map;
  Control *d = checked(drawing, entry, DRAWING);
  char *converted = _stringF2C(name, name_len);
  const int result = app_set_color_map(d, converted);
  // Tested before the free because the report prints the converted name, and before check, which
  // has no words for a bad name.
  if (result == APP_DRAW_BAD_VALUE)
    report_and_exit(entry, "no colour map '%s': 'viridis', 'magma', 'gray' or 'coolwarm'",
                    converted);
  std::free(converted);
  check(result, entry);
}

void FORTRAN_ENTRY(draw_color_bar)(const fint *drawing, const char *label, ftnlen label_len) {
  const Entry entry = entries::draw_color_bar;
  Control *d = checked(drawing, entry, DRAWING);
  char *converted = _stringF2C(label, label_len);
  // The label is not part of any report below, so it can be released as soon as the toolkit has
  // answered.
  const int result = app_draw_color_bar(d, converted);
  std::free(converted);
  if (result == APP_DRAW_NO_IMAGE)
    report_and_exit(entry, "no image drawn: call DRAW_IMAGE before DRAW_COLOR_BAR");
  check(result, entry);
}

void FORTRAN_ENTRY(draw_contours)(const fint *drawing, const fint *nx, const fint *ny,
                                  const float *z, const fint *nlev, const float *levels,
                                  const float *x1, const float *y1, const float *x2,
                                  const float *y2) {
  contours(drawing, nx, ny, z, nlev, levels, *x1, *y1, *x2, *y2, entries::draw_contours);
}

void FORTRAN_ENTRY(draw_contours_d)(const fint *drawing, const fint *nx, const fint *ny,
                                    const double *z, const fint *nlev, const double *levels,
                                    const double *x1, const double *y1, const double *x2,
                                    const double *y2) {
  const Entry entry = entries::draw_contours_d;
  checked(drawing, entry, DRAWING);
  const std::vector<float> cells = as_floats(z, cells_of(nx, ny, entry), entry);
  // A negative NLEV copies nothing here and is reported by contours below; cast directly, -1 would
  // ask for SIZE_MAX values.
  const std::vector<float> values =
      as_floats(levels, *nlev > 0 ? static_cast<std::size_t>(*nlev) : 0, entry);
  contours(drawing, nx, ny, cells.data(), nlev, values.data(), to_float(*x1), to_float(*y1),
           to_float(*x2), to_float(*y2), entry);
}

void appwrap_check_grid(int32_t which, const int32_t *nx, const int32_t *ny, int64_t z_rows,
                        int64_t z_columns, int32_t nlev, int64_t levels_size) {
  static const Entry names[] = {entries::draw_image, entries::draw_image_d, entries::draw_contours,
                                entries::draw_contours_d};
  // The table's order is the meaning of which, 0 to 3, and the mask keeps the index inside its
  // four entries.
  const Entry entry = names[which & 3];
  // Fortran stores Z column by column, so NX is also the step between columns. For Z(10, 5),
  // column 2 starts at element 11, but NX = 8 would look for it at element 9. A smaller NY only
  // leaves the last columns unread.
  if (*nx != z_rows || *ny > z_columns)
    report_and_exit(entry,
                    "NX = %d, NY = %d, but Z is %lld by %lld; NX must be Z's first extent and NY "
                    "at most its second",
                    static_cast<int>(*nx), static_cast<int>(*ny), static_cast<long long>(z_rows),
                    static_cast<long long>(z_columns));
  // Values 2 and 3 are the contour forms. A negative NLEV passes this test, and contours refuses
  // it when the drawing call is made.
  if (which >= 2 && nlev > levels_size)
    report_and_exit(entry, "NLEV is %d, but LEVELS has %lld elements", static_cast<int>(nlev),
                    static_cast<long long>(levels_size));
}
