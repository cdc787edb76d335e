// Shared by the headless backend's own files: every row it gives, and the
// helpers behind its widgetless records.
#ifndef APPTK_HEADLESS_INTERNAL_H
#define APPTK_HEADLESS_INTERNAL_H

#include "backend.h"
#include "fonts.h"
#include "records.h"
#include "widgetless.h"

#include <cstdio>
#include <string>
#include <vector>

namespace apptk {
namespace headless {

// Hangs a new Widgetless from record c of window (a window, row, column,
// tab set or page), then lays the window out again; null when memory is short.
Widgetless *add_to_window(Control *window, Control *c);

// dialogs.cpp: text (null: "") on one line, each line break written as \n.
std::string one_line(const char *text);

// drawing.cpp: the PDF writer of the table.
bool write_pdf(Control *drawing, const DrawingState &s, std::FILE *out, std::string &why);
extern const char SVG_FONTS[];

// The rows of the backend table, as every backend gives them.
App *app_new_app(int argc, char **argv);
double backend_screen_scale();
void backend_end_app();
void hide_window(Control *window);
bool any_window_shown(App *app);
void layout_window(Control *window);
void destroy_window(Control *window);
Control *app_new_window(App *app, Rect r, const char *title, long flags);
void app_show_window(Control *window);
void backend_show_changes();
void app_main_loop(App *app);
int app_wait_event(App *app);
int app_check_event(App *app);
Menu *app_new_menu_bar(Control *window);
Menu *app_new_menu(Menu *bar, const char *name);
Menu *app_new_menu_item(Menu *menu, const char *name, int key, MenuAction action);
void app_add_menu_separator(Menu *menu);
void app_set_control_text(Control *c, const char *text);
void app_enable_control(Control *c, int enabled);
void app_set_control_action(Control *c, MenuAction action);
char *app_get_control_text(Control *c);
void app_set_control_area(Control *c, Rect r);
void app_change_scroll_bar(Control *bar, int pos, int max, int page);
void app_redraw_control(Control *c);
Control *app_new_text_box(Control *window, Rect r, const char *text);
Control *app_new_button(Control *window, Rect r, const char *label, MenuAction action);
Control *app_new_label(Control *window, Rect r, const char *text);
Control *app_new_check_box(Control *window, Rect r, const char *label, MenuAction action);
Control *app_new_slider(Control *window, Rect r, int min, int max, MenuAction action);
Control *app_new_progress_bar(Control *window, Rect r);
int app_get_control_value(Control *c);
void app_set_control_value(Control *c, int value);
void app_set_slider_live(Control *slider, int live);
Control *app_new_list_box(Control *window, Rect r, char **items, MenuAction action);
void app_ask_ok(App *app, const char *title, const char *message);
int app_ask_ok_cancel(App *app, const char *title, const char *message);
int app_ask_yes_no(App *app, const char *title, const char *message);
int app_ask_yes_no_cancel(App *app, const char *title, const char *message);
char *app_ask_string(App *app, const char *title, const char *question, const char *deflt);
char *app_ask_file_open(App *app, const char *title, const char *question, const char *deflt);
char *app_ask_file_save(App *app, const char *title, const char *question, const char *deflt);
char *app_ask_form(App *app, const char *title, const AppField *fields, int nfields);
Control *app_new_choice(Control *window, Rect r, MenuAction action);
void app_add_choice_item(Control *choice, const char *text);
int choice_value(Control *choice);
void set_choice_value(Control *choice, int line);
const char *choice_text(Control *choice);
Control *app_new_radio_button(Control *window, Rect r, const char *label, Control *group,
                              MenuAction action);
bool radio_shows_on(Control *radio);
void show_radio(Control *radio, bool on);
Control *app_new_number_box(Control *window, Rect r, float value, float min, float max,
                            MenuAction action);
void show_number(Control *box);
Control *app_new_text_view(Control *window, Rect r);
void app_append_text(Control *view, const char *line);
const char *text_view_text(Control *view);
void set_text_view_text(Control *view, const char *text);
Control *app_new_table(Control *parent, Rect r, int rows, int columns, MenuAction action);
void backend_redraw_table(Control *table);
Control *app_new_tabs(Control *parent, Rect r);
Control *app_new_tab(Control *tabs, const char *label);
int backend_tabs_value(Control *tabs);
void backend_set_tabs_value(Control *tabs, int index);
void backend_arm_timer(Control *timer, int delay_ms);
void backend_disarm_timer(Control *timer);
int backend_font_height(const AppFont *f);
int backend_text_width(const AppFont *f, const char *text, int len);
Control *app_new_drawing(Control *window, Rect r, MenuAction action);
void backend_redraw_drawing(Control *drawing);
void backend_show_readout(Control *drawing);
bool backend_render_rgb(Control *drawing, const DrawingState &s, std::vector<unsigned char> &rgb);

} // namespace headless
} // namespace apptk

#endif
