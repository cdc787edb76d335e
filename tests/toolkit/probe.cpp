// A sample program over app.h that prints what its actions receive, one
// line each, for the scripts that work it with xdotool.
//   probe window main|wait   the sample window, run by app_main_loop or by
//                            app_wait_event until it returns 0
//   probe dialogs DIR        the seven dialogs in turn; file dialogs start in DIR
//   probe geometry [MENU...] the sizes the scripts aim their clicks by; on
//                            Windows also where Wine's frame puts the client
//                            area, the menu titles and the close box
#include "app.h"
#include "records.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#ifdef _WIN32
// frame_geometry_win32.cpp
void print_frame_geometry(App *app, int titles, char **title);
#endif

namespace {

App *app;
Control *list, *text_box;

void say(const char *what, Control *c) {
  std::printf("%s %lu\n", what, static_cast<unsigned long>(reinterpret_cast<uintptr_t>(c)));
}

void on_item(Control *c) {
  say("item", c);
  std::printf("text %s\n", app_get_control_text(text_box));
}
void on_button(Control *c) {
  say("button", c);
  std::printf("text %s\n", app_get_control_text(text_box));
}
void on_list(Control *c) {
  say("list", c);
  std::printf("selected %d\n", app_get_list_box_item(c));
}
// Adds one item by editing the record, as the binding does on an append.
void on_add(Control *c) {
  say("add", c);
  ListBoxState *s = static_cast<ListBoxState *>(list->data);
  s->items = static_cast<char **>(std::realloc(s->items, (s->count + 2) * sizeof(char *)));
  s->items[s->count] = strdup("added line");
  s->items[++s->count] = nullptr;
  s->v_max = s->count > s->v_page ? s->count - s->v_page : 0;
  app_change_scroll_bar(s->v_bar, s->v_pos, s->v_max, s->v_page);
  app_redraw_control(s->list_area);
}
void on_delete(Control *c) {
  say("delete", c);
  app_del_app(app);
  std::printf("deleted\n");
}
void on_exit(Control *c) {
  say("exit", c);
  std::exit(3);
}

// "(nil)" for a null pointer, as glibc prints it, on every platform.
const char *pointer(const void *p) {
  return p ? "(set)" : "(nil)";
}

void handle(const char *name, const void *p) {
  std::printf("handle %s %lu\n", name, static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p)));
}

char **items(int n) {
  char **v = static_cast<char **>(std::malloc((n + 1) * sizeof(char *)));
  for (int i = 0; i < n; ++i) {
    std::string s = "line " + std::to_string(i);
    if (i == 1)
      s = "a line much wider than the list box is";
    if (i == 2)
      s = "caf\xe9 (not UTF-8)";
    v[i] = strdup(s.c_str());
  }
  v[n] = nullptr;
  return v;
}

int window(bool use_wait) {
  // The window is 100 high: the text box and button below it must grow it.
  Control *win =
      app_new_window(app, app_new_rect(50, 50, 320, 100), "Probe window", APP_STANDARD_WINDOW);
  Menu *bar = app_new_menu_bar(win);
  Menu *file = app_new_menu(bar, "File");
  Menu *edit = app_new_menu(bar, "Edit");
  Control *add = app_new_menu_item(file, "Add line", 'L', on_add);
  Control *del = app_new_menu_item(file, "Delete app", 'D', on_delete);
  Control *ex = app_new_menu_item(file, "Exit", 'E', on_exit);
  Control *sel = app_new_menu_item(edit, "Select", 'a', on_item); // lower case: still Ctrl+A
  Control *hlp = app_new_menu_item(edit, "Help", 'H', on_item);
  Control *none = app_new_menu_item(edit, "No key", 200, on_item);
  list = app_new_list_box(win, app_new_rect(5, 5, 150, 90), items(8), on_list);
  text_box = app_new_text_box(win, app_new_rect(5, 110, 200, 25), "edit me");
  Control *button = app_new_button(win, app_new_rect(215, 110, 90, 25), "Press", on_button);
  ListBoxState *s = static_cast<ListBoxState *>(list->data);
  const void *all[] = {app, win,  bar,  file,     edit,     add,          del,      ex,    sel,
                       hlp, none, list, s->v_bar, s->h_bar, s->list_area, text_box, button};
  const char *names[] = {"app",    "window", "bar",       "file",     "edit",  "add",
                         "delete", "exit",   "select",    "help",     "nokey", "list",
                         "v_bar",  "h_bar",  "list_area", "text_box", "button"};
  for (size_t i = 0; i < sizeof all / sizeof *all; ++i)
    handle(names[i], all[i]);
  app_show_window(win);
  std::printf("shown\n");
  if (use_wait) {
    while (app_wait_event(app)) {
    }
    std::printf("wait_event 0\n");
    std::printf("wait_event again %d\n", app_wait_event(app));
  } else {
    app_main_loop(app);
    std::printf("main loop returned\n");
    std::printf("wait_event after end %d\n", app_wait_event(app));
  }
  // Operations on a deleted application, or after its end, do nothing harmful.
  app_del_app(app);
  app_del_app(app);
  std::printf("after delete: window %s, item %d, text %s, wait %d\n",
              pointer(app_new_window(app, app_new_rect(0, 0, 9, 9), "x", 0)),
              app_get_list_box_item(list), pointer(app_get_control_text(text_box)),
              app_wait_event(app));
  app_redraw_control(list);
  app_set_control_area(button, app_new_rect(1, 1, 1, 1));
  app_show_window(win);
  std::printf("end\n");
  return 0;
}

// A list box's lines are its font's height plus one, drawn inside the list
// area's frame of two pixels (list_box.cpp keeps both to itself).
int geometry(int titles, char **title) {
  Control *win = app_new_window(app, app_new_rect(0, 0, 100, 100), "Geometry", 0);
  Control *list = app_new_list_box(win, app_new_rect(0, 0, 100, 100), nullptr, nullptr);
  if (!list)
    return 1;
  std::printf("menu_bar_height %d\n", apptk::MENU_BAR_HEIGHT);
  std::printf("line_height %d\n", app_font_height(list->font) + 1);
  std::printf("list_inset %d\n", 2);
#ifdef _WIN32
  print_frame_geometry(app, titles, title);
#else
  (void)titles;
  (void)title;
#endif
  app_del_app(app);
  return 0;
}

void answer(const char *name, int code) {
  std::printf("%s %d\n", name, code);
}
void answer(const char *name, char *text) {
  std::printf("%s %s\n", name, text ? text : "(null)");
  std::free(text); // the caller's
}

int dialogs(const char *dir) {
  app_ask_ok(app, "Dialog ok", "A message\non two lines");
  std::printf("ok done\n");
  answer("ok_cancel", app_ask_ok_cancel(app, "Dialog ok_cancel", "Go on?"));
  answer("yes_no", app_ask_yes_no(app, "Dialog yes_no", "Really?"));
  answer("yes_no_cancel", app_ask_yes_no_cancel(app, "Dialog yes_no_cancel", "Save first?"));
  answer("string", app_ask_string(app, "Dialog string", "Your name?", "the default"));
  answer("file_open", app_ask_file_open(app, "Dialog file_open", "Open which file?", dir));
  answer("file_save", app_ask_file_save(app, "Dialog file_save", "Save as?", dir));
  app_del_app(app);
  return 0;
}

} // namespace

int main(int argc, char **argv) {
#ifdef _WIN32
  // Windows' C library buffers _IOLBF fully, and ends lines in CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
  std::setvbuf(stdout, nullptr, _IONBF, 0);
#else
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
#endif
  std::string mode = argc > 1 ? argv[1] : "";
  app = app_new_app(argc, argv);
  if (!app) {
    std::printf("no app\n");
    return 0;
  }
  if (mode == "window")
    return window(argc > 2 && std::strcmp(argv[2], "wait") == 0);
  if (mode == "dialogs" && argc > 2)
    return dialogs(argv[2]);
  if (mode == "geometry")
    return geometry(argc - 2, argv + 2);
  std::fprintf(stderr, "usage: probe window main|wait | dialogs DIR | geometry [MENU...]\n");
  return 2;
}
