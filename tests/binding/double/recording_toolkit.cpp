/*
 * Stands in for a GUI toolkit: its C entry points mostly write their calls down as lines of text
 * instead of opening windows, so a test can compare what a binding asked for. A typical call looks
 * up the names of its records, records one line, then builds or changes a plain Control in the
 * arena and returns it or a scripted answer. Names, live records, scripts and answers sit in the
 * one State behind state(), while number box values and tables have maps of their own further
 * down. Actions run only when app_main_loop, app_wait_event or app_check_event plays the lists set
 * by a test or read from the environment. Scripts must be set before the call that uses them, and
 * reset() clears only part of what is kept.
 */
#include "recording_toolkit.h"

#include "arena.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <sstream>

namespace appwrap {
void callback(Control *activated); // the binding's scanner action, for naming it
}

// number is the N of the recorded name appN.
struct App {
  int number;
};
// height is what app_font_height answers and what width_of builds its default widths from.
struct AppFont {
  int height;
};

namespace recording {
namespace {

// Records live below 2^31 in the real toolkit's own arena.
void *arena_alloc(std::size_t size) {
  // A failed allocation ends the program in this function, so callers use the result without a
  // check.
  void *p = apptk::arena_alloc(size);
  if (p == nullptr)
    std::abort(); // the arena has said why
  return p;
}

// Gives a record its own copy, so the caller may reuse or free its buffer afterwards. The size
// includes the closing null: "Quit" takes 5 bytes. text must not be null; the callers test for
// that first.
char *arena_copy(const char *text) {
  char *copy = static_cast<char *>(arena_alloc(std::strlen(text) + 1));
  std::strcpy(copy, text);
  return copy;
}

// What the double remembers between calls. Some of it belongs to one test and is cleared by
// reset(); the rest belongs to the process, as the notes on the members say.
struct State {
  std::vector<std::string> calls;
  // Addresses exactly as the caller passed them, not copies, so a test can tell which buffer
  // arrived. The characters behind them may be gone by the time a test looks.
  std::vector<const void *> texts;
  // Entries outlive app_close_window, app_del_app and reset(), so a line can still name a record
  // that is no longer live.
  std::map<const void *, std::string> names;
  // The last number given out for each kind, with "app" counted here too. A missing entry starts
  // at 0, so the first record of a kind gets 1.
  std::map<std::string, int> numbers;
  std::map<MenuAction, std::string> actions;
  // In order of creation. by_text searches from the front, so of two controls with the same text
  // the older one is found.
  std::vector<Control *> controls;
  std::map<const void *, int> kinds; // live records and their APP_KIND_ values
  // Each event is the controls to activate and the result to return once their actions have run.
  std::deque<std::pair<std::vector<Control *>, int>> events;
  std::vector<Control *> loop;
  // The answer of the question dialogs; while it is empty they read their answer from the message,
  // see question().
  std::optional<int> code;
  // Tells "no answer scripted" from "scripted to answer nothing": an empty answer with this set
  // means a cancelled dialog.
  bool answer_set = false;
  std::optional<std::string> answer;
  // One font per height, kept across reset(), so the same height gives the same pointer.
  std::map<int, AppFont *> fonts;
  // Widths fixed by a test for whole texts; they apply whatever the font.
  std::map<std::string, int> widths;
  // The address of the last reply handed out. The caller owns and frees that block, so this is for
  // comparing, not for reading.
  const void *answer_block = nullptr;
  bool fail_app = false;
  bool app_ended = false;
  // Used by one drawing call and then put back to 0, see drawing_result().
  int drawing_result = 0;
  // While empty, app_get_drawing_point answers APP_DRAW_NO_CLICK.
  std::optional<std::pair<float, float>> drawing_point;
  // zoom and pan: the range app_get_drawing_view gives
  float drawing_view[4] = {0, 1, 0, 1};
  // Not cleared by reset(), so the environment is read at most once in a process.
  bool script_read = false;
  // Opened by app_new_app when the environment names a file; while null, the lines are kept in
  // memory only.
  std::FILE *trace = nullptr;
};

// The static is built on the first call, so the state is ready even for code that runs before
// main.
State &state() {
  static State s;
  return s;
}

// Writes a text as a C literal, so that one call stays one line of plain ASCII. A null gives the
// bare word null, which differs from the text "null" in its quotes. The bytes are read as
// unsigned: byte 233 prints as \xe9, while a negative char would widen to \xffffffe9 and no longer
// fit buf.
std::string quoted(const char *text) {
  if (text == nullptr)
    return "null";
  std::string out = "\"";
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p) {
    char buf[8];
    switch (*p) {
    case '\t':
      out += "\\t";
      break;
    case '\n':
      out += "\\n";
      break;
    case '"':
      out += "\\\"";
      break;
    case '\\':
      out += "\\\\";
      break;
    default:
      if (*p < 32 || *p > 126) {
        std::snprintf(buf, sizeof buf, "\\x%02x", *p);
        out += buf;
      } else {
        out += static_cast<char>(*p);
      }
    }
  }
  return out + "\"";
}

std::string rect(Rect r) {
  std::ostringstream s;
  s << "{" << r.x << "," << r.y << "," << r.width << "," << r.height << "}";
  return s.str();
}

// An action is shown by a word and not by its address, so the lines stay the same from run to run.
// The binding's own callback is tested before the names given by name_action; an action that
// nobody named shows as "procedure".
std::string action_name(MenuAction a) {
  if (a == nullptr)
    return "none";
  if (a == appwrap::callback)
    return "callback";
  auto it = state().actions.find(a);
  return it != state().actions.end() ? it->second : "procedure";
}

// Adds the line to the list that tests read and, if a trace is open, to the file as well.
void record(const std::string &line) {
  State &s = state();
  s.calls.push_back(line);
  if (s.trace != nullptr) {
    std::fprintf(s.trace, "%s\n", line.c_str());
    // Flushed line by line, so the file holds the calls up to the last one even when the program
    // then aborts.
    std::fflush(s.trace);
  }
}

// Returns its argument so that it can be wrapped around a text inside the expression that builds
// the line: quoted(received(title)) both notes the address and prints the text.
const char *received(const char *text) {
  state().texts.push_back(text);
  return text;
}

// The double's name for each kind of app.h's APP_KINDS: records are named
// kind1, kind2 ... and a list box's children list1.vbar, list1.hbar and
// list1.area. A new kind in app.h does not compile here until it has one.
namespace kind_names {
constexpr char WINDOW[] = "window", MENU_BAR[] = "bar", MENU[] = "menu", MENU_ITEM[] = "item",
               TEXT_BOX[] = "textbox", BUTTON[] = "button", LIST_BOX[] = "list",
               SCROLL_BAR[] = "vbar", LIST_AREA[] = "area", LABEL[] = "label",
               CHECK_BOX[] = "checkbox", SLIDER[] = "slider", PROGRESS_BAR[] = "progress",
               SEPARATOR[] = "separator", DRAWING[] = "drawing", ROW[] = "row", COLUMN[] = "column",
               TIMER[] = "timer", CHOICE[] = "choice", RADIO_BUTTON[] = "radio",
               NUMBER_BOX[] = "numberbox", TEXT_VIEW[] = "textview",
               /* tables and tab pages */ TABLE[] = "table", TABS[] = "tabs", TAB_PAGE[] = "page";
} // namespace kind_names

// The APP_KIND_ value of the records named kind1, kind2 ... and of a list
// box's children.
int kind_number(const std::string &kind) {
  if (kind == "hbar")
    return APP_KIND_SCROLL_BAR; // the second of a list box's bars
// APP_KINDS expands this once for each kind. For MENU it becomes: if kind equals kind_names::MENU,
// which is "menu", return APP_KIND_MENU. The second argument of an entry is not used here.
#define KIND_OF_NAME(name, words)                                                                  \
  if (kind == kind_names::name)                                                                    \
    return APP_KIND_##name;
  APP_KINDS(KIND_OF_NAME)
#undef KIND_OF_NAME
  std::fprintf(stderr, "recording toolkit: no kind number for '%s'\n", kind.c_str());
  // The names come from the constructors in this file, so an unknown one is a slip here and stops
  // the program at once.
  std::abort();
}

// Creates a live record, names it and makes it known to scripts. The caller records its line
// first, and fills in the action and any starting value other than -1 afterwards. Fields not set
// here, such as action and extra, are read later by run() and app_add_choice_item, which count on
// the arena's blocks starting out as zero.
Control *new_control(const std::string &kind, Control *parent, Rect area, const char *text) {
  State &s = state();
  auto *c = static_cast<Control *>(arena_alloc(sizeof(Control)));
  // The record and the table get the same number. app_kind_of answers from the table, so a record
  // missing there does not count as live.
  c->kind = s.kinds[c] = kind_number(kind);
  c->parent = parent;
  c->area = area;
  c->text = text != nullptr ? arena_copy(text) : nullptr;
  // Stands for "no line chosen" in a list box; constructors with another starting value overwrite
  // it.
  c->value = -1;
  c->font = font(13);
  // The second button makes numbers["button"] go from 1 to 2 and is named "button2".
  s.names[c] = kind + std::to_string(++s.numbers[kind]);
  s.controls.push_back(c);
  return c;
}

// Makes a part of a list box, named after its owner, such as "list1.vbar"; the parent must have
// its name already. It takes no number and is not put in controls, so a script cannot name it. The
// parent link lets app_close_window drop it with its window.
Control *child(Control *parent, const char *suffix) {
  State &s = state();
  auto *c = static_cast<Control *>(arena_alloc(sizeof(Control)));
  c->parent = parent;
  c->kind = s.kinds[c] = kind_number(suffix);
  s.names[c] = s.names[parent] + "." + suffix;
  return c;
}

// Scripts given by a Fortran test through the environment, naming controls
// by their text: APPWRAP_DOUBLE_EVENTS="About||Quit,Help|end" (events for
// app_wait_event, "end" returning 0) and APPWRAP_DOUBLE_LOOP="About,Help".
Control *by_text(const std::string &text) {
  // The whole text must match, as it stands now, so a control renamed by app_set_control_text is
  // found under its new text. A script that names a missing control ends the program with status
  // 3, since going on would test something else.
  for (Control *c : state().controls)
    if (c->text != nullptr && text == c->text)
      return c;
  std::fprintf(stderr, "recording toolkit: no control with the text '%s'\n", text.c_str());
  std::exit(3);
}

// Empty names are dropped, so an empty list gives no controls. A control whose text contains a
// comma cannot be named this way.
std::vector<Control *> controls_named(const std::string &list) {
  std::vector<Control *> out;
  std::stringstream in(list);
  std::string name;
  while (std::getline(in, name, ','))
    if (!name.empty())
      out.push_back(by_text(name));
  return out;
}

// Turns the environment's scripts into events and a loop list. "About||Quit,Help|end" gives four
// events: About with result 1, no control with result 1, Quit and Help together with result 1, and
// no control with result 0. Texts are looked up at once, so the controls must exist before the
// first wait, check or main loop. Events are added behind those of add_event, while a loop script
// replaces the list from set_loop.
void read_script() {
  State &s = state();
  if (s.script_read)
    return;
  s.script_read = true;
  if (const char *events = std::getenv("APPWRAP_DOUBLE_EVENTS")) {
    std::stringstream in(events);
    std::string event;
    while (std::getline(in, event, '|')) {
      if (event == "end")
        s.events.push_back({{}, 0});
      else
        s.events.push_back({controls_named(event), 1});
    }
  }
  if (const char *loop = std::getenv("APPWRAP_DOUBLE_LOOP"))
    s.loop = controls_named(loop);
}

// Each action is fetched just before its call, so one action may change that of a later control.
// The list must stay unchanged meanwhile: app_main_loop passes the stored one itself, so an action
// must not call set_loop there.
void run(const std::vector<Control *> &activated) {
  for (Control *c : activated)
    if (c->action != nullptr)
      c->action(c);
}

} // namespace

const std::vector<std::string> &calls() {
  return state().calls;
}
const std::vector<const void *> &received_texts() {
  return state().texts;
}
const void *last_answer_block() {
  return state().answer_block;
}

// Forgets what was recorded but leaves scripts, answers and numbering alone, so a test can set up
// its controls and then look only at the calls that follow.
void clear_calls() {
  state().calls.clear();
  state().texts.clear();
}

// Returns scripts, answers and numbering to their start for the next test. Kept are the names,
// action names, controls, live records, fonts, trace and the mark that the environment was read,
// and also the tables, number box values and column REALs held outside State. Since numbering
// restarts, a new button is "button1" again even if an older record has that name.
void reset() {
  State &s = state();
  s.calls.clear();
  s.texts.clear();
  s.events.clear();
  s.loop.clear();
  s.code.reset();
  s.answer.reset();
  s.answer_set = false;
  s.widths.clear();
  s.numbers.clear();
  s.answer_block = nullptr;
  s.fail_app = false;
  s.app_ended = false;
  s.drawing_result = 0;
  s.drawing_point.reset();
  // Odd places get 1 and even places 0, which gives 0, 1, 0, 1: both axes run from 0 to 1.
  for (int i = 0; i < 4; ++i)
    s.drawing_view[i] = i % 2 ? 1.0f : 0.0f;
}

// Looks the address up without reading what it points to, so a stale handle can be named too. An
// address that has no name is printed as it is, and then differs from run to run.
std::string name_of(const void *record) {
  if (record == nullptr)
    return "null";
  auto it = state().names.find(record);
  if (it != state().names.end())
    return it->second;
  std::ostringstream s;
  s << record;
  return s.str();
}

// Naming the same action again replaces its name.
void name_action(MenuAction action, const std::string &name) {
  state().actions[action] = name;
}
// Joins the end of the queue. The result is what app_wait_event or app_check_event returns after
// running the actions of these controls.
void add_event(const std::vector<Control *> &activated, int result) {
  state().events.push_back({activated, result});
}
void set_loop(const std::vector<Control *> &activated) {
  state().loop = activated;
}
// Passing no code goes back to answers read from the message.
void set_answer_code(std::optional<int> code) {
  state().code = code;
}
// Passing no text scripts a cancelled dialog, which answers null. Only reset() goes back to the
// default answers.
void set_answer_text(std::optional<std::string> text) {
  state().answer_set = true;
  state().answer = std::move(text);
}
void set_width(const std::string &text, int width) {
  state().widths[text] = width;
}
// Changes the text without recording a call, so a test can act as the user typing. The new text is
// a fresh copy; the old one is neither freed nor overwritten here.
void set_control_text(Control *c, const char *text) {
  c->text = text != nullptr ? arena_copy(text) : nullptr;
}
void fail_new_app(bool fail) {
  state().fail_app = fail;
}

void end_app(bool ended) {
  state().app_ended = ended;
}
// Meant for the very next drawing call: that call takes the result, and later ones get 0 until
// this is called again.
void set_drawing_result(int result) {
  state().drawing_result = result;
}
void set_drawing_point(std::optional<std::pair<float, float>> point) {
  state().drawing_point = point;
}
void set_drawing_view(float xmin, float xmax, float ymin, float ymax) {
  const float v[4] = {xmin, xmax, ymin, ymax};
  std::copy(v, v + 4, state().drawing_view);
}

// Without a scripted width each byte counts height / 2 + 1, in whole numbers. At height 13 that is
// 6 + 1 = 7, so "Quit" is 28 wide. Bytes are counted and not characters, so a two-byte UTF-8
// letter counts twice.
int width_of(const AppFont *f, const std::string &text) {
  auto it = state().widths.find(text);
  return it != state().widths.end() ? it->second
                                    : static_cast<int>(text.size()) * (f->height / 2 + 1);
}

AppFont *font(int height) {
  State &s = state();
  // A new height puts a null in the map. f refers to that slot, so the assignment below stores the
  // font there for the next request.
  AppFont *&f = s.fonts[height];
  if (f == nullptr) {
    f = static_cast<AppFont *>(arena_alloc(sizeof(AppFont)));
    f->height = height;
    s.names[f] = "font" + std::to_string(height);
  }
  return f;
}

} // namespace recording

using namespace recording;

extern "C" {

// Records the call before it can fail, so a refused start appears in the lines too.
App *app_new_app(int argc, char **argv) {
  State &s = state();
  // Must come before record(), or the first line would be missing from the file. If the file
  // cannot be opened the trace stays null and the next app_new_app tries again.
  if (s.trace == nullptr)
    if (const char *path = std::getenv("APPWRAP_DOUBLE_TRACE"))
      s.trace = std::fopen(path, "wb");
  std::ostringstream line;
  line << "app_new_app(" << argc << ", " << (argv == nullptr ? "null" : "argv") << ")";
  record(line.str());
  if (s.fail_app) {
    std::fprintf(stderr, "recording toolkit: no display\n");
    return nullptr;
  }
  auto *app = static_cast<App *>(arena_alloc(sizeof(App)));
  app->number = ++s.numbers["app"];
  s.names[app] = "app" + std::to_string(app->number);
  return app;
}

// Only the table of live records is emptied. The names stay, so a later line can still name an old
// handle while app_kind_of answers APP_KIND_NONE for it.
void app_del_app(App *app) {
  record("app_del_app(" + name_of(app) + ")");
  state().kinds.clear(); // one application at a time: every record goes
}

// Answers from the table of live records, never reading the address; not
// recorded as a call, since the binding asks it before every use of a handle.
int app_kind_of(const void *record) {
  auto it = state().kinds.find(record);
  return it != state().kinds.end() ? it->second : APP_KIND_NONE;
}

// Activates each control of the loop list once, in order, and returns without waiting. The list is
// not used up, so a second call runs it again.
void app_main_loop(App *app) {
  record("app_main_loop(" + name_of(app) + ")");
  read_script();
  run(state().loop);
}

namespace {
// One scripted event, for app_wait_event and app_check_event alike.
int next_event() {
  read_script();
  State &s = state();
  // Running out of events answers 0, the same as a scripted "end", so a program that waits in a
  // loop comes to its end.
  if (s.events.empty())
    return 0;
  // Copied and taken off the queue before its actions run, so an action may add events or wait for
  // the next one itself.
  auto event = s.events.front();
  s.events.pop_front();
  run(event.first);
  return event.second;
}
} // namespace

int app_wait_event(App *app) {
  record("app_wait_event(" + name_of(app) + ")");
  return next_event();
}

// A window has no parent, which makes it the top of the chain that app_close_window climbs.
Control *app_new_window(App *app, Rect r, const char *title, long flags) {
  record("app_new_window(" + name_of(app) + ", " + rect(r) + ", " + quoted(received(title)) + ", " +
         std::to_string(flags) + ")");
  return new_control("window", nullptr, r, title);
}

void app_show_window(Control *window) {
  record("app_show_window(" + name_of(window) + ")");
}

Menu *app_new_menu_bar(Control *window) {
  record("app_new_menu_bar(" + name_of(window) + ")");
  return new_control("bar", window, Rect{0, 0, 0, 0}, nullptr);
}

Menu *app_new_menu(Menu *bar, const char *name) {
  record("app_new_menu(" + name_of(bar) + ", " + quoted(received(name)) + ")");
  return new_control("menu", bar, Rect{0, 0, 0, 0}, name);
}

// Clicking the item is played by naming its text in an event; key is stored and shown but triggers
// nothing here.
Menu *app_new_menu_item(Menu *menu, const char *name, int key, MenuAction action) {
  record("app_new_menu_item(" + name_of(menu) + ", " + quoted(received(name)) + ", " +
         std::to_string(key) + ", " + action_name(action) + ")");
  Control *item = new_control("item", menu, Rect{0, 0, 0, 0}, name);
  item->action = action;
  item->key = key;
  return item;
}

Control *app_new_text_box(Control *window, Rect r, const char *text) {
  record("app_new_text_box(" + name_of(window) + ", " + rect(r) + ", " + quoted(received(text)) +
         ")");
  return new_control("textbox", window, r, text);
}

Control *app_new_button(Control *window, Rect r, const char *label, MenuAction action) {
  record("app_new_button(" + name_of(window) + ", " + rect(r) + ", " + quoted(received(label)) +
         ", " + action_name(action) + ")");
  Control *button = new_control("button", window, r, label);
  button->action = action;
  return button;
}

// items is an array ended by a null, or null for an empty list box. Two lines show as
// {"one","two",null}. The array is kept and not copied, and app_clear_list_box later releases it
// and its lines with free, so both must come from malloc and belong to the list box from here on.
Control *app_new_list_box(Control *window, Rect r, char **items, MenuAction action) {
  std::string shown = "null";
  int count = 0;
  if (items != nullptr) {
    shown = "{";
    for (; items[count] != nullptr; ++count)
      shown += quoted(items[count]) + ",";
    shown += "null}";
  }
  record("app_new_list_box(" + name_of(window) + ", " + rect(r) + ", " + shown + ", " +
         action_name(action) + ")");
  Control *list = new_control("list", window, r, nullptr);
  list->action = action;
  auto *s = static_cast<ListBoxState *>(arena_alloc(sizeof(ListBoxState)));
  s->count = count;
  s->items = items;
  s->owner = list;
  s->v_bar = child(list, "vbar");
  s->h_bar = child(list, "hbar");
  s->list_area = child(list, "area");
  list->data = s;
  return list;
}

// The line chosen last by app_set_list_box_item, or -1 for none.
int app_get_list_box_item(Control *list) {
  record("app_get_list_box_item(" + name_of(list) + ")");
  return list->value;
}

// Gives the record's own text and not a copy, or null for a control made without one.
char *app_get_control_text(Control *c) {
  record("app_get_control_text(" + name_of(c) + ")");
  return c->text;
}

Rect app_get_control_area(Control *c) {
  record("app_get_control_area(" + name_of(c) + ")");
  return c->area;
}

void app_set_control_area(Control *c, Rect r) {
  record("app_set_control_area(" + name_of(c) + ", " + rect(r) + ")");
  c->area = r;
}

// Leaves no line; the rectangle shows up in the call it is passed to.
Rect app_new_rect(int x, int y, int width, int height) {
  return Rect{x, y, width, height};
}

// Only recorded: the bar keeps no position that a test could read back.
void app_change_scroll_bar(Control *bar, int pos, int max, int page) {
  record("app_change_scroll_bar(" + name_of(bar) + ", " + std::to_string(pos) + ", " +
         std::to_string(max) + ", " + std::to_string(page) + ")");
}

void app_redraw_control(Control *c) {
  record("app_redraw_control(" + name_of(c) + ")");
}

int app_font_height(AppFont *f) {
  record("app_font_height(" + name_of(f) + ")");
  return f->height;
}

// Only the first len bytes are measured, yet the line shows the whole text, so text must end in a
// null even when len stops short of it. "Quit" with len 2 at height 13 gives 14.
int app_font_width(AppFont *f, const char *text, int len) {
  record("app_font_width(" + name_of(f) + ", " + quoted(text) + ", " + std::to_string(len) + ")");
  return width_of(f, std::string(text, static_cast<std::size_t>(len)));
}

namespace {
// Without a scripted code the message itself carries the answer: "2" answers 2, and a message that
// does not start with a number answers 0. This lets a test choose the answer through the arguments
// alone.
int question(const char *op, App *app, const char *title, const char *message) {
  record(std::string(op) + "(" + name_of(app) + ", " + quoted(received(title)) + ", " +
         quoted(received(message)) + ")");
  return state().code ? *state().code : std::atoi(message);
}

// Unless an answer was scripted, the question comes back as the reply, and the question "cancel"
// plays a cancelled dialog by answering null. q must not be null when no answer is set. The reply
// is a new malloc block each time, and its address is noted for last_answer_block().
char *text_dialog(const char *op, App *app, const char *title, const char *q, const char *d) {
  record(std::string(op) + "(" + name_of(app) + ", " + quoted(received(title)) + ", " +
         quoted(received(q)) + ", " + quoted(received(d)) + ")");
  std::optional<std::string> answer = state().answer;
  if (!state().answer_set)
    answer = std::strcmp(q, "cancel") == 0 ? std::nullopt : std::optional<std::string>(q);
  if (!answer)
    return nullptr;
  char *reply = static_cast<char *>(std::malloc(answer->size() + 1)); // the caller frees it
  std::memcpy(reply, answer->c_str(), answer->size() + 1);
  state().answer_block = reply;
  return reply;
}
} // namespace

void app_ask_ok(App *app, const char *title, const char *message) {
  question("app_ask_ok", app, title, message);
}
int app_ask_ok_cancel(App *app, const char *title, const char *message) {
  return question("app_ask_ok_cancel", app, title, message);
}
int app_ask_yes_no(App *app, const char *title, const char *message) {
  return question("app_ask_yes_no", app, title, message);
}
int app_ask_yes_no_cancel(App *app, const char *title, const char *message) {
  return question("app_ask_yes_no_cancel", app, title, message);
}
char *app_ask_string(App *app, const char *title, const char *question, const char *deflt) {
  return text_dialog("app_ask_string", app, title, question, deflt);
}
char *app_ask_file_open(App *app, const char *title, const char *question, const char *deflt) {
  return text_dialog("app_ask_file_open", app, title, question, deflt);
}
char *app_ask_file_save(App *app, const char *title, const char *question, const char *deflt) {
  return text_dialog("app_ask_file_save", app, title, question, deflt);
}

// The form dialog: each field as label/kind/count/"value". Without an
// answer set it answers the values unchanged, a list's ", " as tabs.
char *app_ask_form(App *app, const char *title, const AppField *fields, int nfields) {
  std::string shown, block;
  for (int i = 0; i < nfields; ++i) {
    // Label and value must not be null: both are turned into std::string below.
    const AppField &f = fields[i];
    shown += std::string(i ? ", " : "") + received(f.label) + "/" + std::to_string(f.kind) + "/" +
             std::to_string(f.count) + "/" + quoted(received(f.value));
    std::string v = f.value;
    // Each pass replaces the first remaining comma and space with one tab until none is left: "1,
    // 2, 3" becomes 1, tab, 2, tab, 3. The kind of the field is not looked at.
    for (std::size_t p; (p = v.find(", ")) != std::string::npos;)
      v.replace(p, 2, "\t");
    // Each value is closed by its own null character, so the fields "x" and "yz" make a block of 5
    // bytes. A scripted answer has to hold these nulls itself.
    block += v + '\0';
  }
  record("app_ask_form(" + name_of(app) + ", " + quoted(received(title)) + ", [" + shown + "])");
  std::optional<std::string> answer = state().answer_set ? state().answer : block;
  if (!answer)
    return nullptr;
  char *reply = static_cast<char *>(std::malloc(answer->size() + 1)); // the caller frees it
  // The length is used here because the block has nulls inside, where a string copy would stop
  // after the first value. The extra byte adds one more null at the end.
  std::memcpy(reply, answer->data(), answer->size() + 1);
  state().answer_block = reply;
  return reply;
}
// Refuses the text "refuse", as the toolkit refuses a malformed one.
int app_set_file_types(App *app, const char *types, char *why, int why_size) {
  record("app_set_file_types(" + name_of(app) + ", " + quoted(received(types)) + ")");
  if (std::strcmp(types, "refuse") != 0)
    return 0;
  // The reason is cut to why_size, closing null included. When the types are accepted, why is left
  // untouched.
  std::snprintf(why, static_cast<std::size_t>(why_size), "refused");
  return -1;
}

// Changing controls after creation, the controls that hold a value, events
// without waiting and closing.
void app_set_control_text(Control *c, const char *text) {
  record("app_set_control_text(" + name_of(c) + ", " + quoted(received(text)) + ")");
  set_control_text(c, text);
}

// Only recorded: a script can still activate a disabled control.
void app_enable_control(Control *c, int enabled) {
  record("app_enable_control(" + name_of(c) + ", " + std::to_string(enabled) + ")");
}

void app_set_control_action(Control *c, MenuAction action) {
  record("app_set_control_action(" + name_of(c) + ", " + action_name(action) + ")");
  c->action = action;
}

void app_clear_list_box(Control *list) {
  record("app_clear_list_box(" + name_of(list) + ")");
  // As the toolkit does: the list box frees the lines it owns.
  auto *s = static_cast<ListBoxState *>(list->data);
  if (s->items != nullptr) {
    for (char **p = s->items; *p != nullptr; ++p)
      std::free(*p);
    std::free(s->items);
  }
  s->items = nullptr;
  // With count at 0, app_get_list_box_text answers null for any index and does not touch the freed
  // lines.
  s->count = s->v_pos = s->h_pos = s->v_max = s->h_max = 0;
  list->value = -1;
}

// Stores the index without checking it against the number of lines and without running the action.
void app_set_list_box_item(Control *list, int index) {
  record("app_set_list_box_item(" + name_of(list) + ", " + std::to_string(index) + ")");
  list->value = index;
}

// Indexes start at 0: with three lines, 0 to 2 give a text, while -1 and 3 give null. The text
// belongs to the list box and is gone after app_clear_list_box.
const char *app_get_list_box_text(Control *list, int index) {
  record("app_get_list_box_text(" + name_of(list) + ", " + std::to_string(index) + ")");
  auto *s = static_cast<ListBoxState *>(list->data);
  return index >= 0 && index < s->count ? s->items[index] : nullptr;
}

// Makes no record, so a separator takes no number and the items after it keep counting on.
void app_add_menu_separator(Menu *menu) {
  record("app_add_menu_separator(" + name_of(menu) + ")");
}

Control *app_new_label(Control *window, Rect r, const char *text) {
  record("app_new_label(" + name_of(window) + ", " + rect(r) + ", " + quoted(received(text)) + ")");
  return new_control("label", window, r, text);
}

Control *app_new_check_box(Control *window, Rect r, const char *label, MenuAction action) {
  record("app_new_check_box(" + name_of(window) + ", " + rect(r) + ", " + quoted(received(label)) +
         ", " + action_name(action) + ")");
  Control *box = new_control("checkbox", window, r, label);
  box->action = action;
  // Starts unchecked instead of at -1. Activating the box does not change this; a test that plays
  // a click sets the value itself.
  box->value = 0;
  return box;
}

// The slider starts at min. max is only recorded, and later values are not held within the range.
Control *app_new_slider(Control *window, Rect r, int min, int max, MenuAction action) {
  record("app_new_slider(" + name_of(window) + ", " + rect(r) + ", " + std::to_string(min) + ", " +
         std::to_string(max) + ", " + action_name(action) + ")");
  Control *slider = new_control("slider", window, r, nullptr);
  slider->action = action;
  slider->value = min;
  return slider;
}

// Rows and columns get an empty area and place nothing; the children keep the areas they were made
// with.
Control *app_new_row(Control *parent) {
  record("app_new_row(" + name_of(parent) + ")");
  return new_control("row", parent, Rect{0, 0, 0, 0}, nullptr);
}

Control *app_new_column(Control *parent) {
  record("app_new_column(" + name_of(parent) + ")");
  return new_control("column", parent, Rect{0, 0, 0, 0}, nullptr);
}

void app_set_stretch(Control *c, int stretch) {
  record("app_set_stretch(" + name_of(c) + ", " + std::to_string(stretch) + ")");
  c->stretch = stretch;
}

// A fixed scale keeps sizes independent of the display. The line leaves the App out.
double app_layout_scale(App *) {
  record("app_layout_scale()");
  return 1.0;
}

Control *app_new_progress_bar(Control *window, Rect r) {
  record("app_new_progress_bar(" + name_of(window) + ", " + rect(r) + ")");
  Control *bar = new_control("progress", window, r, nullptr);
  bar->value = 0;
  return bar;
}

int app_get_control_value(Control *c) {
  record("app_get_control_value(" + name_of(c) + ")");
  return c->value;
}

void app_set_control_value(Control *c, int value) {
  record("app_set_control_value(" + name_of(c) + ", " + std::to_string(value) + ")");
  c->value = value;
}

// The timer does not fire by itself; its action runs when a test puts it in an event or the loop
// list. It has no parent, so closing a window leaves it live, and app_del_app ends it. Its
// interval is kept as its value.
Control *app_new_timer(App *app, int ms, MenuAction action) {
  record("app_new_timer(" + name_of(app) + ", " + std::to_string(ms) + ", " + action_name(action) +
         ")");
  Control *timer = new_control("timer", nullptr, Rect{0, 0, 0, 0}, nullptr);
  timer->action = action;
  timer->value = ms;
  return timer;
}

} // extern "C"

// Choices, radio buttons, number boxes, live sliders and text views: a
// choice's lines counted in extra, a number box's value kept here.
namespace {
std::map<const Control *, float> &reals() {
  static std::map<const Control *, float> values;
  return values;
}
// Nine significant digits tell any two floats apart, so a rounding slip on the way shows: the
// float nearest 0.1 prints as 0.100000001.
std::string real_text(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}
} // namespace

extern "C" {

Control *app_new_choice(Control *window, Rect r, MenuAction action) {
  record("app_new_choice(" + name_of(window) + ", " + rect(r) + ", " + action_name(action) + ")");
  Control *choice = new_control("choice", window, r, nullptr);
  choice->action = action;
  // Nothing is chosen while the choice has no lines.
  choice->value = -1;
  return choice;
}

void app_add_choice_item(Control *choice, const char *text) {
  record("app_add_choice_item(" + name_of(choice) + ", " + quoted(received(text)) + ")");
  // The first line added becomes the chosen one; later lines only raise the count. After two lines
  // extra is 2 and value is still 0.
  if (choice->extra++ == 0)
    choice->value = 0;
}

Control *app_new_radio_button(Control *window, Rect r, const char *label, Control *group,
                              MenuAction action) {
  record("app_new_radio_button(" + name_of(window) + ", " + rect(r) + ", " +
         quoted(received(label)) + ", " + (group ? name_of(group) : std::string("null")) + ", " +
         action_name(action) + ")");
  Control *radio = new_control("radio", window, r, label);
  radio->action = action;
  // A button without a group starts one and is the checked member; those that join start
  // unchecked. Setting one later does not clear the others here.
  radio->value = group ? 0 : 1;
  return radio;
}

Control *app_new_number_box(Control *window, Rect r, float value, float min, float max,
                            MenuAction action) {
  record("app_new_number_box(" + name_of(window) + ", " + rect(r) + ", " + real_text(value) + ", " +
         real_text(min) + ", " + real_text(max) + ", " + action_name(action) + ")");
  Control *box = new_control("numberbox", window, r, nullptr);
  box->action = action;
  // Kept as given, even outside min and max, which are only recorded.
  reals()[box] = value;
  return box;
}

// A control that has no value yet reads as 0, and the lookup adds that entry.
float app_get_control_real(Control *c) {
  record("app_get_control_real(" + name_of(c) + ")");
  return reals()[c];
}

void app_set_control_real(Control *c, float value) {
  record("app_set_control_real(" + name_of(c) + ", " + real_text(value) + ")");
  reals()[c] = value;
}

void app_set_slider_live(Control *slider, int live) {
  record("app_set_slider_live(" + name_of(slider) + ", " + std::to_string(live) + ")");
}

Control *app_new_text_view(Control *window, Rect r) {
  record("app_new_text_view(" + name_of(window) + ", " + rect(r) + ")");
  return new_control("textview", window, r, nullptr);
}

// The line is recorded but not added to the view's text.
void app_append_text(Control *view, const char *line) {
  record("app_append_text(" + name_of(view) + ", " + quoted(received(line)) + ")");
}

int app_check_event(App *app) {
  record("app_check_event(" + name_of(app) + ")");
  return next_event();
}

// Shares the window's action field, so an event that names the window by its title plays the user
// closing it.
void app_set_close_action(Control *window, MenuAction action) {
  record("app_set_close_action(" + name_of(window) + ", " + action_name(action) + ")");
  window->action = action;
}

// The window and every record under it stop being live, as in the toolkit.
void app_close_window(Control *window) {
  record("app_close_window(" + name_of(window) + ")");
  State &s = state();
  // Climbs from each live record through its parents: list1.vbar leads to list1 and on to its
  // window, and is dropped if that is the one closing. The window matches itself at the first
  // step. Only table entries go, not the records' memory, so the parent links stay readable during
  // the walk. erase returns the next entry, which keeps the iterator usable.
  for (auto it = s.kinds.begin(); it != s.kinds.end();) {
    const Control *c = static_cast<const Control *>(it->first);
    while (c != nullptr && c != window)
      c = c->parent;
    it = c != nullptr ? s.kinds.erase(it) : std::next(it);
  }
}

// Not recorded: the binding asks before every entry point that shows something.
int app_has_ended(App *app) {
  (void)app;
  return state().app_ended ? 1 : 0;
}

} // extern "C"

// Drawing areas: the numbers as %g, arrays in full.
namespace {

// Six significant digits hide float noise, so 0.1f prints as 0.1. Larger numbers are rounded,
// whole ones too: 1234567 prints as 1.23457e+06.
std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Seventeen significant digits tell any two doubles apart: 0.1 prints as 0.10000000000000001. A
// value that went through a float on the way would show other digits.
std::string exact(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

std::string nums(std::initializer_list<double> values) {
  std::string out;
  for (double v : values)
    out += (out.empty() ? "" : ", ") + num(v);
  return out;
}

// v must hold n values. With n at 0 the result is {} and v is not read, so it may then be null.
std::string array(int n, const float *v) {
  std::string out = "{";
  for (int i = 0; i < n; ++i)
    out += (i ? "," : "") + num(v[i]);
  return out + "}";
}

// The scripted result, once.
int drawing_result() {
  int result = state().drawing_result;
  state().drawing_result = 0;
  return result;
}

// Records first and takes the scripted result second, so a call that is made to fail still leaves
// its line.
int drawn(const std::string &line) {
  record(line);
  return drawing_result();
}

} // namespace

extern "C" {

// Does not take the scripted drawing result; that waits for the first call on the drawing.
Control *app_new_drawing(Control *window, Rect r, MenuAction action) {
  record("app_new_drawing(" + name_of(window) + ", " + rect(r) + ", " + action_name(action) + ")");
  Control *drawing = new_control("drawing", window, r, nullptr);
  drawing->action = action;
  return drawing;
}

int app_set_drawing_scale(Control *d, float xmin, float xmax, float ymin, float ymax) {
  return drawn("app_set_drawing_scale(" + name_of(d) + ", " + nums({xmin, xmax, ymin, ymax}) + ")");
}

// The factor 1.0 makes doubles of the ints, because a braced list of doubles does not accept int
// variables.
int app_set_drawing_color(Control *d, int red, int green, int blue) {
  return drawn("app_set_drawing_color(" + name_of(d) + ", " +
               nums({1.0 * red, 1.0 * green, 1.0 * blue}) + ")");
}

int app_set_line_width(Control *d, int width) {
  return drawn("app_set_line_width(" + name_of(d) + ", " + num(width) + ")");
}

int app_set_line_style(Control *d, int style) {
  return drawn("app_set_line_style(" + name_of(d) + ", " + num(style) + ")");
}

int app_set_marker(Control *d, int shape, int size) {
  return drawn("app_set_marker(" + name_of(d) + ", " + num(shape) + ", " + num(size) + ")");
}

int app_set_text_size(Control *d, int size) {
  return drawn("app_set_text_size(" + name_of(d) + ", " + num(size) + ")");
}

int app_draw_line(Control *d, float x1, float y1, float x2, float y2) {
  return drawn("app_draw_line(" + name_of(d) + ", " + nums({x1, y1, x2, y2}) + ")");
}

int app_draw_polyline(Control *d, int n, const float *x, const float *y) {
  return drawn("app_draw_polyline(" + name_of(d) + ", " + num(n) + ", " + array(n, x) + ", " +
               array(n, y) + ")");
}

int app_draw_markers(Control *d, int n, const float *x, const float *y) {
  return drawn("app_draw_markers(" + name_of(d) + ", " + num(n) + ", " + array(n, x) + ", " +
               array(n, y) + ")");
}

// Double precision: the doubles to their last digit, then the floats.
int app_set_drawing_scale_d(Control *d, double xmin, double xmax, double ymin, double ymax) {
  return drawn("app_set_drawing_scale_d(" + name_of(d) + ", " + exact(xmin) + ", " + exact(xmax) +
               ", " + exact(ymin) + ", " + exact(ymax) + ")");
}

int app_draw_polyline_at(Control *d, double x0, double y0, int n, const float *dx,
                         const float *dy) {
  return drawn("app_draw_polyline_at(" + name_of(d) + ", " + exact(x0) + ", " + exact(y0) + ", " +
               num(n) + ", " + array(n, dx) + ", " + array(n, dy) + ")");
}

int app_draw_markers_at(Control *d, double x0, double y0, int n, const float *dx, const float *dy) {
  return drawn("app_draw_markers_at(" + name_of(d) + ", " + exact(x0) + ", " + exact(y0) + ", " +
               num(n) + ", " + array(n, dx) + ", " + array(n, dy) + ")");
}

// fill is shown as a fifth number after the corners.
int app_draw_box(Control *d, float x1, float y1, float x2, float y2, int fill) {
  return drawn("app_draw_box(" + name_of(d) + ", " + nums({x1, y1, x2, y2, 1.0 * fill}) + ")");
}

int app_draw_text(Control *d, float x, float y, const char *text) {
  return drawn("app_draw_text(" + name_of(d) + ", " + nums({x, y}) + ", " + quoted(received(text)) +
               ")");
}

int app_draw_axes(Control *d, const char *xlabel, const char *ylabel) {
  return drawn("app_draw_axes(" + name_of(d) + ", " + quoted(received(xlabel)) + ", " +
               quoted(received(ylabel)) + ")");
}

int app_clear_drawing(Control *d) {
  return drawn("app_clear_drawing(" + name_of(d) + ")");
}

// Series and decoration.
int app_set_legend_text(Control *d, const char *text) {
  return drawn("app_set_legend_text(" + name_of(d) + ", " + quoted(received(text)) + ")");
}

int app_draw_legend(Control *d, int position) {
  return drawn("app_draw_legend(" + name_of(d) + ", " + num(position) + ")");
}

int app_draw_grid(Control *d) {
  return drawn("app_draw_grid(" + name_of(d) + ")");
}

int app_draw_title(Control *d, const char *text) {
  return drawn("app_draw_title(" + name_of(d) + ", " + quoted(received(text)) + ")");
}

int app_draw_error_bars(Control *d, int n, const float *x, const float *y, const float *dy) {
  return drawn("app_draw_error_bars(" + name_of(d) + ", " + num(n) + ", " + array(n, x) + ", " +
               array(n, y) + ", " + array(n, dy) + ")");
}

int app_scale_to_data(Control *d, int n, const float *x, const float *y) {
  return drawn("app_scale_to_data(" + name_of(d) + ", " + num(n) + ", " + array(n, x) + ", " +
               array(n, y) + ")");
}

int app_set_log_scale(Control *d, int xlog, int ylog) {
  return drawn("app_set_log_scale(" + name_of(d) + ", " + num(xlog) + ", " + num(ylog) + ")");
}

// Images, colour maps, the colour bar and contours.
int app_draw_image(Control *d, int nx, int ny, const float *z, float zmin, float zmax, float x1,
                   float y1, float x2, float y2) {
  // z holds nx * ny values, shown in the order they lie in memory: 2 by 3 gives six numbers, with
  // no mark between rows.
  return drawn("app_draw_image(" + name_of(d) + ", " + num(nx) + ", " + num(ny) + ", " +
               array(nx * ny, z) + ", " + nums({zmin, zmax, x1, y1, x2, y2}) + ")");
}

int app_set_color_map(Control *d, const char *name) {
  return drawn("app_set_color_map(" + name_of(d) + ", " + quoted(received(name)) + ")");
}

int app_draw_color_bar(Control *d, const char *label) {
  return drawn("app_draw_color_bar(" + name_of(d) + ", " + quoted(received(label)) + ")");
}

// Two arrays of different length: z with nx * ny values and levels with nlev.
int app_draw_contours(Control *d, int nx, int ny, const float *z, int nlev, const float *levels,
                      float x1, float y1, float x2, float y2) {
  return drawn("app_draw_contours(" + name_of(d) + ", " + num(nx) + ", " + num(ny) + ", " +
               array(nx * ny, z) + ", " + num(nlev) + ", " + array(nlev, levels) + ", " +
               nums({x1, y1, x2, y2}) + ")");
}

// A scripted failure comes first, then the missing click; x and y are written only when the result
// is APP_DRAW_OK. The point is not used up, so the next call gives it again.
int app_get_drawing_point(Control *d, float *x, float *y) {
  record("app_get_drawing_point(" + name_of(d) + ")");
  const int result = drawing_result();
  if (result != APP_DRAW_OK)
    return result;
  if (!state().drawing_point)
    return APP_DRAW_NO_CLICK;
  *x = state().drawing_point->first;
  *y = state().drawing_point->second;
  return APP_DRAW_OK;
}

// Zoom and pan.
int app_set_drawing_zoom(Control *d, int on) {
  return drawn("app_set_drawing_zoom(" + name_of(d) + ", " + num(on) + ")");
}

// Answers the range from set_drawing_view, not the one last passed to app_set_drawing_scale. On a
// scripted failure the four outputs stay untouched.
int app_get_drawing_view(Control *d, float *xmin, float *xmax, float *ymin, float *ymax) {
  const int result = drawn("app_get_drawing_view(" + name_of(d) + ")");
  if (result != APP_DRAW_OK)
    return result;
  const float *v = state().drawing_view;
  *xmin = v[0], *xmax = v[1], *ymin = v[2], *ymax = v[3];
  return APP_DRAW_OK;
}

// Writes no image. The line has the word why in place of the buffer's address, which would change
// between runs. The buffer is filled only when the scripted result is a refusal, and cut to
// why_size.
int app_save_drawing(Control *d, const char *path, char *why, int why_size) {
  record("app_save_drawing(" + name_of(d) + ", " + quoted(received(path)) + ", why, " +
         num(why_size) + ")");
  const int result = drawing_result();
  if (result != APP_DRAW_OK)
    std::snprintf(why, static_cast<std::size_t>(why_size), "refused by the double");
  return result;
}

} // extern "C"

// Tables and tab pages: the size each table was made with, the texts set,
// the cursor and the REALs a column reads as the test gives them.
namespace {

// cells holds only the cells that were set or asked for, keyed by row and column as the binding
// passes them.
struct TableDouble {
  int rows = 0, columns = 0;
  std::map<std::pair<int, int>, std::string> cells;
  int cursor_row = 0, cursor_column = 0;
};
// Looking up a control that is not a table adds an empty one of 0 rows and 0 columns.
std::map<const Control *, TableDouble> &tables() {
  static std::map<const Control *, TableDouble> t;
  return t;
}
// One list for all tables and columns: app_get_table_column_real reads from it whichever column is
// asked for.
std::vector<float> &column_reals() {
  static std::vector<float> v;
  return v;
}

std::string cell_name(int row, int column) {
  return std::to_string(row) + ", " + std::to_string(column);
}

} // namespace

namespace recording {
// Call this after app_new_table, which starts the table's entry afresh with the cursor at 0, 0.
void set_table_cursor(Control *t, int row, int column) {
  tables()[t].cursor_row = row;
  tables()[t].cursor_column = column;
}
void set_column_reals(const std::vector<float> &values) {
  column_reals() = values;
}
} // namespace recording

extern "C" {

Control *app_new_table(Control *parent, Rect r, int rows, int columns, MenuAction action) {
  record("app_new_table(" + name_of(parent) + ", " + rect(r) + ", " + std::to_string(rows) + ", " +
         std::to_string(columns) + ", " + action_name(action) + ")");
  Control *t = new_control("table", parent, r, nullptr);
  t->action = action;
  // Replaces whatever the map may hold for this address, so a new table starts with no texts.
  tables()[t] = TableDouble{rows, columns, {}, 0, 0};
  return t;
}

// Not recorded: the binding asks it to check every row and column.
void app_get_table_size(Control *t, int *rows, int *columns) {
  *rows = tables()[t].rows;
  *columns = tables()[t].columns;
}

int app_set_table_header(Control *t, int column, const char *text) {
  record("app_set_table_header(" + name_of(t) + ", " + std::to_string(column) + ", " +
         quoted(received(text)) + ")");
  return APP_TABLE_OK;
}

// Keeps a copy for app_get_table_cell. text must not be null, and the row and column are not
// checked against the size here.
int app_set_table_cell(Control *t, int row, int column, const char *text) {
  record("app_set_table_cell(" + name_of(t) + ", " + cell_name(row, column) + ", " +
         quoted(received(text)) + ")");
  tables()[t].cells[{row, column}] = text;
  return APP_TABLE_OK;
}

// A cell that was not set reads as an empty text. The pointer is into the stored string: it holds
// while other cells are added, but not once this cell is set again.
const char *app_get_table_cell(Control *t, int row, int column) {
  record("app_get_table_cell(" + name_of(t) + ", " + cell_name(row, column) + ")");
  return tables()[t].cells[{row, column}].c_str();
}

int app_set_table_column_real(Control *t, int column, int n, const float *x) {
  std::ostringstream line;
  // The same nine digits as real_text, enough to tell any two floats apart.
  line.precision(9);
  line << "app_set_table_column_real(" << name_of(t) << ", " << column << ", " << n << ", {";
  for (int i = 0; i < n; ++i)
    line << (i ? "," : "") << x[i];
  record(line.str() + "})");
  return APP_TABLE_OK;
}

// Gives the values from set_column_reals and fills up with 0: with 1.5 and 2.5 set and n at 3, x
// becomes 1.5, 2.5, 0. Values stored by app_set_table_column_real are not read back.
int app_get_table_column_real(Control *t, int column, int n, float *x) {
  record("app_get_table_column_real(" + name_of(t) + ", " + std::to_string(column) + ", " +
         std::to_string(n) + ")");
  for (int i = 0; i < n; ++i)
    x[i] = static_cast<std::size_t>(i) < column_reals().size() ? column_reals()[i] : 0;
  return 0;
}

int app_set_table_editable(Control *t, int column, int editable) {
  record("app_set_table_editable(" + name_of(t) + ", " + std::to_string(column) + ", " +
         std::to_string(editable) + ")");
  return APP_TABLE_OK;
}

void app_get_table_cursor(Control *t, int *row, int *column) {
  record("app_get_table_cursor(" + name_of(t) + ")");
  *row = tables()[t].cursor_row;
  *column = tables()[t].cursor_column;
}

Control *app_new_tabs(Control *parent, Rect r) {
  record("app_new_tabs(" + name_of(parent) + ", " + rect(r) + ")");
  return new_control("tabs", parent, r, nullptr);
}

// The page is a child of the tabs, so closing the window ends the page and what was put on it. Its
// label is kept as its text, which lets a script name it.
Control *app_new_tab(Control *tabs, const char *label) {
  record("app_new_tab(" + name_of(tabs) + ", " + quoted(received(label)) + ")");
  return new_control("page", tabs, Rect{0, 0, 0, 0}, label);
}

} // extern "C"
