// Labels, check boxes, sliders and progress bars, and the values of the
// last three.
#include "appwrap.h"

#include "application.h"
#include "report.h"
#include "text.h"

#include <cstdlib>

using namespace appwrap;

fint FORTRAN_ENTRY(new_label)(const fint *window, const fint *rect, const char *text,
                              ftnlen text_len) {
  char *converted = _stringF2C(text, text_len);
  Control *label = app_new_label(record_of<Control>(*window), rect_of(rect), converted);
  std::free(converted);
  return handle_of(label);
}

fint FORTRAN_ENTRY(new_check_box)(const fint *window, const fint *rect, const char *label,
                                  const void *hook, ftnlen label_len) {
  char *text = _stringF2C(label, label_len);
  MenuAction action = get_hook(hook, "new_check_box");
  Control *box = app_new_check_box(record_of<Control>(*window), rect_of(rect), text, action);
  std::free(text);
  return handle_of(box);
}

fint FORTRAN_ENTRY(new_slider)(const fint *window, const fint *rect, const fint *min,
                               const fint *max, const void *hook) {
  if (*min > *max)
    report_and_exit("new_slider", "IMIN %d is above IMAX %d; give IMIN <= IMAX",
                    static_cast<int>(*min), static_cast<int>(*max));
  MenuAction action = get_hook(hook, "new_slider");
  return handle_of(app_new_slider(record_of<Control>(*window), rect_of(rect), *min, *max, action));
}

fint FORTRAN_ENTRY(new_progress_bar)(const fint *window, const fint *rect) {
  return handle_of(app_new_progress_bar(record_of<Control>(*window), rect_of(rect)));
}

fint FORTRAN_ENTRY(get_control_value)(const fint *control) {
  return app_get_control_value(record_of<Control>(*control));
}

void FORTRAN_ENTRY(set_control_value)(const fint *control, const fint *value) {
  app_set_control_value(record_of<Control>(*control), *value);
}
