// Texts handed to FLTK cut to what can show: X ends the program when one
// line's drawing request is too long (a line of some 254,000 characters).
#ifndef APPTK_FLTK_LONG_TEXT_H
#define APPTK_FLTK_LONG_TEXT_H

#include "records.h"

#include <cstddef>
#include <string>

class Fl_Widget;

namespace apptk {

// The label for control c's text as widget w shows it (plain_label): each
// line up to twice the control's width as written, a longer one cut just
// past the control's width.
std::string control_label(const Control *c, const Fl_Widget *w);

// A menu's or a menu item's label (plain_label), its lines cut so that the
// menu is no wider than the screen.
std::string menu_label(const char *text);

// A dialog's message in FLTK's message font, its lines cut so that the
// dialog is no wider than the screen.
std::string dialog_message(const char *text);

// The advance of a line of text in the current font, in pixels.
long long line_advance(const char *text, std::size_t len);

// Draws a line of text in the current font and colour from (x, y), its
// baseline's start, rightwards, or upwards when vertical; FLTK is handed
// only the characters that reach into the columns (rows, when vertical)
// from..to. FLTK draws nothing of a text over 4,096 bytes, and X refuses
// far longer ones.
void draw_line_within(const char *text, std::size_t len, long long x, long long y, bool vertical,
                      int from, int to);

} // namespace apptk

#endif
