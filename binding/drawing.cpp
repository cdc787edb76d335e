// Drawing areas: one toolkit call each. REAL arguments are Fortran default
// REALs (float); the toolkit copies the arrays of a polyline or markers.
// A command the toolkit could not keep for want of memory ends the program,
// as the other entry points do; a refused scale or a failed save is one
// line on standard error and the program goes on.
#include "appwrap.h"

#include "application.h"
#include "drawing.h"
#include "handles.h"
#include "report.h"
#include "text.h"

#include <cstdlib>

using namespace appwrap;

namespace appwrap {

Control *drawing_of(const fint *handle, Entry entry) {
  return checked(handle, entry, DRAWING);
}

// Sorts a result three ways: success returns silently, a missing scale is reported and the program
// goes on, and the rest ends it. A caller that has a milder or more exact response to some other
// code must deal with it before calling this, or it lands in the default case.
void check(int result, Entry entry) {
  switch (result) {
  case APP_DRAW_OK:
    return;
  case APP_DRAW_NO_MEMORY:
    // No return or break follows, because report_and_exit does not come back; the same holds for
    // the other cases that end the program.
    report_and_exit(entry, "out of memory: the drawing cannot keep this command");
  case APP_DRAW_NO_SCALE:
    report(entry, "no scale set: call SET_DRAWING_SCALE first; nothing drawn");
    return;
  case APP_DRAW_BAD_LOG_SCALE:
    report_and_exit(entry, "a scale end is 0 or below on a log axis (SET_LOG_SCALE): give ends "
                           "above 0, or make the axis linear first");
  default:
    report_and_exit(entry, "the toolkit answered %d", result);
  }
}

} // namespace appwrap

fint FORTRAN_ENTRY(new_drawing)(const fint *window, const fint *rect, const void *hook) {
  // Parent, hook and rectangle are all examined before the toolkit is asked for anything, so a bad
  // argument never leaves a half-made area behind.
  Control *parent = checked(window, entries::new_drawing, PARENT);
  MenuAction action = get_hook(hook, entries::new_drawing);
  const Rect r = rect_of(rect, entries::new_drawing);
  // Each side is held to the limit by itself: an area one pixel wide is still refused if it is too
  // high.
  if (r.width > APP_DRAWING_MAX_SIDE || r.height > APP_DRAWING_MAX_SIDE)
    report_and_exit(entries::new_drawing,
                    "the area of %d by %d pixels is larger than a drawing area can be (%d by %d)",
                    static_cast<int>(r.width), static_cast<int>(r.height), APP_DRAWING_MAX_SIDE,
                    APP_DRAWING_MAX_SIDE);
  return handle_made(app_new_drawing(parent, r, action), entries::new_drawing);
}

// Shared by the REAL and DOUBLE PRECISION forms. REAL ends widen to double without change, so both
// reach the same toolkit call.
void appwrap::set_scale(Entry entry, const fint *drawing, double xmin, double xmax, double ymin,
                        double ymax, int digits) {
  const int result = app_set_drawing_scale_d(drawing_of(drawing, entry), xmin, xmax, ymin, ymax);
  // Caught here because check would end the program on this code, whereas a refused scale only
  // costs a line. Each %.*g takes its precision from the argument before the value, hence digits
  // four times.
  if (result == APP_DRAW_BAD_SCALE)
    report(entry,
           "XMIN..XMAX = %.*g..%.*g, YMIN..YMAX = %.*g..%.*g: each pair must differ and be finite; "
           "the previous scale is kept",
           digits, xmin, digits, xmax, digits, ymin, digits, ymax);
  else
    check(result, entry);
}

void FORTRAN_ENTRY(set_drawing_scale)(const fint *drawing, const float *xmin, const float *xmax,
                                      const float *ymin, const float *ymax) {
  // Six digits show a REAL as it was written: 0.1 widened to double is about 0.100000001, and
  // prints as 0.1.
  set_scale(entries::set_drawing_scale, drawing, *xmin, *xmax, *ymin, *ymax, 6);
}

void FORTRAN_ENTRY(set_drawing_color)(const fint *drawing, const fint *red, const fint *green,
                                      const fint *blue) {
  const Entry entry = entries::set_drawing_color;
  // The colour parts go on as given; the toolkit's answer alone decides whether they are accepted.
  check(app_set_drawing_color(drawing_of(drawing, entry), *red, *green, *blue), entry);
}

void FORTRAN_ENTRY(set_line_width)(const fint *drawing, const fint *width) {
  const Entry entry = entries::set_line_width;
  check(app_set_line_width(drawing_of(drawing, entry), *width), entry);
}

void FORTRAN_ENTRY(set_line_style)(const fint *drawing, const fint *style) {
  const Entry entry = entries::set_line_style;
  const int result = app_set_line_style(drawing_of(drawing, entry), *style);
  // A bad style is kept away from check, whose default case would give only a number, so that the
  // message can name the argument and its legal values. set_marker and set_text_size do the same.
  if (result != APP_DRAW_BAD_VALUE)
    return check(result, entry);
  report_and_exit(entry, "ISTYLE = %d: 0 solid, 1 dashed, 2 dotted or 3 dash-dot", *style);
}

void FORTRAN_ENTRY(set_marker)(const fint *drawing, const fint *shape, const fint *size) {
  const Entry entry = entries::set_marker;
  const int result = app_set_marker(drawing_of(drawing, entry), *shape, *size);
  // One code covers both arguments, so the message below prints shape and size together with both
  // ranges.
  if (result != APP_DRAW_BAD_VALUE)
    return check(result, entry);
  report_and_exit(entry,
                  "ISHAPE = %d, ISIZE = %d: shapes are 0 to 5 (square, circle, triangle, plus, "
                  "cross, diamond), sizes 1 to %d pixels",
                  *shape, *size, APP_MAX_MARKER_SIZE);
}

void FORTRAN_ENTRY(set_text_size)(const fint *drawing, const fint *size) {
  const Entry entry = entries::set_text_size;
  const int result = app_set_text_size(drawing_of(drawing, entry), *size);
  if (result != APP_DRAW_BAD_VALUE)
    return check(result, entry);
  report_and_exit(entry, "ISIZE = %d: text sizes are 1 to %d pixels", *size, APP_MAX_TEXT_SIZE);
}

void FORTRAN_ENTRY(draw_line)(const fint *drawing, const float *x1, const float *y1,
                              const float *x2, const float *y2) {
  const Entry entry = entries::draw_line;
  check(app_draw_line(drawing_of(drawing, entry), *x1, *y1, *x2, *y2), entry);
}

void FORTRAN_ENTRY(draw_polyline)(const fint *drawing, const fint *n, const float *x,
                                  const float *y) {
  const Entry entry = entries::draw_polyline;
  // The handle is checked before the count, so a wrong one is reported even when there is nothing
  // to draw.
  Control *d = drawing_of(drawing, entry);
  if (*n < 2) // nothing to draw: the arrays may not even exist
    return;
  check(app_draw_polyline(d, *n, x, y), entry);
}

void FORTRAN_ENTRY(draw_markers)(const fint *drawing, const fint *n, const float *x,
                                 const float *y) {
  const Entry entry = entries::draw_markers;
  Control *d = drawing_of(drawing, entry);
  // A single marker is worth drawing, unlike a polyline of one point. Zero and negative counts
  // return before the arrays are touched.
  if (*n < 1)
    return;
  check(app_draw_markers(d, *n, x, y), entry);
}

void FORTRAN_ENTRY(draw_box)(const fint *drawing, const float *x1, const float *y1, const float *x2,
                             const float *y2, const fint *fill) {
  const Entry entry = entries::draw_box;
  check(app_draw_box(drawing_of(drawing, entry), *x1, *y1, *x2, *y2, *fill), entry);
}

void FORTRAN_ENTRY(draw_text)(const fint *drawing, const float *x, const float *y, const char *text,
                              ftnlen text_len) {
  const Entry entry = entries::draw_text;
  Control *d = drawing_of(drawing, entry);
  char *converted = _stringF2C(text, text_len);
  const int result = app_draw_text(d, *x, *y, converted);
  // Released before check, which may end the program. Whatever the toolkit keeps of the text must
  // therefore be its own copy.
  std::free(converted);
  check(result, entry);
}

void FORTRAN_ENTRY(draw_axes)(const fint *drawing, const char *xlabel, const char *ylabel,
                              ftnlen xlabel_len, ftnlen ylabel_len) {
  const Entry entry = entries::draw_axes;
  Control *d = drawing_of(drawing, entry);
  char *x = _stringF2C(xlabel, xlabel_len);
  char *y = _stringF2C(ylabel, ylabel_len);
  // The result is held while both label copies are freed, and only then judged.
  const int result = app_draw_axes(d, x, y);
  std::free(x);
  std::free(y);
  check(result, entry);
}

void FORTRAN_ENTRY(clear_drawing)(const fint *drawing) {
  const Entry entry = entries::clear_drawing;
  check(app_clear_drawing(drawing_of(drawing, entry)), entry);
}

void FORTRAN_ENTRY(get_drawing_point)(const fint *drawing, float *x, float *y) {
  const Entry entry = entries::get_drawing_point;
  // The toolkit writes straight into the caller's X and Y. Having no click yet is an ordinary
  // answer, and must be filtered out below because check would end the program on it.
  const int result = app_get_drawing_point(drawing_of(drawing, entry), x, y);
  if (result != APP_DRAW_NO_CLICK) // before any click X and Y stay as they were
    check(result, entry);
}

fint FORTRAN_ENTRY(save_drawing)(const fint *drawing, const char *file, ftnlen file_len) {
  const Entry entry = entries::save_drawing;
  Control *d = drawing_of(drawing, entry);
  char *path = _stringF2C(file, file_len);
  // Starts empty, so the report has a valid string to print even if the toolkit writes no reason.
  char why[512] = "";
  const int result = app_save_drawing(d, path, why, sizeof why);
  std::free(path);
  // The result does not go through check: every failure, whatever its code, becomes one reported
  // line and a return of 1, so the caller can try another file.
  if (result == APP_DRAW_OK)
    return 0;
  report(entry, "%s", why);
  return 1;
}
