// The web backend's table: headless's rows, which keep the records' state,
// with this backend's own over them where the page must hear of a change or
// the program waits for the page (loops, timers, dialogs).
#include "backend_choice.h"
#include "internal.h"

namespace apptk {
namespace {

// Made at start-up from HEADLESS_BACKEND, which is a constant table and so
// complete before any table is made at run time.
Backend web_table() {
  Backend b = HEADLESS_BACKEND;
  b.name = "web";
#define APPTK_WEB_ROW(row) b.row = &web::row;
  // the framework: application, windows, loops, changes, timers, dialogs
  APPTK_WEB_ROW(new_app)
  APPTK_WEB_ROW(backend_screen_scale)
  APPTK_WEB_ROW(backend_end_app)
  APPTK_WEB_ROW(new_window)
  APPTK_WEB_ROW(show_window)
  APPTK_WEB_ROW(hide_window)
  APPTK_WEB_ROW(layout_window)
  APPTK_WEB_ROW(destroy_window)
  APPTK_WEB_ROW(main_loop)
  APPTK_WEB_ROW(wait_event)
  APPTK_WEB_ROW(check_event)
  APPTK_WEB_ROW(backend_show_changes)
  APPTK_WEB_ROW(new_menu_bar)
  APPTK_WEB_ROW(new_menu)
  APPTK_WEB_ROW(new_menu_item)
  APPTK_WEB_ROW(add_menu_separator)
  APPTK_WEB_ROW(set_control_text)
  APPTK_WEB_ROW(enable_control)
  APPTK_WEB_ROW(set_control_area)
  APPTK_WEB_ROW(change_scroll_bar)
  APPTK_WEB_ROW(redraw_control)
  APPTK_WEB_ROW(backend_arm_timer)
  APPTK_WEB_ROW(backend_disarm_timer)
  APPTK_WEB_ROW(ask_ok)
  APPTK_WEB_ROW(ask_ok_cancel)
  APPTK_WEB_ROW(ask_yes_no)
  APPTK_WEB_ROW(ask_yes_no_cancel)
  APPTK_WEB_ROW(ask_string)
  // buttons, labels, text boxes, value controls, list boxes
  APPTK_WEB_ROW(new_text_box)
  APPTK_WEB_ROW(new_button)
  APPTK_WEB_ROW(new_label)
  APPTK_WEB_ROW(new_check_box)
  APPTK_WEB_ROW(new_slider)
  APPTK_WEB_ROW(new_progress_bar)
  APPTK_WEB_ROW(set_control_value)
  APPTK_WEB_ROW(set_slider_live)
  APPTK_WEB_ROW(new_list_box)
  // choices, radio buttons, number boxes, text views, tables, tab pages;
  // the form and file dialogs
  APPTK_WEB_ROW(new_choice)
  APPTK_WEB_ROW(add_choice_item)
  APPTK_WEB_ROW(set_choice_value)
  APPTK_WEB_ROW(new_radio_button)
  APPTK_WEB_ROW(show_radio)
  APPTK_WEB_ROW(new_number_box)
  APPTK_WEB_ROW(show_number)
  APPTK_WEB_ROW(new_text_view)
  APPTK_WEB_ROW(append_text)
  APPTK_WEB_ROW(set_text_view_text)
  APPTK_WEB_ROW(new_table)
  APPTK_WEB_ROW(backend_redraw_table)
  APPTK_WEB_ROW(new_tabs)
  APPTK_WEB_ROW(new_tab)
  APPTK_WEB_ROW(backend_set_tabs_value)
  APPTK_WEB_ROW(ask_form)
  APPTK_WEB_ROW(ask_file_open)
  APPTK_WEB_ROW(ask_file_save)
  // drawing areas (their pixels for a save are headless's)
  APPTK_WEB_ROW(new_drawing)
  APPTK_WEB_ROW(backend_redraw_drawing)
  APPTK_WEB_ROW(backend_show_readout)
#undef APPTK_WEB_ROW
  return b;
}

} // namespace

extern const Backend WEB_BACKEND = web_table();

} // namespace apptk
