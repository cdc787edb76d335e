// Labels, check boxes, sliders and progress bars, and the values of the
// last three.
#include "appwrap.h"

#include "application.h"
#include "handles.h"
#include "report.h"
#include "text.h"

#include <cstdlib>

using namespace appwrap;

fint FORTRAN_ENTRY(new_label)(const fint *window, const fint *rect, const char *text,
                              ftnlen text_len) {
  Control *parent = checked(window, entries::new_label, PARENT);
  char *converted = _stringF2C(text, text_len);
  Control *label = app_new_label(parent, rect_of(rect, entries::new_label), converted);
  // The copy from _stringF2C is this function's to free, and only after the toolkit call that
  // reads it.
  std::free(converted);
  return handle_made(label, entries::new_label);
}

// label_len comes last, after hook: the compiler passes the lengths of character arguments behind
// all the ordinary ones.
fint FORTRAN_ENTRY(new_check_box)(const fint *window, const fint *rect, const char *label,
                                  const void *hook, ftnlen label_len) {
  Control *parent = checked(window, entries::new_check_box, PARENT);
  char *text = _stringF2C(label, label_len);
  // A hook holding a wrong integer, such as 7, ends the process here, so text needs no release on
  // that path.
  MenuAction action = get_hook(hook, entries::new_check_box);
  Control *box = app_new_check_box(parent, rect_of(rect, entries::new_check_box), text, action);
  std::free(text);
  return handle_made(box, entries::new_check_box);
}

fint FORTRAN_ENTRY(new_slider)(const fint *window, const fint *rect, const fint *min,
                               const fint *max, const void *hook) {
  Control *parent = checked(window, entries::new_slider, PARENT);
  // Equal bounds pass, so 5 to 5 makes a slider. The check stands before get_hook: with IMIN 3,
  // IMAX 2 and a bad hook, the bounds are what gets reported.
  if (*min > *max)
    report_and_exit(entries::new_slider, "IMIN %d is above IMAX %d; give IMIN <= IMAX",
                    static_cast<int>(*min), static_cast<int>(*max));
  MenuAction action = get_hook(hook, entries::new_slider);
  return handle_made(app_new_slider(parent, rect_of(rect, entries::new_slider), *min, *max, action),
                     entries::new_slider);
}

fint FORTRAN_ENTRY(new_progress_bar)(const fint *window, const fint *rect) {
  Control *parent = checked(window, entries::new_progress_bar, PARENT);
  return handle_made(app_new_progress_bar(parent, rect_of(rect, entries::new_progress_bar)),
                     entries::new_progress_bar);
}

fint FORTRAN_ENTRY(get_control_value)(const fint *control) {
  return app_get_control_value(checked(control, entries::get_control_value, WITH_VALUE));
}

void FORTRAN_ENTRY(set_control_value)(const fint *control, const fint *value) {
  Control *c = checked(control, entries::set_control_value, WITH_VALUE);
  // Only a timer's value is checked here, by the rule new_timer uses: 0 ends the process under the
  // name set_control_value. Other kinds take the value as given, so 1234 goes through for a slider
  // of -5 to 5.
  if (app_kind_of(c) == APP_KIND_TIMER)
    check_interval(*value, entries::set_control_value); // a timer's value is its interval
  app_set_control_value(c, *value);
}

void FORTRAN_ENTRY(set_slider_live)(const fint *slider, const fint *flag) {
  // Any non-zero flag, 2 or -1 included, reaches the toolkit as true.
  app_set_slider_live(checked(slider, entries::set_slider_live, SLIDER), *flag != 0);
}
