// Texts handed to FLTK cut to what can show: X ends the program when one
// line's drawing request is too long (a line of some 254,000 characters).
#ifndef APPTK_FLTK_LONG_TEXT_H
#define APPTK_FLTK_LONG_TEXT_H

#include "records.h"

#include <string>

class Fl_Widget;

namespace apptk::fltk {

// The label for control c's text as widget w shows it (plain_label): each
// line up to twice the control's width as written, a longer one cut just
// past the control's width.
std::string control_label(const Control *c, const Fl_Widget *w);

// A menu's or a menu item's label (plain_label), its lines cut so that the
// menu is no wider than the screen, and only as many as the screen's height holds.
std::string menu_label(const char *text);

// A dialog's message in FLTK's message font, its lines cut so that the
// dialog is no wider than the screen, and only as many as the screen's
// height holds.
std::string dialog_message(const char *text);

} // namespace apptk::fltk

#endif
