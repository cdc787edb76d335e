// What a backend gives the common part: every function below, and every
// app_ operation of app.h that common/ does not define, grouped by the
// backend's files (each backend has the same file names). The common part
// owns the records; a backend owns the widgets that hang off them.
// Backends are chosen at run time: each gives a table of its functions
// (struct Backend, rows from backend_operations.h), and the functions below
// call the chosen table's.
#ifndef APPTK_BACKEND_H
#define APPTK_BACKEND_H

#include "backend_operations.h"
#include "display_list.h"
#include "records.h"

#include <cstdio>
#include <string>
#include <vector>

namespace apptk {

// The PDF writer of a backend that writes PDF: the list drawn as a PDF into
// out, at the area's size in points (false with why when that failed).
using PdfWriter = bool (*)(Control *drawing, const DrawingState &s, std::FILE *out,
                           std::string &why);

// A backend's table: its name (as APPWRAP_DISPLAY gives it), the font
// family names an SVG file asks for (the nearest to what it shows), its PDF
// writer (null where it writes none) and one pointer a row.
struct Backend {
  const char *name;
  const char *svg_fonts;
  PdfWriter pdf_writer;
#define APPTK_BACKEND_FIELD(result, name, params, args) result(*name) params;
  APPTK_BACKEND_OPERATIONS(APPTK_BACKEND_FIELD, APPTK_BACKEND_FIELD)
#undef APPTK_BACKEND_FIELD
};

// The table chosen by app_new_app (backend_choice.h); the native one
// before that.
const Backend &backend();

// Declares every row in the namespace a backend's internal.h opens.
#define APPTK_DECLARE_BACKEND_OPERATION(result, name, params, args) result name params;
#define APPTK_DECLARE_BACKEND_OPERATIONS()                                                         \
  APPTK_BACKEND_OPERATIONS(APPTK_DECLARE_BACKEND_OPERATION, APPTK_DECLARE_BACKEND_OPERATION)

// app.cpp: app_new_app (opens the display or registers the window classes,
// then makes the App record and its font with new_app_record).
// The screen's scale: its DPI over 96 (Xft.dpi on X, the monitor's on Windows).
inline double backend_screen_scale() {
  return backend().backend_screen_scale();
}
// Called by app_del_app after the application's windows are gone: what the
// backend started for the application ends here.
inline void backend_end_app() {
  return backend().backend_end_app();
}
// app_del_app, app_close_window and app_has_ended are common
// (application.cpp), and so are the operations of records.cpp, timers.cpp,
// changes.cpp, list_area.cpp, fonts.cpp and drawing_operations.cpp.

// window.cpp: app_new_window (through new_window_record), app_show_window.
// Hides the window; the common part then makes its records dead.
inline void hide_window(Control *window) {
  return backend().hide_window(window);
}
// True while one of the application's windows is shown.
inline bool any_window_shown(App *app) {
  return backend().any_window_shown(app);
}
// Places the window's children and sizes it for its client area; the
// records in its rows and columns where place_containers puts them.
inline void layout_window(Control *window) {
  return backend().layout_window(window);
}
// Deletes the window's widgets, its children's with them, and cuts them
// from the records; where an action is running, deletion of widgets the
// event may still touch waits until the event has been handled.
inline void destroy_window(Control *window) {
  return backend().destroy_window(window);
}

// loop.cpp: app_main_loop, app_wait_event and app_check_event, each after
// the common guard (loop_can_run), releasing closed windows after every
// event handled (release_closed_windows).
// Draws every pending redraw now, without handling events; each operation
// that changes what a control shows calls show_change (show_changes.h),
// which calls this a few times a frame at most.
inline void backend_show_changes() {
  return backend().backend_show_changes();
}

// menu.cpp: app_new_menu_bar after the common opening (menu_bar_record),
// app_new_menu and app_new_menu_item (through new_record),
// app_add_menu_separator.

// changes.cpp: app_set_control_text after the common opening
// (text_changes), app_enable_control, app_set_control_action.

// controls.cpp: app_get_control_text, app_set_control_area,
// app_change_scroll_bar (after scroll_bar_update), app_redraw_control.
// text_box.cpp, button.cpp, label.cpp: app_new_text_box, app_new_button,
// app_new_label (through new_window_control).
// value_controls.cpp: app_new_check_box, app_new_slider,
// app_new_progress_bar, app_get_control_value, app_set_control_value.
// list_box.cpp: app_new_list_box (new_list_box_records with the widgets).
// dialogs.cpp: app_ask_ok, app_ask_ok_cancel, app_ask_yes_no,
// app_ask_yes_no_cancel, app_ask_string, app_ask_file_open,
// app_ask_file_save.
// form_dialog.cpp: app_ask_form (its fields' values checked by
// form_values.h); the file dialogs take their filters from file_types.h.

// choice.cpp: app_new_choice, app_add_choice_item.
// The chosen line from 0, -1 while there is none; choosing one (in range).
inline int choice_value(Control *choice) {
  return backend().choice_value(choice);
}
inline void set_choice_value(Control *choice, int line) {
  return backend().set_choice_value(choice, line);
}
// The chosen line's text, "" while there is none: the widget's, valid
// until the choice changes.
inline const char *choice_text(Control *choice) {
  return backend().choice_text(choice);
}
// radio_button.cpp: app_new_radio_button (group from radio_groups.h).
inline bool radio_shows_on(Control *radio) {
  return backend().radio_shows_on(radio);
}
inline void show_radio(Control *radio, bool on) {
  return backend().show_radio(radio, on);
}
// number_box.cpp: app_new_number_box (its state from number_box.h).
// Shows the state's value in the field, unmarked.
inline void show_number(Control *box) {
  return backend().show_number(box);
}
// text_view.cpp: app_new_text_view, app_append_text.
// All its text, lines joined by '\n': the record's copy (its text), valid
// until the view changes.
inline const char *text_view_text(Control *view) {
  return backend().text_view_text(view);
}
inline void set_text_view_text(Control *view, const char *text) {
  return backend().set_text_view_text(view, text);
}
// value_controls.cpp: app_set_slider_live too.
// Tables and tab pages. table.cpp: app_new_table (through new_table_record,
// tables.h). Draws the cells in view again, soon, and ends an edit open in
// a column that is no longer editable.
inline void backend_redraw_table(Control *table) {
  return backend().backend_redraw_table(table);
}
// tabs.cpp: app_new_tabs and app_new_tab (through new_window_control and
// new_record). The page shown, from 0 (-1 while there is none), and
// showing page index (clamped), as app_get/set_control_value give them.
inline int backend_tabs_value(Control *tabs) {
  return backend().backend_tabs_value(tabs);
}
inline void backend_set_tabs_value(Control *tabs, int index) {
  return backend().backend_set_tabs_value(tabs, index);
}

// timers.cpp: the wake-ups behind timers (the rest is common, timers.h).
// Calls timer_due(timer) once, from inside the loops, after delay_ms.
inline void backend_arm_timer(Control *timer, int delay_ms) {
  return backend().backend_arm_timer(timer, delay_ms);
}
// Cancels the pending wake-up.
inline void backend_disarm_timer(Control *timer) {
  return backend().backend_disarm_timer(timer);
}

// fonts.cpp: app_font_height and app_font_width come from the table; these
// measure what it does not hold, in pixels.
inline int backend_font_height(const AppFont *f) {
  return backend().backend_font_height(f);
}
inline int backend_text_width(const AppFont *f, const char *text, int len) {
  return backend().backend_text_width(f, text, len);
}

// drawing.cpp: app_new_drawing (through new_drawing_record);
// drawing_render.cpp draws a display list for the two below.
// The font family names an SVG file asks for, the nearest to the screen's.
inline const char *backend_svg_fonts() {
  return backend().svg_fonts;
}
// Draws the area again from its display list, soon.
inline void backend_redraw_drawing(Control *drawing) {
  return backend().backend_redraw_drawing(drawing);
}
// Shows the area's readout (drawing_readout, view_input.h) as it is now,
// in a corner over the picture, without painting the picture again.
inline void backend_show_readout(Control *drawing) {
  return backend().backend_show_readout(drawing);
}
// The area's picture, width * height * 3 bytes of RGB rows, top row first,
// as the screen shows it; false when it could not be made.
inline bool backend_render_rgb(Control *drawing, const DrawingState &s,
                               std::vector<unsigned char> &rgb) {
  return backend().backend_render_rgb(drawing, s, rgb);
}
// The backend's PDF writer, null where it writes none.
inline PdfWriter backend_pdf_writer() {
  return backend().pdf_writer;
}

} // namespace apptk

#endif
