/* appwrap.h: the binding's entry points, as Fortran 77 code compiled by f2c
 * or gfortran -ff2c calls them, declared for C and C++ callers.
 *
 * Every visible argument is passed by reference; then comes one hidden
 * length (by value) per text argument, in the order of the text arguments.
 * Texts are blank-padded fields, not NUL-terminated. A handle is a toolkit
 * record's address as a 32-bit integer; one that is not a live record of
 * the kind an entry point takes ends the program with one line on standard
 * error and exit status 1. A hook is the address of an integer
 * 0 (record the handle for wait_event), of an integer -1 (no action), or of
 * a procedure that the toolkit calls with the handle by value. */
#ifndef APPWRAP_H
#define APPWRAP_H

#include <stdint.h>

/* The link name of an entry point: f2c and gfortran -ff2c append two
 * underscores to a name that contains an underscore. */
#define APPWRAP_ENTRY(name) name##__

#ifdef __cplusplus
extern "C" {
#endif

/* Application and events. wait_event: 0 once the application has ended,
 * the recorded handle after a recording activation, else 1. */
void APPWRAP_ENTRY(new_app)(void);
void APPWRAP_ENTRY(del_app)(void);
void APPWRAP_ENTRY(main_loop)(void);
int32_t APPWRAP_ENTRY(wait_event)(void);

/* Windows, menus, text boxes and buttons; rect is x, y, width, height. */
int32_t APPWRAP_ENTRY(new_window)(const int32_t *rect, const char *title, const int32_t *style,
                                  int32_t title_len);
void APPWRAP_ENTRY(show_window)(const int32_t *window);
int32_t APPWRAP_ENTRY(new_menu_bar)(const int32_t *window);
int32_t APPWRAP_ENTRY(new_menu)(const int32_t *bar, const char *name, int32_t name_len);
/* The shortcut is the key field's first byte as a signed character code;
 * a blank first byte, or a key of length 0, gives none (code 0). */
int32_t APPWRAP_ENTRY(new_menu_item)(const int32_t *menu, const char *name, const char *key,
                                     const void *hook, int32_t name_len, int32_t key_len);
int32_t APPWRAP_ENTRY(new_text_box)(const int32_t *window, const int32_t *rect, const char *text,
                                    int32_t text_len);
/* CHARACTER*(*) function: fills all result_len bytes of result. */
void APPWRAP_ENTRY(get_control_text)(char *result, int32_t result_len, const int32_t *control);
int32_t APPWRAP_ENTRY(new_button)(const int32_t *window, const int32_t *rect, const char *label,
                                  const void *hook, int32_t label_len);

/* Dialogs. The question dialogs return the toolkit's answer code cut to 16
 * bits with its sign; the text dialogs return -1 when cancelled (answer
 * untouched), 0 when answered (answer blank-padded or cut). */
void APPWRAP_ENTRY(ask_oke)(const char *title, const char *message, int32_t title_len,
                            int32_t message_len);
int32_t APPWRAP_ENTRY(ask_oke_cancel)(const char *title, const char *message, int32_t title_len,
                                      int32_t message_len);
int32_t APPWRAP_ENTRY(ask_yes_no)(const char *title, const char *message, int32_t title_len,
                                  int32_t message_len);
int32_t APPWRAP_ENTRY(ask_yes_no_cancel)(const char *title, const char *message, int32_t title_len,
                                         int32_t message_len);
int32_t APPWRAP_ENTRY(ask_string)(const char *title, const char *question, const char *deflt,
                                  char *answer, int32_t title_len, int32_t question_len,
                                  int32_t deflt_len, int32_t answer_len);
int32_t APPWRAP_ENTRY(ask_file_open)(const char *title, const char *question, const char *deflt,
                                     char *answer, int32_t title_len, int32_t question_len,
                                     int32_t deflt_len, int32_t answer_len);
int32_t APPWRAP_ENTRY(ask_file_save)(const char *title, const char *question, const char *deflt,
                                     char *answer, int32_t title_len, int32_t question_len,
                                     int32_t deflt_len, int32_t answer_len);

/* List boxes. A first item of length 0 makes an empty list box; otherwise
 * the line "listbox text <item>" goes to standard output. */
int32_t APPWRAP_ENTRY(new_list_box)(const int32_t *window, const int32_t *rect, const char *first,
                                    const void *hook, int32_t first_len);
void APPWRAP_ENTRY(add_list_box_item)(const int32_t *list, const char *item, int32_t item_len);
int32_t APPWRAP_ENTRY(get_list_box_item)(const int32_t *list); /* from 0, negative for none */

/* Changing controls after creation. enable_control: flag 1 enables, 0
 * disables. set_control_hook: a hook as at creation. set_list_box_item:
 * index from 0, negative for none. get_list_box_text: a CHARACTER*(*)
 * function like get_control_text; blanks for a line that does not exist. */
void APPWRAP_ENTRY(set_control_text)(const int32_t *control, const char *text, int32_t text_len);
void APPWRAP_ENTRY(enable_control)(const int32_t *control, const int32_t *flag);
void APPWRAP_ENTRY(set_control_hook)(const int32_t *control, const void *hook);
void APPWRAP_ENTRY(clear_list_box)(const int32_t *list);
void APPWRAP_ENTRY(set_list_box_item)(const int32_t *list, const int32_t *index);
void APPWRAP_ENTRY(get_list_box_text)(char *result, int32_t result_len, const int32_t *list,
                                      const int32_t *index);
void APPWRAP_ENTRY(add_menu_separator)(const int32_t *menu);

/* Labels, check boxes, sliders (imin <= imax) and progress bars. Values:
 * a check box 1 or 0, a slider its position, a progress bar its per cent;
 * set_control_value clamps into the range and runs no hook. */
int32_t APPWRAP_ENTRY(new_label)(const int32_t *window, const int32_t *rect, const char *text,
                                 int32_t text_len);
int32_t APPWRAP_ENTRY(new_check_box)(const int32_t *window, const int32_t *rect, const char *label,
                                     const void *hook, int32_t label_len);
int32_t APPWRAP_ENTRY(new_slider)(const int32_t *window, const int32_t *rect, const int32_t *imin,
                                  const int32_t *imax, const void *hook);
int32_t APPWRAP_ENTRY(new_progress_bar)(const int32_t *window, const int32_t *rect);
int32_t APPWRAP_ENTRY(get_control_value)(const int32_t *control);
void APPWRAP_ENTRY(set_control_value)(const int32_t *control, const int32_t *value);

/* Events without waiting, and closing. check_event returns as wait_event
 * does. Once set_close_hook has given a window a hook, its close box runs
 * the hook (0: check_event and wait_event return the window's handle)
 * instead of closing it; close_window closes it, the last one ending the
 * application. */
int32_t APPWRAP_ENTRY(check_event)(void);
void APPWRAP_ENTRY(set_close_hook)(const int32_t *window, const void *hook);
void APPWRAP_ENTRY(close_window)(const int32_t *window);

/* Drawing areas. Coordinates and lengths are REAL (float), colours and
 * flags INTEGER. A hook runs on a click; get_drawing_point then gives the
 * point. A refused scale or a failed save writes one line on standard
 * error; a command that finds no memory ends the program with status 1.
 * save_drawing returns 0 when written. */
int32_t APPWRAP_ENTRY(new_drawing)(const int32_t *window, const int32_t *rect, const void *hook);
void APPWRAP_ENTRY(set_drawing_scale)(const int32_t *drawing, const float *xmin, const float *xmax,
                                      const float *ymin, const float *ymax);
void APPWRAP_ENTRY(set_drawing_color)(const int32_t *drawing, const int32_t *red,
                                      const int32_t *green, const int32_t *blue);
void APPWRAP_ENTRY(set_line_width)(const int32_t *drawing, const int32_t *width);
void APPWRAP_ENTRY(draw_line)(const int32_t *drawing, const float *x1, const float *y1,
                              const float *x2, const float *y2);
void APPWRAP_ENTRY(draw_polyline)(const int32_t *drawing, const int32_t *n, const float *x,
                                  const float *y);
void APPWRAP_ENTRY(draw_markers)(const int32_t *drawing, const int32_t *n, const float *x,
                                 const float *y);
void APPWRAP_ENTRY(draw_box)(const int32_t *drawing, const float *x1, const float *y1,
                             const float *x2, const float *y2, const int32_t *fill);
void APPWRAP_ENTRY(draw_text)(const int32_t *drawing, const float *x, const float *y,
                              const char *text, int32_t text_len);
void APPWRAP_ENTRY(draw_axes)(const int32_t *drawing, const char *xlabel, const char *ylabel,
                              int32_t xlabel_len, int32_t ylabel_len);
void APPWRAP_ENTRY(clear_drawing)(const int32_t *drawing);
void APPWRAP_ENTRY(get_drawing_point)(const int32_t *drawing, float *x, float *y);
int32_t APPWRAP_ENTRY(save_drawing)(const int32_t *drawing, const char *file, int32_t file_len);

#ifdef __cplusplus
}
#endif

#endif /* APPWRAP_H */
