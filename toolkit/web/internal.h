// Shared by the web backend's own files: the server of the running
// application, the rows this backend defines, and the per-kind functions
// that describe a record to the page and take the page's messages for it.
#ifndef APPTK_WEB_INTERNAL_H
#define APPTK_WEB_INTERNAL_H

#include "backend.h"
#include "records.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace apptk {
// The headless backend's rows, which keep the records' state for this one.
namespace headless {
APPTK_DECLARE_BACKEND_OPERATIONS()
} // namespace headless

namespace web {

class Server;

// Every row of the backend list; driver.cpp puts the ones this backend
// defines over headless's in its table.
APPTK_DECLARE_BACKEND_OPERATIONS()

// app.cpp: the server while an application runs (else null), and that
// application.
Server *server();
App *page_app();

// The number the page knows record c by (its address), and back: the live
// record of that kind (0: any kind) the number names, or null.
uint64_t handle_of(const Control *c);
Control *record_named(const nlohmann::json &id, int kind = 0);

// The window's client area of c as the page lays it out (where the layout
// last put it), and whether the page should let the user act on it.
Rect placed_area(Control *c);
bool enabled_on_page(Control *c);

// A message's fields, checked: false (with one line on standard error
// naming the message's "t" and the field) when the field is missing or of
// another type.
bool int_field(const nlohmann::json &m, const char *name, long long &value);
bool number_field(const nlohmann::json &m, const char *name, double &value);
bool string_field(const nlohmann::json &m, const char *name, std::string &value);
bool bool_field(const nlohmann::json &m, const char *name, bool &value);
// One line on standard error about a message from the page that is ignored.
void ignored(const nlohmann::json &m, const char *why);

// The page's messages for a kind: m is an object whose "t" is a string and
// whose "id" named the live record c of that kind.
using Describe = void (*)(Control *c, nlohmann::json &out);
using OnMessage = void (*)(Control *c, const nlohmann::json &m);
struct KindEntry {
  Describe describe;    // the kind's own fields of its page description
  OnMessage on_message; // null: the page sends nothing for it
};
// kinds.cpp: the entry of a kind, or null for one the page does not show
// as a control of its own (menus, scroll bars, rows...).
const KindEntry *kind_entry(int kind);

// Each kind's functions, in the file of its kind.
void describe_WINDOW(Control *c, nlohmann::json &out);
void on_WINDOW_message(Control *c, const nlohmann::json &m);
void describe_BUTTON(Control *c, nlohmann::json &out);
void on_BUTTON_message(Control *c, const nlohmann::json &m);
void describe_LABEL(Control *c, nlohmann::json &out);
void describe_TEXT_BOX(Control *c, nlohmann::json &out);
void on_TEXT_BOX_message(Control *c, const nlohmann::json &m);
void describe_CHECK_BOX(Control *c, nlohmann::json &out);
void on_CHECK_BOX_message(Control *c, const nlohmann::json &m);
void describe_SLIDER(Control *c, nlohmann::json &out);
void on_SLIDER_message(Control *c, const nlohmann::json &m);
void describe_PROGRESS_BAR(Control *c, nlohmann::json &out);
void describe_LIST_BOX(Control *c, nlohmann::json &out);
void on_LIST_BOX_message(Control *c, const nlohmann::json &m);
// The list box's lines may have been edited in place (it is redrawn), and
// the lines sent for every list box forgotten (the application ends).
void list_lines_redrawn(Control *list);
void forget_list_boxes();
// choices, radio buttons, number boxes, text views, tab pages, tables
void describe_CHOICE(Control *c, nlohmann::json &out);
void on_CHOICE_message(Control *c, const nlohmann::json &m);
void describe_RADIO_BUTTON(Control *c, nlohmann::json &out);
void on_RADIO_BUTTON_message(Control *c, const nlohmann::json &m);
void describe_NUMBER_BOX(Control *c, nlohmann::json &out);
void on_NUMBER_BOX_message(Control *c, const nlohmann::json &m);
void describe_TEXT_VIEW(Control *c, nlohmann::json &out);
void describe_TABS(Control *c, nlohmann::json &out);
void on_TABS_message(Control *c, const nlohmann::json &m);
void describe_TAB_PAGE(Control *c, nlohmann::json &out);
void describe_TABLE(Control *c, nlohmann::json &out);
void on_TABLE_message(Control *c, const nlohmann::json &m);
// drawing.cpp
void describe_DRAWING(Control *c, nlohmann::json &out);
void on_DRAWING_message(Control *c, const nlohmann::json &m);

// menu.cpp: the window's menus as the page shows them, and Ctrl plus key
// (a shortcut key code, keys.h) from the page run as natively.
nlohmann::json menus_json(Control *window);
bool run_shortcut(Control *window, int key);
void on_MENU_ITEM_message(Control *c, const nlohmann::json &m);

// loop.cpp: waits up to timeout_ms (-1: until something comes) for the
// page or a timer and handles what came: a page connected is given the
// whole state, a message is applied, and (timers true) the timers due run.
// False when nothing came in time. In a dialog (modal true) only answers
// are taken.
bool handle_next_event(int timeout_ms, bool modal, bool timers);

// timers.cpp: the milliseconds until the next timer falls due (-1: none
// armed), and the due timers run.
int until_next_timer();
void run_due_timers();

// dialogs.cpp: an answer from the page, and the open dialogs shown again
// to a page that connects.
void on_answer(const nlohmann::json &m);
void send_open_dialogs();

} // namespace web
} // namespace apptk

#endif
