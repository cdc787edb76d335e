// A recording stand-in for the toolkit behind app.h: every operation is
// written down, with its texts copied, as one line such as
//   app_new_window(app1, {1,2,3,4}, "List window", 1008)
// and returns records made here, below 2^31, named by kind and number
// (window1, menu2, list1, list1.vbar ...), so tests see exactly what the
// binding hands the toolkit and control what comes back. app_kind_of answers
// from the records made here (all gone after app_del_app) and is not recorded.
#ifndef RECORDING_TOOLKIT_H
#define RECORDING_TOOLKIT_H

#include "app.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace recording {

// The calls so far, oldest first; reset() forgets them and the script.
const std::vector<std::string> &calls();
void reset();
void clear_calls(); // forgets the calls and received texts only
// Every text pointer an operation received, in order (tests check that the
// binding freed each one it converted).
const std::vector<const void *> &received_texts();

// The block of the last text dialog's answer (the binding must free it).
const void *last_answer_block();

// The record's name, as the call lines show it.
std::string name_of(const void *record);
// Actions show as "none", "callback" (the binding's scanner) or a name given here.
void name_action(MenuAction action, const std::string &name);

// Events for app_wait_event: each call takes the next one, runs the actions
// of its controls in order and returns result; with none left it returns 0.
void add_event(const std::vector<Control *> &activated, int result = 1);
// Controls whose actions app_main_loop runs, in order, before it returns.
void set_loop(const std::vector<Control *> &activated);

// Answers of the dialogs. Without a code set, a question dialog answers the
// number its message holds (0 when none). Without a text set (until reset),
// a text dialog answers its question, or cancels when the question is
// "cancel"; set_answer_text(std::nullopt) makes it cancel.
void set_answer_code(std::optional<int> code);
void set_answer_text(std::optional<std::string> text);

// Fonts: height in pixels; widths from set_width, else height / 2 + 1 per
// character (7 for font(13)). width_of measures without recording a call.
AppFont *font(int height);
void set_width(const std::string &text, int width);
int width_of(const AppFont *f, const std::string &text);
// The text app_get_control_text returns for c (null: no text).
void set_control_text(Control *c, const char *text);
// Makes app_new_app fail, as without a display.
void fail_new_app(bool fail);
// What app_has_ended answers (until reset: not ended).
void end_app(bool ended);

// Drawing areas: the result the next drawing operation returns (once; a save
// that fails gives the reason "refused by the double"), and the point that
// app_get_drawing_point gives (none: APP_DRAW_NO_CLICK).
void set_drawing_result(int result);
void set_drawing_point(std::optional<std::pair<float, float>> point);
// The range app_get_drawing_view gives (until reset: 0, 1, 0, 1).
void set_drawing_view(float xmin, float xmax, float ymin, float ymax);

// Tables: the cell app_get_table_cursor gives for t, and the values
// app_get_table_column_real reads (0 past their end).
void set_table_cursor(Control *t, int row, int column);
void set_column_reals(const std::vector<float> &values);

} // namespace recording

#endif
