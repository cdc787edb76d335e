// Shared by the FLTK backend's own files: the helpers behind its widgets.
#ifndef APPTK_FLTK_INTERNAL_H
#define APPTK_FLTK_INTERNAL_H

#include "backend.h"
#include "fonts.h"
#include "list_area.h"
#include "records.h"

#include <string>

class Fl_Widget;

namespace apptk::fltk {

APPTK_DECLARE_BACKEND_OPERATIONS()

// drawing.cpp: the font families an SVG asks for, and the PDF writer (over
// cairo, so the PDF shows what the screen shows).
extern const char SVG_FONTS[];
bool write_pdf(Control *drawing, const DrawingState &s, std::FILE *out, std::string &why);

// The record behind an FLTK widget (its user_data), or null.
Control *control_of(const Fl_Widget *w);

// Hands widget w to record c (placed at c's area) and adds it to the window.
void add_to_window(Control *window, Control *c, Fl_Widget *w);

// menu.cpp: the menu bar's FLTK menu, rebuilt from the records.
void rebuild_menu(Control *bar);
// Runs the item of window w's menu bar whose shortcut the current key
// event is; returns true when one was run.
bool run_shortcut(Control *window);

// text_box.cpp: Return in the text box runs its action when it has one.
void watch_return(Control *box);

// A label FLTK shows as written: '&' (underline mark) doubled, a leading
// '@' (symbol mark) doubled.
std::string plain_label(const char *text);

// text_view.cpp: the lines appended to text views go into their buffers;
// before FLTK draws and before it waits.
void take_pending_text();

// loop.cpp: installs the event filter (shortcuts first, menu key guard).
void install_event_filter();
} // namespace apptk::fltk

#endif
