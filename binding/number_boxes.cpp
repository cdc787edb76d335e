// Number boxes, and the REAL value of a number box or slider, in REAL and
// in DOUBLE PRECISION (kept as REAL: the toolkit holds floats).
#include "appwrap.h"

#include "application.h"
#include "handles.h"
#include "report.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

using namespace appwrap;

namespace {

void need_number(double v, const char *what, Entry entry) {
  if (!std::isfinite(v))
    report_and_exit(entry, "%s is not a finite number; give one", what);
}

// A DOUBLE PRECISION value as the REAL the toolkit keeps (beyond REAL's
// range: its largest).
float to_real(double v) {
  return static_cast<float>(
      std::clamp(v, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

} // namespace

fint FORTRAN_ENTRY(new_number_box)(const fint *window, const fint *rect, const float *value,
                                   const float *vmin, const float *vmax, const void *hook) {
  const Entry entry = entries::new_number_box;
  Control *parent = checked(window, entry, PARENT);
  need_number(*value, "VALUE", entry);
  need_number(*vmin, "VMIN", entry);
  need_number(*vmax, "VMAX", entry);
  if (*vmin > *vmax)
    report_and_exit(entry, "VMIN %g is above VMAX %g; give VMIN <= VMAX",
                    static_cast<double>(*vmin), static_cast<double>(*vmax));
  MenuAction action = get_hook(hook, entry);
  return handle_made(app_new_number_box(parent, rect_of(rect, entry), *value, *vmin, *vmax, action),
                     entry);
}

void FORTRAN_ENTRY(get_control_real)(const fint *control, float *value) {
  *value = app_get_control_real(checked(control, entries::get_control_real, WITH_REAL));
}

void FORTRAN_ENTRY(set_control_real)(const fint *control, const float *value) {
  Control *c = checked(control, entries::set_control_real, WITH_REAL);
  need_number(*value, "VALUE", entries::set_control_real);
  app_set_control_real(c, *value);
}

void FORTRAN_ENTRY(get_control_real_d)(const fint *control, double *value) {
  *value = app_get_control_real(checked(control, entries::get_control_real_d, WITH_REAL));
}

void FORTRAN_ENTRY(set_control_real_d)(const fint *control, const double *value) {
  Control *c = checked(control, entries::set_control_real_d, WITH_REAL);
  need_number(*value, "VALUE", entries::set_control_real_d);
  app_set_control_real(c, to_real(*value));
}
