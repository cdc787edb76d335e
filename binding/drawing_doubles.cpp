// Drawing in DOUBLE PRECISION: the values copied into floats (binding/doubles.h)
// and drawn by the toolkit operations of the REAL forms. The scale's ends
// go through as doubles; the points are floats about an origin, so a
// narrow scale far from 0 keeps its places.
#include "appwrap.h"

#include "doubles.h"
#include "drawing.h"

using namespace appwrap;

namespace {

using DrawAt = int (*)(Control *, double, double, int, const float *, const float *);

void draw_points(Entry entry, DrawAt draw, const fint *drawing, const fint *n, const double *x,
                 const double *y, int least) {
  Control *d = drawing_of(drawing, entry);
  if (*n < least) // nothing to draw: the arrays may not even exist
    return;
  const double x0 = origin_of(x, *n), y0 = origin_of(y, *n);
  const Floats dx = floats_less(entry, x, *n, x0), dy = floats_less(entry, y, *n, y0);
  check(draw(d, x0, y0, *n, dx.get(), dy.get()), entry);
}

} // namespace

void FORTRAN_ENTRY(set_drawing_scale_d)(const fint *drawing, const double *xmin, const double *xmax,
                                        const double *ymin, const double *ymax) {
  set_scale(entries::set_drawing_scale_d, drawing, *xmin, *xmax, *ymin, *ymax, 17);
}

void FORTRAN_ENTRY(draw_polyline_d)(const fint *drawing, const fint *n, const double *x,
                                    const double *y) {
  draw_points(entries::draw_polyline_d, app_draw_polyline_at, drawing, n, x, y, 2);
}

void FORTRAN_ENTRY(draw_markers_d)(const fint *drawing, const fint *n, const double *x,
                                   const double *y) {
  draw_points(entries::draw_markers_d, app_draw_markers_at, drawing, n, x, y, 1);
}
