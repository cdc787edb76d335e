/* appwrap.h: the binding's entry points, as Fortran code calls them,
 * declared for C and C++ callers.
 *
 * Every visible argument is passed by reference; then comes one hidden
 * length (by value) per text argument, in the order of the text arguments.
 * Texts are blank-padded fields, not NUL-terminated. A handle is a toolkit
 * record's address as a 32-bit integer; one that is not a live record of
 * the kind an entry point takes ends the program with one line on standard
 * error and exit status 1. A hook is the address of an integer
 * 0 (record the handle for wait_event), of an integer -1 (no action), or of
 * a procedure that the toolkit calls with the handle by value.
 *
 * Each entry point has two link names with one implementation behind them:
 * - name__ with 32-bit lengths, as f2c and gfortran -ff2c call it;
 * - name_ with size_t lengths, as gfortran calls it by default. A length
 *   above 2^31 - 1 is reported on standard error (exit status 1). */
#ifndef APPWRAP_H
#define APPWRAP_H

#include <stddef.h>
#include <stdint.h>

#define APPWRAP_ENTRY(name) name##__         /* f2c, gfortran -ff2c */
#define APPWRAP_GFORTRAN_ENTRY(name) name##_ /* gfortran */
/* An array z(nx, ny) in the list below: to C a plain array. */
#define APPWRAP_GRID

/* A Fortran LOGICAL result: -1 true, 0 false. */
typedef int32_t appwrap_logical;

/* Every entry point, once: E(result, name, (parameters), (argument names)),
 * with L the type of a hidden length. The spelling says the Fortran side,
 * and a test reads it (tests/binding/table) to check appwrap.inc, the
 * module, the README's rows and the library's symbols against it:
 * - result: void for a subroutine, int32_t for an INTEGER function,
 *   appwrap_logical for a LOGICAL one; a first parameter char *result
 *   with its L result_len makes a CHARACTER*(*) function instead;
 * - const int32_t *a: an INTEGER read; const int32_t rect[4]: four of them;
 *   const float *a: a REAL read; const float x[]: an array of REALs of at
 *   least n elements; const float z[APPWRAP_GRID]: an array z(nx, ny);
 *   float *a: a REAL the entry point sets; double in their place: DOUBLE
 *   PRECISION (the _d entry points);
 * - const char *a: a text read; char *a: a text the entry point writes;
 * - const void *hook: a hook; const void *a otherwise: any variable;
 * - L a_len: the hidden length of text a, lengths last, in text order.
 *
 * Adding an entry point (say new_thing) touches:
 * 1. its line here, which gives it both link names and the constant
 *    entries::new_thing that its reports name it by;
 * 2. its implementation, FORTRAN_ENTRY(new_thing), in the binding;
 * 3. in appwrap.inc, a function's type and EXTERNAL (a subroutine: its
 *    name in a comment);
 * 4. in module/appwrap.f90, its name in the public list, its interface
 *    c_new_thing bound to new_thing_, and the module procedure (a generic
 *    of _hook and _code specifics where it takes a hook);
 * 5. its row in the README's entry-point tables;
 * 6. its tests. The table test fails until 3-5 agree with the line here. */
#define APPWRAP_ENTRY_POINTS(E, L)                                                                 \
  /* Application and events. wait_event: 0 once the application has ended,                         \
   * the recorded handle after a recording activation, else 1. */                                  \
  E(void, new_app, (void), ())                                                                     \
  E(void, del_app, (void), ())                                                                     \
  E(void, main_loop, (void), ())                                                                   \
  E(int32_t, wait_event, (void), ())                                                               \
  /* A procedure hook's handle: the address of its dummy argument. */                              \
  E(int32_t, handle_of, (const void *object), (object))                                            \
  /* Windows, menus, text boxes and buttons; rect is x, y, width, height.                          \
   * A menu item's shortcut is its key field's first byte; a blank one,                            \
   * or a key of length 0, gives none. */                                                          \
  E(int32_t, new_window,                                                                           \
    (const int32_t rect[4], const char *title, const int32_t *style, L title_len),                 \
    (rect, title, style, title_len))                                                               \
  E(void, show_window, (const int32_t *window), (window))                                          \
  E(int32_t, new_menu_bar, (const int32_t *window), (window))                                      \
  E(int32_t, new_menu, (const int32_t *bar, const char *name, L name_len), (bar, name, name_len))  \
  E(int32_t, new_menu_item,                                                                        \
    (const int32_t *menu, const char *name, const char *key, const void *hook, L name_len,         \
     L key_len),                                                                                   \
    (menu, name, key, hook, name_len, key_len))                                                    \
  E(int32_t, new_text_box,                                                                         \
    (const int32_t *window, const int32_t rect[4], const char *text, L text_len),                  \
    (window, rect, text, text_len))                                                                \
  /* CHARACTER*(*) function: fills all result_len bytes of result. */                              \
  E(void, get_control_text, (char *result, L result_len, const int32_t *control),                  \
    (result, result_len, control))                                                                 \
  E(int32_t, new_button,                                                                           \
    (const int32_t *window, const int32_t rect[4], const char *label, const void *hook,            \
     L label_len),                                                                                 \
    (window, rect, label, hook, label_len))                                                        \
  /* Dialogs. The question dialogs return the toolkit's answer code cut to                         \
   * 16 bits with its sign; the text dialogs return -1 when cancelled                              \
   * (answer untouched), 0 when answered (answer blank-padded or cut). */                          \
  E(void, ask_oke, (const char *title, const char *message, L title_len, L message_len),           \
    (title, message, title_len, message_len))                                                      \
  E(int32_t, ask_oke_cancel, (const char *title, const char *message, L title_len, L message_len), \
    (title, message, title_len, message_len))                                                      \
  E(int32_t, ask_yes_no, (const char *title, const char *message, L title_len, L message_len),     \
    (title, message, title_len, message_len))                                                      \
  E(int32_t, ask_yes_no_cancel,                                                                    \
    (const char *title, const char *message, L title_len, L message_len),                          \
    (title, message, title_len, message_len))                                                      \
  E(appwrap_logical, ask_string,                                                                   \
    (const char *title, const char *question, const char *deflt, char *answer, L title_len,        \
     L question_len, L deflt_len, L answer_len),                                                   \
    (title, question, deflt, answer, title_len, question_len, deflt_len, answer_len))              \
  E(appwrap_logical, ask_file_open,                                                                \
    (const char *title, const char *question, const char *deflt, char *answer, L title_len,        \
     L question_len, L deflt_len, L answer_len),                                                   \
    (title, question, deflt, answer, title_len, question_len, deflt_len, answer_len))              \
  E(appwrap_logical, ask_file_save,                                                                \
    (const char *title, const char *question, const char *deflt, char *answer, L title_len,        \
     L question_len, L deflt_len, L answer_len),                                                   \
    (title, question, deflt, answer, title_len, question_len, deflt_len, answer_len))              \
  /* The namelist dialog and the file dialogs' filters. ask_namelist: text                         \
   * holds one namelist group as WRITE(text, NML=g) writes it; true when                           \
   * cancelled (text untouched), else false and the edited group in text.                          \
   * set_file_types: "Label (*.a *.b)|Label (*)", blank for all files. */                          \
  E(appwrap_logical, ask_namelist, (const char *title, char *text, L title_len, L text_len),       \
    (title, text, title_len, text_len))                                                            \
  E(void, set_file_types, (const char *types, L types_len), (types, types_len))                    \
  /* List boxes. A first item of length 0 makes an empty list box; otherwise                       \
   * the line "listbox text <item>" goes to standard output.                                       \
   * get_list_box_item: the selection from 0, negative for none. */                                \
  E(int32_t, new_list_box,                                                                         \
    (const int32_t *window, const int32_t rect[4], const char *first, const void *hook,            \
     L first_len),                                                                                 \
    (window, rect, first, hook, first_len))                                                        \
  E(void, add_list_box_item, (const int32_t *list, const char *item, L item_len),                  \
    (list, item, item_len))                                                                        \
  E(int32_t, get_list_box_item, (const int32_t *list), (list))                                     \
  /* Changing controls after creation. enable_control: flag 1 enables, 0                           \
   * disables. set_control_hook: a hook as at creation. set_list_box_item:                         \
   * index from 0, negative for none. get_list_box_text: a CHARACTER*(*)                           \
   * function like get_control_text; blanks for a line that does not exist. */                     \
  E(void, set_control_text, (const int32_t *control, const char *text, L text_len),                \
    (control, text, text_len))                                                                     \
  E(void, enable_control, (const int32_t *control, const int32_t *flag), (control, flag))          \
  E(void, set_control_hook, (const int32_t *control, const void *hook), (control, hook))           \
  E(void, clear_list_box, (const int32_t *list), (list))                                           \
  E(void, set_list_box_item, (const int32_t *list, const int32_t *index), (list, index))           \
  E(void, get_list_box_text,                                                                       \
    (char *result, L result_len, const int32_t *list, const int32_t *index),                       \
    (result, result_len, list, index))                                                             \
  E(void, add_menu_separator, (const int32_t *menu), (menu))                                       \
  /* Labels, check boxes, sliders (imin <= imax) and progress bars. Values:                        \
   * a check box 1 or 0, a slider its position, a progress bar its per cent;                       \
   * set_control_value clamps into the range and runs no hook. */                                  \
  E(int32_t, new_label,                                                                            \
    (const int32_t *window, const int32_t rect[4], const char *text, L text_len),                  \
    (window, rect, text, text_len))                                                                \
  E(int32_t, new_check_box,                                                                        \
    (const int32_t *window, const int32_t rect[4], const char *label, const void *hook,            \
     L label_len),                                                                                 \
    (window, rect, label, hook, label_len))                                                        \
  E(int32_t, new_slider,                                                                           \
    (const int32_t *window, const int32_t rect[4], const int32_t *imin, const int32_t *imax,       \
     const void *hook),                                                                            \
    (window, rect, imin, imax, hook))                                                              \
  E(int32_t, new_progress_bar, (const int32_t *window, const int32_t rect[4]), (window, rect))     \
  E(int32_t, get_control_value, (const int32_t *control), (control))                               \
  E(void, set_control_value, (const int32_t *control, const int32_t *value), (control, value))     \
  /* Choices, radio buttons, number boxes, live sliders and text views.                            \
   * A choice's value is its chosen line from 0 (-1 while it has none),                            \
   * clamped into its lines when set; get_control_text gives that line. A                          \
   * radio button's igroup is 0 to start a group (that button is on) or a                          \
   * button of the group it joins. A number box holds a REAL in vmin..vmax                         \
   * (vmin <= vmax); get/set_control_real read and set it (clamped, no hook)                       \
   * or a slider's position; the _d forms take DOUBLE PRECISION.                                   \
   * set_slider_live: flag 1 runs the hook while the slider is dragged.                            \
   * append_text: one line, trailing blanks trimmed. */                                            \
  E(int32_t, new_choice, (const int32_t *window, const int32_t rect[4], const void *hook),         \
    (window, rect, hook))                                                                          \
  E(void, add_choice_item, (const int32_t *choice, const char *text, L text_len),                  \
    (choice, text, text_len))                                                                      \
  E(int32_t, new_radio_button,                                                                     \
    (const int32_t *window, const int32_t rect[4], const char *label, const int32_t *igroup,       \
     const void *hook, L label_len),                                                               \
    (window, rect, label, igroup, hook, label_len))                                                \
  E(int32_t, new_number_box,                                                                       \
    (const int32_t *window, const int32_t rect[4], const float *value, const float *vmin,          \
     const float *vmax, const void *hook),                                                         \
    (window, rect, value, vmin, vmax, hook))                                                       \
  E(void, get_control_real, (const int32_t *control, float *value), (control, value))              \
  E(void, set_control_real, (const int32_t *control, const float *value), (control, value))        \
  E(void, get_control_real_d, (const int32_t *control, double *value), (control, value))           \
  E(void, set_control_real_d, (const int32_t *control, const double *value), (control, value))     \
  E(void, set_slider_live, (const int32_t *slider, const int32_t *flag), (slider, flag))           \
  E(int32_t, new_text_view, (const int32_t *window, const int32_t rect[4]), (window, rect))        \
  E(void, append_text, (const int32_t *view, const char *line, L line_len),                        \
    (view, line, line_len))                                                                        \
  /* Events without waiting, and closing. check_event returns as wait_event                        \
   * does. Once set_close_hook has given a window a hook, its close box runs                       \
   * the hook (0: check_event and wait_event return the window's handle)                           \
   * instead of closing it; close_window closes it, the last one ending the                        \
   * application. */                                                                               \
  E(int32_t, check_event, (void), ())                                                              \
  E(void, set_close_hook, (const int32_t *window, const void *hook), (window, hook))               \
  E(void, close_window, (const int32_t *window), (window))                                         \
  /* Drawing areas. Coordinates and lengths are REAL (float), colours and                          \
   * flags INTEGER. A hook runs on a click; get_drawing_point then gives the                       \
   * point. A refused scale or a failed save writes one line on standard                           \
   * error; a command that finds no memory ends the program with status 1.                         \
   * save_drawing returns 0 when written. */                                                       \
  E(int32_t, new_drawing, (const int32_t *window, const int32_t rect[4], const void *hook),        \
    (window, rect, hook))                                                                          \
  E(void, set_drawing_scale,                                                                       \
    (const int32_t *drawing, const float *xmin, const float *xmax, const float *ymin,              \
     const float *ymax),                                                                           \
    (drawing, xmin, xmax, ymin, ymax))                                                             \
  E(void, set_drawing_color,                                                                       \
    (const int32_t *drawing, const int32_t *red, const int32_t *green, const int32_t *blue),       \
    (drawing, red, green, blue))                                                                   \
  E(void, set_line_width, (const int32_t *drawing, const int32_t *width), (drawing, width))        \
  /* style 0 solid, 1 dashed, 2 dotted, 3 dash-dot; shape 0 filled square,                         \
   * 1 circle, 2 triangle, 3 plus, 4 cross, 5 diamond, size in pixels; text                        \
   * size in pixels. A value out of range ends the program with one line. */                       \
  E(void, set_line_style, (const int32_t *drawing, const int32_t *style), (drawing, style))        \
  E(void, set_marker, (const int32_t *drawing, const int32_t *shape, const int32_t *size),         \
    (drawing, shape, size))                                                                        \
  E(void, set_text_size, (const int32_t *drawing, const int32_t *size), (drawing, size))           \
  E(void, draw_line,                                                                               \
    (const int32_t *drawing, const float *x1, const float *y1, const float *x2, const float *y2),  \
    (drawing, x1, y1, x2, y2))                                                                     \
  E(void, draw_polyline,                                                                           \
    (const int32_t *drawing, const int32_t *n, const float x[], const float y[]),                  \
    (drawing, n, x, y))                                                                            \
  E(void, draw_markers,                                                                            \
    (const int32_t *drawing, const int32_t *n, const float x[], const float y[]),                  \
    (drawing, n, x, y))                                                                            \
  E(void, draw_box,                                                                                \
    (const int32_t *drawing, const float *x1, const float *y1, const float *x2, const float *y2,   \
     const int32_t *fill),                                                                         \
    (drawing, x1, y1, x2, y2, fill))                                                               \
  E(void, draw_text,                                                                               \
    (const int32_t *drawing, const float *x, const float *y, const char *text, L text_len),        \
    (drawing, x, y, text, text_len))                                                               \
  E(void, draw_axes,                                                                               \
    (const int32_t *drawing, const char *xlabel, const char *ylabel, L xlabel_len, L ylabel_len),  \
    (drawing, xlabel, ylabel, xlabel_len, ylabel_len))                                             \
  E(void, clear_drawing, (const int32_t *drawing), (drawing))                                      \
  E(void, get_drawing_point, (const int32_t *drawing, float *x, float *y), (drawing, x, y))        \
  E(int32_t, save_drawing, (const int32_t *drawing, const char *file, L file_len),                 \
    (drawing, file, file_len))                                                                     \
  /* Zoom and pan: set_drawing_zoom flag 1 lets the wheel zoom, a drag pan                         \
   * and a double click or Home return to the program's scale, 0 stops them                        \
   * (another value ends the program with one line); get_drawing_view sets                         \
   * the range shown (before a scale: one line, exit status 1). */                                 \
  E(void, set_drawing_zoom, (const int32_t *drawing, const int32_t *flag), (drawing, flag))        \
  E(void, get_drawing_view,                                                                        \
    (const int32_t *drawing, float *xmin, float *xmax, float *ymin, float *ymax),                  \
    (drawing, xmin, xmax, ymin, ymax))                                                             \
  /* Drawing in DOUBLE PRECISION: the values are copied into REALs (a finite                       \
   * value beyond a REAL's range clamped to the largest REAL of its sign)                          \
   * and drawn as the REAL forms draw them; the scale's ends stay double, and                      \
   * the points are kept about their first one, so a narrow scale far from 0                       \
   * keeps its places. */                                                                          \
  E(void, set_drawing_scale_d,                                                                     \
    (const int32_t *drawing, const double *xmin, const double *xmax, const double *ymin,           \
     const double *ymax),                                                                          \
    (drawing, xmin, xmax, ymin, ymax))                                                             \
  E(void, draw_polyline_d,                                                                         \
    (const int32_t *drawing, const int32_t *n, const double x[], const double y[]),                \
    (drawing, n, x, y))                                                                            \
  E(void, draw_markers_d,                                                                          \
    (const int32_t *drawing, const int32_t *n, const double x[], const double y[]),                \
    (drawing, n, x, y))                                                                            \
  /* Series and decoration. set_legend_text: the next draw_polyline or                             \
   * draw_markers takes this entry (blank: none). draw_legend: ipos 1 upper                        \
   * right, 2 upper left, 3 lower left, 4 lower right, inside the frame.                           \
   * draw_error_bars: y - dy .. y + dy at each point. scale_to_data: the                           \
   * scale of set_drawing_scale over the finite points, ends rounded out.                          \
   * set_log_scale: 1 a log10 axis for the scales set from now on, 0 linear.                       \
   * A bad ipos or flag, no point to scale to, or a scale end <= 0 on a log                        \
   * axis ends the program with one line. */                                                       \
  E(void, set_legend_text, (const int32_t *drawing, const char *text, L text_len),                 \
    (drawing, text, text_len))                                                                     \
  E(void, draw_legend, (const int32_t *drawing, const int32_t *ipos), (drawing, ipos))             \
  E(void, draw_grid, (const int32_t *drawing), (drawing))                                          \
  E(void, draw_title, (const int32_t *drawing, const char *text, L text_len),                      \
    (drawing, text, text_len))                                                                     \
  E(void, draw_error_bars,                                                                         \
    (const int32_t *drawing, const int32_t *n, const float x[], const float y[],                   \
     const float dy[]),                                                                            \
    (drawing, n, x, y, dy))                                                                        \
  E(void, draw_error_bars_d,                                                                       \
    (const int32_t *drawing, const int32_t *n, const double x[], const double y[],                 \
     const double dy[]),                                                                           \
    (drawing, n, x, y, dy))                                                                        \
  E(void, scale_to_data,                                                                           \
    (const int32_t *drawing, const int32_t *n, const float x[], const float y[]),                  \
    (drawing, n, x, y))                                                                            \
  E(void, scale_to_data_d,                                                                         \
    (const int32_t *drawing, const int32_t *n, const double x[], const double y[]),                \
    (drawing, n, x, y))                                                                            \
  E(void, set_log_scale, (const int32_t *drawing, const int32_t *ixlog, const int32_t *iylog),     \
    (drawing, ixlog, iylog))                                                                       \
  /* Images of 2-D fields and contours: z(nx, ny) fills the rectangle                              \
   * (x1,y1)-(x2,y2), z(1,1) at the first corner; draw_image clamps into                           \
   * zmin..zmax by the colour map set_color_map names (viridis, magma, gray,                       \
   * coolwarm); draw_color_bar needs an image drawn. A bad count, range or                         \
   * name ends the program with one line. The _d forms take DOUBLE PRECISION                       \
   * values and keep them as REAL. */                                                              \
  E(void, draw_image,                                                                              \
    (const int32_t *drawing, const int32_t *nx, const int32_t *ny, const float z[APPWRAP_GRID],    \
     const float *zmin, const float *zmax, const float *x1, const float *y1, const float *x2,      \
     const float *y2),                                                                             \
    (drawing, nx, ny, z, zmin, zmax, x1, y1, x2, y2))                                              \
  E(void, draw_image_d,                                                                            \
    (const int32_t *drawing, const int32_t *nx, const int32_t *ny, const double z[APPWRAP_GRID],   \
     const double *zmin, const double *zmax, const double *x1, const double *y1, const double *x2, \
     const double *y2),                                                                            \
    (drawing, nx, ny, z, zmin, zmax, x1, y1, x2, y2))                                              \
  E(void, set_color_map, (const int32_t *drawing, const char *name, L name_len),                   \
    (drawing, name, name_len))                                                                     \
  E(void, draw_color_bar, (const int32_t *drawing, const char *label, L label_len),                \
    (drawing, label, label_len))                                                                   \
  E(void, draw_contours,                                                                           \
    (const int32_t *drawing, const int32_t *nx, const int32_t *ny, const float z[APPWRAP_GRID],    \
     const int32_t *nlev, const float levels[], const float *x1, const float *y1, const float *x2, \
     const float *y2),                                                                             \
    (drawing, nx, ny, z, nlev, levels, x1, y1, x2, y2))                                            \
  E(void, draw_contours_d,                                                                         \
    (const int32_t *drawing, const int32_t *nx, const int32_t *ny, const double z[APPWRAP_GRID],   \
     const int32_t *nlev, const double levels[], const double *x1, const double *y1,               \
     const double *x2, const double *y2),                                                          \
    (drawing, nx, ny, z, nlev, levels, x1, y1, x2, y2))                                            \
  /* Rows and columns: containers in a window, row or column, which every                          \
   * new_ entry point that takes a window takes in its place; there a                              \
   * control's rect gives only its least width and height (0: natural).                            \
   * set_stretch: flag 1 gives the control or container a share of the                             \
   * room its container gains, 0 none. */                                                          \
  E(int32_t, new_row, (const int32_t *parent), (parent))                                           \
  E(int32_t, new_column, (const int32_t *parent), (parent))                                        \
  E(void, set_stretch, (const int32_t *control, const int32_t *flag), (control, flag))             \
  /* Tables and tab pages. Rows and columns count from 1; a row, column or                         \
   * n outside the table ends the program with one line. The hook of a table                       \
   * runs after the user edited a cell; get_table_cursor then gives the cell                       \
   * (the one last edited or selected; 0 0 before any). get_table_cell: a                          \
   * CHARACTER*(*) function like get_control_text. set_table_column_real                           \
   * writes rows 1..n of the column as the fewest digits that read back                            \
   * exactly; get_table_column_real reads them back, a cell holding no number                      \
   * as NaN; the _d forms copy DOUBLE PRECISION values through REALs.                              \
   * set_table_editable: flag 1 lets the user edit the column, 0 not. new_tab:                     \
   * a page of the tabs, a parent as a window is (rect from its corner);                           \
   * get/set_control_value on the tabs: the page shown, from 0. */                                 \
  E(int32_t, new_table,                                                                            \
    (const int32_t *window, const int32_t rect[4], const int32_t *nrows, const int32_t *ncols,     \
     const void *hook),                                                                            \
    (window, rect, nrows, ncols, hook))                                                            \
  E(void, set_table_header,                                                                        \
    (const int32_t *table, const int32_t *icol, const char *text, L text_len),                     \
    (table, icol, text, text_len))                                                                 \
  E(void, set_table_cell,                                                                          \
    (const int32_t *table, const int32_t *irow, const int32_t *icol, const char *text,             \
     L text_len),                                                                                  \
    (table, irow, icol, text, text_len))                                                           \
  E(void, get_table_cell,                                                                          \
    (char *result, L result_len, const int32_t *table, const int32_t *irow, const int32_t *icol),  \
    (result, result_len, table, irow, icol))                                                       \
  E(void, set_table_column_real,                                                                   \
    (const int32_t *table, const int32_t *icol, const int32_t *n, const float x[]),                \
    (table, icol, n, x))                                                                           \
  E(void, get_table_column_real,                                                                   \
    (const int32_t *table, const int32_t *icol, const int32_t *n, float x[]), (table, icol, n, x)) \
  E(void, set_table_column_real_d,                                                                 \
    (const int32_t *table, const int32_t *icol, const int32_t *n, const double x[]),               \
    (table, icol, n, x))                                                                           \
  E(void, get_table_column_real_d,                                                                 \
    (const int32_t *table, const int32_t *icol, const int32_t *n, double x[]),                     \
    (table, icol, n, x))                                                                           \
  E(void, set_table_editable, (const int32_t *table, const int32_t *icol, const int32_t *flag),    \
    (table, icol, flag))                                                                           \
  E(void, get_table_cursor, (const int32_t *table, int32_t *irow, int32_t *icol),                  \
    (table, irow, icol))                                                                           \
  E(int32_t, new_tabs, (const int32_t *window, const int32_t rect[4]), (window, rect))             \
  E(int32_t, new_tab, (const int32_t *tabs, const char *label, L label_len),                       \
    (tabs, label, label_len))                                                                      \
  /* Timers. new_timer: the hook runs every ims milliseconds (ims >= 1) inside                     \
   * main_loop, wait_event and check_event (0: they return the timer's                             \
   * handle); set_control_value gives a new interval, enable_control stops                         \
   * (0) and starts (1) it, get_control_value reads the interval. */                               \
  E(int32_t, new_timer, (const int32_t *ims, const void *hook), (ims, hook))

#ifdef __cplusplus
extern "C" {
#endif

#define APPWRAP_DECLARE_F2C(result, name, params, args) result APPWRAP_ENTRY(name) params;
#define APPWRAP_DECLARE_GFORTRAN(result, name, params, args)                                       \
  result APPWRAP_GFORTRAN_ENTRY(name) params;
APPWRAP_ENTRY_POINTS(APPWRAP_DECLARE_F2C, int32_t)
APPWRAP_ENTRY_POINTS(APPWRAP_DECLARE_GFORTRAN, size_t)

/* For the Fortran module appwrap, which hands texts back whole. */
/* The control's text, NUL-terminated. The toolkit's own: valid until the
 * control changes; copy it, never free it. */
const char *appwrap_control_text(const int32_t *control);
/* A text dialog: dialog 4 asks for a string, 5 for a file to open, 6 for a
 * file to save (as ask_string, ask_file_open, ask_file_save). Returns the
 * answer, whole, in a new block the caller releases with
 * appwrap_release_text; NULL when the user cancelled. */
char *appwrap_ask_text(int32_t dialog, const char *title, const char *question, const char *deflt,
                       size_t title_len, size_t question_len, size_t deflt_len);
void appwrap_release_text(char *text);
/* The namelist dialog for the module: the edited group, whole, in a new
 * block released with appwrap_release_text; NULL when cancelled. */
char *appwrap_ask_namelist(const char *title, const char *text, size_t title_len, size_t text_len);
/* Line index (from 0) of a list box, NUL-terminated; "" for a line that
 * does not exist. The list box's own: copy it, never free it. */
const char *appwrap_list_box_text(const int32_t *list, const int32_t *index);
/* draw_markers (markers 1) or draw_polyline (0) through arrays of x_size
 * and y_size elements: an N above either is reported (exit status 1). */
void appwrap_draw_points(int32_t markers, const int32_t *drawing, const int32_t *n, const float *x,
                         const float *y, int64_t x_size, int64_t y_size);
/* The same for draw_markers_d and draw_polyline_d. */
void appwrap_draw_points_d(int32_t markers, const int32_t *drawing, const int32_t *n,
                           const double *x, const double *y, int64_t x_size, int64_t y_size);
/* An N above size, the least of the arrays' sizes, of draw_error_bars
 * (which 0), draw_error_bars_d (1), scale_to_data (2), scale_to_data_d (3)
 * is reported (exit status 1). */
void appwrap_decor_size(int32_t which, const int32_t *n, int64_t size);
/* The NX, NY (and NLEV) of the module's draw_image (which 0),
 * draw_image_d (1), draw_contours (2) or draw_contours_d (3) against the
 * shape of Z (and the size of LEVELS; nlev unread for an image): NX must be
 * Z's first extent, NY at most its second, NLEV at most LEVELS' size; else
 * reported (exit status 1). */
void appwrap_check_grid(int32_t which, const int32_t *nx, const int32_t *ny, int64_t z_rows,
                        int64_t z_columns, int32_t nlev, int64_t levels_size);
/* A table's cell (as get_table_cell), NUL-terminated and whole: the
 * toolkit's own, valid until the cell changes; copy it, never free it. */
const char *appwrap_table_cell_text(const int32_t *table, const int32_t *irow, const int32_t *icol);
/* set (1) or get (0) the first n values of a table's column through an
 * array of x_size elements: an n above it is reported (exit status 1). */
void appwrap_table_column_real(int32_t set, const int32_t *table, const int32_t *icol,
                               const int32_t *n, float *x, int64_t x_size);
void appwrap_table_column_real_d(int32_t set, const int32_t *table, const int32_t *icol,
                                 const int32_t *n, double *x, int64_t x_size);

#ifdef __cplusplus
}
#endif

#endif /* APPWRAP_H */
