// Shared by the Win32 backend's own files: window classes, command ids,
// fonts and the helpers behind its windows.
#ifndef APPTK_WIN32_INTERNAL_H
#define APPTK_WIN32_INTERNAL_H

#include "backend.h"
#include "fonts.h"
#include "list_area.h"
#include "records.h"

#include <string>
#include <windows.h>

namespace apptk::win32 {

APPTK_DECLARE_BACKEND_OPERATIONS()

// drawing.cpp: the font families an SVG asks for (GDI+ writes no PDF).
extern const char SVG_FONTS[];

// Window classes of our own (app.cpp registers them).
extern const char WINDOW_CLASS[];       // top-level windows
extern const char LIST_BOX_CLASS[];     // a list box: holds its scroll bars and list area
extern const char LIST_AREA_CLASS[];    // the child in which the items are drawn
extern const char PROGRESS_CLASS_OWN[]; // a progress bar with its per cent written on it
extern const char DRAWING_CLASS[];      // a drawing area showing its display list
bool register_classes();

LRESULT CALLBACK window_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);    // window.cpp
LRESULT CALLBACK list_box_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);  // list_box.cpp
LRESULT CALLBACK list_area_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp); // list_box.cpp
LRESULT CALLBACK progress_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);  // value_controls.cpp
LRESULT CALLBACK drawing_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);   // drawing.cpp
// list_box.cpp: a list box's scroll-bar settings and its area's redraw are
// handed to Win32 when the area is next painted, the program next waits or
// a change is shown at once (show_list_box_changes), so a run of appends
// draws a few times a frame at most, not line by line.
void set_scroll_bar_later(Control *bar); // its record holds the new settings
void redraw_list_area_later(Control *area);
void show_list_box_changes(); // the loops call it before they look for messages

inline HWND hwnd_of(const Control *c) {
  return static_cast<HWND>(c->widget);
}
// The record a window of ours carries (GWLP_USERDATA), or null.
Control *control_of(HWND hwnd);
// Ties record and window both ways.
void bind(Control *c, HWND hwnd);

// A child control of window (relative to its client area), font set.
HWND child_window(Control *c, Control *window, const char *cls, const char *text, DWORD style,
                  DWORD ex_style = 0);

// Menu items are WM_COMMAND ids from FIRST_COMMAND_ID up: below it lie
// the dialog ids (IDOK, IDCANCEL) that keys may send.
constexpr int FIRST_COMMAND_ID = 100;
int command_id(Control *item);
Control *command_control(int id); // null unless a live record
void release_command_id(int id);  // the item is gone: its id may serve another

// window.cpp: gives the window its menu bar, the client area keeping its size.
void set_menu_bar(Control *window, HMENU bar);
// The window a dialog of app is modal to: its first shown one, or none.
HWND dialog_owner(App *app);

// menu.cpp: a menu's or menu item's name, or whether it is enabled, shown
// again in its bar.
void show_menu_entry(Control *c);
// menu.cpp: the accelerator table of a window's shortcuts, rebuilt when
// an item is added (null without shortcuts); released with the window.
HACCEL accelerators(Control *window);
void release_accelerators(Control *window);

// value_controls.cpp: a slider's WM_HSCROLL code: its action once the move
// is over (TB_ENDTRACK), or at each new position once it is live.
void slider_moved(Control *slider, int code);
// choice.cpp: a choice's notification; its action runs once the user has
// chosen a line: at once with the list closed, else when it closes up.
void choice_notified(Control *choice, int code);
// radio_button.cpp: a click turns the button on (its action runs when it
// was off); an arrow key of a focused one moves within its group (true
// when the key was one).
void radio_clicked(Control *radio);
bool radio_key(Control *radio, WPARAM key);
// number_box.cpp: Up, Down and Return in a number box's field (true when
// field is one and the key was one of them).
bool number_box_key(HWND field, WPARAM key);
// text_view.cpp: the lines appended to text views go into their EDITs;
// the loops call it before they look for messages.
void take_pending_text();
// table.cpp: the notifications of a table's list view at its window;
// true when n was one of them, with the result to return.
bool table_notify(const NMHDR *n, LRESULT &result);
// tabs.cpp: a page chosen by its tab; true when n was that. And after a
// layout, each set's controls shown on its page shown, hidden on the others.
bool tabs_notify(const NMHDR *n);
void show_tab_pages(Control *window);
// Ctrl+Tab (back: with Shift) in window, focus on focus: the next page
// shown; false when the window has no pages.
bool tabs_key(Control *window, HWND focus, bool back);

// fonts.cpp
HFONT hfont_of(const AppFont *f);
int new_face(const char *name, bool fixed = false);

} // namespace apptk::win32

#endif
