// What every backend shares when a control changes after creation: which
// kinds take a text, an action or a value, the ranges values are clamped
// to, and the list box's record emptied.
#ifndef APPTK_CHANGES_H
#define APPTK_CHANGES_H

#include "records.h"

#include <string>

namespace apptk {

// The kinds app_set_control_text, app_set_control_action and the value
// operations accept.
bool takes_text(int kind);
bool takes_action(int kind);
bool has_value(int kind);
// Menus and menu items live in their bar's menu; everything else that a
// handle names, except the bar itself, is a widget of its own.
bool can_be_disabled(int kind);

// Replaces the record's text with a copy of text ("" for null).
void set_record_text(Control *c, const char *text);
// The opening of app_set_control_text: false when c is no live record that
// takes a text, or (but for a text box, which the user may have edited)
// has this text already; else true with the record's text replaced, for
// the backend to show.
bool text_changes(Control *c, const char *text);

// Per cent of a progress bar, clamped to 0..100, and the text it shows.
int clamp_percent(int value);
std::string percent_text(int percent);

// The line app_set_control_value chooses in a choice of lines 0..last:
// value clamped into them, -1 when there are none.
int chosen_line(int value, int last);

// Frees the list box's lines and empties its record: no lines, nothing
// selected, both positions and ranges 0 (the pages stay).
void empty_list_record(ListBoxState *s);

// The number of lines before the vector's null entry.
int line_count(const ListBoxState *s);

// The vertical position that brings line index into view with the least
// scrolling, within 0..v_max.
int position_showing(const ListBoxState *s, int index);

} // namespace apptk

#endif
