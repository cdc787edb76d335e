// Every function a backend gives, one row each, grouped by the backend's file
// that defines it: A(result, name, (params), (args)) is the app_ operation of
// that name (app.h says what it does, the name here without its prefix),
// X(...) a function backend.h describes. Each backend defines every row in
// its own namespace (apptk::fltk, apptk::win32, ...) and lists them in its
// table (driver.cpp); the exported app_ operations call the chosen table's.
#ifndef APPTK_BACKEND_OPERATIONS_H
#define APPTK_BACKEND_OPERATIONS_H

// Expands one list of rows through two macros the user passes in, so the fields of struct Backend,
// the declarations and the exported functions keep the same signatures. For show_window, the table
// gets the field void (*show_window)(Control *window), and backend_dispatch.cpp makes
// app_show_window, which calls that field with (window). It passes an empty macro as X, so X rows
// export nothing. The parentheses around params and args keep their commas inside one macro
// argument; args must repeat the parameter names in order. Row order is also field order, which a
// table filled by position must follow. Comments between rows must be block comments, because the
// lines are spliced.
#define APPTK_BACKEND_OPERATIONS(A, X)                                                             \
  /* app.cpp (new_app: app_new_app calls it after choosing the backend) */                         \
  X(App *, new_app, (int argc, char **argv), (argc, argv))                                         \
  X(double, backend_screen_scale, (), ())                                                          \
  X(void, backend_end_app, (), ())                                                                 \
  /* window.cpp */                                                                                 \
  A(Control *, new_window, (App * app, Rect r, const char *title, long flags),                     \
    (app, r, title, flags))                                                                        \
  A(void, show_window, (Control * window), (window))                                               \
  X(void, hide_window, (Control * window), (window))                                               \
  X(bool, any_window_shown, (App * app), (app))                                                    \
  X(void, layout_window, (Control * window), (window))                                             \
  X(void, destroy_window, (Control * window), (window))                                            \
  /* loop.cpp */                                                                                   \
  A(void, main_loop, (App * app), (app))                                                           \
  A(int, wait_event, (App * app), (app))                                                           \
  A(int, check_event, (App * app), (app))                                                          \
  X(void, backend_show_changes, (), ())                                                            \
  /* menu.cpp */                                                                                   \
  A(Menu *, new_menu_bar, (Control * window), (window))                                            \
  A(Menu *, new_menu, (Menu * bar, const char *name), (bar, name))                                 \
  A(Menu *, new_menu_item, (Menu * menu, const char *name, int key, MenuAction action),            \
    (menu, name, key, action))                                                                     \
  A(void, add_menu_separator, (Menu * menu), (menu))                                               \
  /* changes.cpp */                                                                                \
  A(void, set_control_text, (Control * c, const char *text), (c, text))                            \
  A(void, enable_control, (Control * c, int enabled), (c, enabled))                                \
  A(void, set_control_action, (Control * c, MenuAction action), (c, action))                       \
  /* controls.cpp */                                                                               \
  A(char *, get_control_text, (Control * c), (c))                                                  \
  A(void, set_control_area, (Control * c, Rect r), (c, r))                                         \
  A(void, change_scroll_bar, (Control * bar, int pos, int max, int page), (bar, pos, max, page))   \
  A(void, redraw_control, (Control * c), (c))                                                      \
  /* text_box.cpp, button.cpp, label.cpp */                                                        \
  A(Control *, new_text_box, (Control * window, Rect r, const char *text), (window, r, text))      \
  A(Control *, new_button, (Control * window, Rect r, const char *label, MenuAction action),       \
    (window, r, label, action))                                                                    \
  A(Control *, new_label, (Control * window, Rect r, const char *text), (window, r, text))         \
  /* value_controls.cpp */                                                                         \
  A(Control *, new_check_box, (Control * window, Rect r, const char *label, MenuAction action),    \
    (window, r, label, action))                                                                    \
  A(Control *, new_slider, (Control * window, Rect r, int min, int max, MenuAction action),        \
    (window, r, min, max, action))                                                                 \
  A(Control *, new_progress_bar, (Control * window, Rect r), (window, r))                          \
  A(int, get_control_value, (Control * c), (c))                                                    \
  A(void, set_control_value, (Control * c, int value), (c, value))                                 \
  A(void, set_slider_live, (Control * slider, int live), (slider, live))                           \
  /* list_box.cpp */                                                                               \
  A(Control *, new_list_box, (Control * window, Rect r, char **items, MenuAction action),          \
    (window, r, items, action))                                                                    \
  /* dialogs.cpp */                                                                                \
  A(void, ask_ok, (App * app, const char *title, const char *message), (app, title, message))      \
  A(int, ask_ok_cancel, (App * app, const char *title, const char *message),                       \
    (app, title, message))                                                                         \
  A(int, ask_yes_no, (App * app, const char *title, const char *message), (app, title, message))   \
  A(int, ask_yes_no_cancel, (App * app, const char *title, const char *message),                   \
    (app, title, message))                                                                         \
  A(char *, ask_string, (App * app, const char *title, const char *question, const char *deflt),   \
    (app, title, question, deflt))                                                                 \
  A(char *, ask_file_open,                                                                         \
    (App * app, const char *title, const char *question, const char *deflt),                       \
    (app, title, question, deflt))                                                                 \
  A(char *, ask_file_save,                                                                         \
    (App * app, const char *title, const char *question, const char *deflt),                       \
    (app, title, question, deflt))                                                                 \
  /* form_dialog.cpp */                                                                            \
  A(char *, ask_form, (App * app, const char *title, const AppField *fields, int nfields),         \
    (app, title, fields, nfields))                                                                 \
  /* choice.cpp */                                                                                 \
  A(Control *, new_choice, (Control * window, Rect r, MenuAction action), (window, r, action))     \
  A(void, add_choice_item, (Control * choice, const char *text), (choice, text))                   \
  X(int, choice_value, (Control * choice), (choice))                                               \
  X(void, set_choice_value, (Control * choice, int line), (choice, line))                          \
  X(const char *, choice_text, (Control * choice), (choice))                                       \
  /* radio_button.cpp */                                                                           \
  A(Control *, new_radio_button,                                                                   \
    (Control * window, Rect r, const char *label, Control *group, MenuAction action),              \
    (window, r, label, group, action))                                                             \
  X(bool, radio_shows_on, (Control * radio), (radio))                                              \
  X(void, show_radio, (Control * radio, bool on), (radio, on))                                     \
  /* number_box.cpp */                                                                             \
  A(Control *, new_number_box,                                                                     \
    (Control * window, Rect r, float value, float min, float max, MenuAction action),              \
    (window, r, value, min, max, action))                                                          \
  X(void, show_number, (Control * box), (box))                                                     \
  /* text_view.cpp */                                                                              \
  A(Control *, new_text_view, (Control * window, Rect r), (window, r))                             \
  A(void, append_text, (Control * view, const char *line), (view, line))                           \
  X(const char *, text_view_text, (Control * view), (view))                                        \
  X(void, set_text_view_text, (Control * view, const char *text), (view, text))                    \
  /* table.cpp */                                                                                  \
  A(Control *, new_table, (Control * parent, Rect r, int rows, int columns, MenuAction action),    \
    (parent, r, rows, columns, action))                                                            \
  X(void, backend_redraw_table, (Control * table), (table))                                        \
  /* tabs.cpp */                                                                                   \
  A(Control *, new_tabs, (Control * parent, Rect r), (parent, r))                                  \
  A(Control *, new_tab, (Control * tabs, const char *label), (tabs, label))                        \
  X(int, backend_tabs_value, (Control * tabs), (tabs))                                             \
  X(void, backend_set_tabs_value, (Control * tabs, int index), (tabs, index))                      \
  /* timers.cpp */                                                                                 \
  X(void, backend_arm_timer, (Control * timer, int delay_ms), (timer, delay_ms))                   \
  X(void, backend_disarm_timer, (Control * timer), (timer))                                        \
  /* fonts.cpp */                                                                                  \
  X(int, backend_font_height, (const AppFont *f), (f))                                             \
  X(int, backend_text_width, (const AppFont *f, const char *text, int len), (f, text, len))        \
  /* drawing.cpp */                                                                                \
  A(Control *, new_drawing, (Control * window, Rect r, MenuAction action), (window, r, action))    \
  X(void, backend_redraw_drawing, (Control * drawing), (drawing))                                  \
  X(void, backend_show_readout, (Control * drawing), (drawing))                                    \
  X(bool, backend_render_rgb,                                                                      \
    (Control * drawing, const DrawingState &s, std::vector<unsigned char> &rgb),                   \
    (drawing, s, rgb))

#endif
