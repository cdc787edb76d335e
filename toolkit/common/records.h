// The toolkit's records, shared by every backend: the application record,
// the font record, the kinds of Control, and the helpers every operation uses.
#ifndef APPTK_RECORDS_H
#define APPTK_RECORDS_H

#include "app.h"
#include "arena.h"

#include <cstddef>
#include <cstdint>
#include <string>

// What struct App holds (app.h leaves it opaque).
struct App {
  int32_t magic;
  int32_t ended;         // the last window was closed by the user
  Control *first_window; // open windows in creation order, linked through next
  Control *last_window;
  AppFont *font;         // the one font every control uses
  Control *first_closed; // closed windows whose records wait for release
  double scale;          // of sizes in containers; 0 until first asked
  AppFont *scaled_font;  // the font of controls in containers, or null until one is made
  Control *first_timer;  // timers in creation order, linked through next
};

// Printable single-byte characters measured once per font (space to '~').
enum { APPTK_FIRST_MEASURED = 32, APPTK_LAST_MEASURED = 126 };

struct AppFont {
  int32_t magic;
  int face; // the backend's font face
  int size; // pixels
  int height;
  int widths[APPTK_LAST_MEASURED - APPTK_FIRST_MEASURED + 1];
};

namespace apptk {

// Control::kind: the public numbering (app.h's APP_KINDS), under the names
// the toolkit uses.
enum Kind {
#define APPTK_KIND(name, words) KIND_##name = APP_KIND_##name,
  APP_KINDS(APPTK_KIND)
#undef APPTK_KIND
};

// Live records carry these; a deleted record is zeroed.
constexpr int32_t APP_MAGIC = 0x41505021;     // "APP!"
constexpr int32_t CONTROL_MAGIC = 0x4354524c; // "CTRL"
constexpr int32_t FONT_MAGIC = 0x464f4e54;    // "FONT"

constexpr int MENU_BAR_HEIGHT = 25;

// records.cpp
// True for a record of a live application (of the given kind, when kind > 0).
bool live_app(const App *app);
bool live_control(const Control *c, int kind = 0);

// A new record of the given kind, linked as the last child of parent
// (or as the app's last window when parent is null). Copies text.
Control *new_control(App *app, Control *parent, int kind, const char *text);

// A new record of the given kind in no list (a timer's), or null.
Control *new_unlinked_control(App *app, int kind, const char *text);

// The record of a new child of parent, which must be a live record of
// parent_kind (else null): its area, its text (copied) and its action.
Control *new_record(Control *parent, int parent_kind, int kind, const char *text,
                    Rect r = Rect{0, 0, 0, 0}, MenuAction action = nullptr);
// The record of a new window of a live application (else null).
Control *new_window_record(App *app, Rect r, const char *title, long flags);

// A text shown as written where '&' marks a mnemonic: each '&' doubled.
std::string doubled_ampersands(const char *text);

// The settings app_change_scroll_bar gives the bar: pos within 0..max, max
// at least 0, a page (window) of at least 1. False when the bar has them
// already (now: its position) and nothing needs doing; the bar's record
// keeps the range and page it was last given.
bool scroll_bar_update(Control *bar, int now, int &pos, int &max, int &window);
// The opening of app_new_menu_bar: the live window's menu bar, with made
// false when it had one already, else a new record (made true) that the
// window now names as its bar; null when window is not a live window or
// no record can be had.
Control *menu_bar_record(Control *window, bool &made);
// A new control of parent's (a live window, row or column) at r, with its
// action, or null when parent is none of those; in a container r gives
// only the least size (containers.h).
Control *new_window_control(Control *parent, int kind, Rect r, const char *text, MenuAction action);

// Runs c's action, counting the nesting so that deletion waits for it.
void run_action(Control *c);
int action_depth();

// The window record a control belongs to, or null.
Control *window_of(Control *c);

// Releases the records of c, its siblings after it and all their children
// (children first), with their texts and list-box items.
void release_records(Control *c);

// application.cpp
// A new live App record with its font (face and size of the backend's),
// or null after one line on stderr.
App *new_app_record(int face, int size);
// The loops' guard: the application is live, has not ended, and one of its
// windows is shown (else nothing could ever happen).
bool loop_can_run(App *app);
// Closes the window from the program or its close box: the window hides,
// it and every record under it are dead at once (a handle to them names
// no live record), and their memory is released by release_closed_windows.
// With no window left shown, the application ends.
void close_window(Control *window);
// Destroys the widgets and releases the records of every closed window of
// app; does nothing while an action runs (it may be one of theirs).
void release_closed_windows(App *app);

} // namespace apptk

#endif
