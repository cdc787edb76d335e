// Zoom and pan of drawing areas: one toolkit call each. The view comes back
// through REAL arguments (no REAL function: -ff2c returns those as double).
#include "appwrap.h"

#include "handles.h"
#include "report.h"

using namespace appwrap;

void FORTRAN_ENTRY(set_drawing_zoom)(const fint *drawing, const fint *flag) {
  const Entry entry = entries::set_drawing_zoom;
  const int result = app_set_drawing_zoom(checked(drawing, entry, DRAWING), *flag);
  if (result == APP_DRAW_BAD_VALUE)
    report_and_exit(entry, "IFLAG = %d: 1 turns zoom and pan on, 0 off", *flag);
  if (result != APP_DRAW_OK)
    report_and_exit(entry, "the toolkit answered %d", result);
}

void FORTRAN_ENTRY(get_drawing_view)(const fint *drawing, float *xmin, float *xmax, float *ymin,
                                     float *ymax) {
  const Entry entry = entries::get_drawing_view;
  const int result = app_get_drawing_view(checked(drawing, entry, DRAWING), xmin, xmax, ymin, ymax);
  if (result == APP_DRAW_NO_SCALE)
    report_and_exit(entry, "no scale set: call SET_DRAWING_SCALE first");
  if (result != APP_DRAW_OK)
    report_and_exit(entry, "the toolkit answered %d", result);
}
