/* A window of the basic controls with a menu bar, a second window and a
 * timer, for the tours in the browser: every action writes one line. */
#include "app.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Builds a main window, a hidden second one and a stopped timer, then hands control to the
   toolkit's loop, which calls the small actions here. An action is given only the activated
   control, so the other records it touches are kept in these file-level variables. main fills them
   before the loop starts, and no action can run sensibly earlier. The list actions also work
   directly on the list box's own record and ask for a redraw afterwards. */
static App *app;
static Control *main_window, *second, *text_box, *label, *check, *slider, *progress, *list, *button,
    *about_item, *timer;
static int presses, ticks;

/* One line of the trace, written at once. */
static void say(const char *format, ...) __attribute__((format(printf, 1, 2)));
/* Stdout into a pipe is normally buffered in blocks, so without the flush a reader would see
   nothing while the loop is still running. */
static void say(const char *format, ...) {
  va_list args;
  va_start(args, format);
  vprintf(format, args);
  va_end(args);
  printf("\n");
  fflush(stdout);
}

static void about(Control *c) {
  (void)c;
  say("about text=%s", app_get_control_text(text_box));
}
static void pressed(Control *c) {
  char text[32];
  (void)c;
  snprintf(text, sizeof text, "pressed %d", ++presses);
  app_set_control_text(label, text);
  /* Four presses fill the bar: 25, 50, 75, 100. A fifth asks for 125, which the toolkit clamps to
     100. */
  app_set_control_value(progress, presses * 25);
  say("button %s", text);
}
static void entered(Control *c) {
  say("enter %s", app_get_control_text(c));
}
static void checked(Control *c) {
  say("check %d", app_get_control_value(c));
}
static void slid(Control *c) {
  say("slider %d", app_get_control_value(c));
}
static void chosen(Control *c) {
  const int line = app_get_list_box_item(c);
  const char *text = app_get_list_box_text(c, line);
  /* With no line selected the index is -1 and the text null, which must not reach %s, so the trace
     reads "list (none) -1". */
  say("list %s %d", text ? text : "(none)", line);
}
static void question(Control *c) {
  (void)c;
  /* The number is the answer code: 1 for yes, 0 for no, -1 for cancel. */
  say("answer %d", app_ask_yes_no_cancel(app, "Question", "Go on?\nSecond line"));
}
static void ask_name(Control *c) {
  char *name = app_ask_string(app, "Name", "Your name?", "nobody");
  (void)c;
  say("name %s", name ? name : "(cancelled)");
  /* The text belongs to the caller. After a cancel it is null, which free accepts. */
  free(name);
}
static void disable(Control *c) {
  (void)c;
  app_enable_control(button, 0);
  app_enable_control(about_item, 0);
  say("disabled");
}
static void open_second(Control *c) {
  (void)c;
  app_show_window(second);
  say("second shown");
}
static void append(Control *c) {
  ListBoxState *s = (ListBoxState *)list->data;
  /* Room for the new text and the closing null: four lines need six pointers. On failure the old
     vector is untouched and still the list's. */
  char **items = realloc(s->items, (size_t)(s->count + 2) * sizeof *items);
  (void)c;
  if (!items)
    return;
  items[s->count] = strdup("appended");
  items[s->count + 1] = NULL;
  s->items = items;
  s->count += 1;
  app_redraw_control(s->list_area);
  say("appended %d", s->count);
}
/* The lines cleared and new ones put in their place (their texts may take
 * the addresses the old ones had). */
static void replace(Control *c) {
  ListBoxState *s = (ListBoxState *)list->data;
  (void)c;
  /* Clearing comes first because it frees the old lines; once items is overwritten they could no
     longer be reached. */
  app_clear_list_box(list);
  s->items = malloc(3 * sizeof *s->items);
  s->items[0] = strdup("first");
  s->items[1] = strdup("second");
  s->items[2] = NULL;
  s->count = 2;
  app_redraw_control(s->list_area);
  say("replaced");
}
/* The first line's text edited in place, then the list redrawn: the
 * record's own contract for edits. */
static void edit(Control *c) {
  ListBoxState *s = (ListBoxState *)list->data;
  (void)c;
  /* Writable because the texts are heap copies, not literals. It needs a first line to exist;
     "first" becomes "First". */
  s->items[0][0] = 'F';
  app_redraw_control(s->list_area);
  say("edited");
}
static void tick(Control *c) {
  say("tick %d", ++ticks);
  /* The timer stops itself here: c is the timer's own record. */
  if (ticks == 3)
    app_enable_control(c, 0);
}
static void start_timer(Control *c) {
  (void)c;
  /* Without the reset a second start would count on from 4, never equal 3, and so never stop. */
  ticks = 0;
  app_enable_control(timer, 1);
}
static void quit(Control *c) {
  (void)c;
  say("quit");
  /* The loop ends only when the last window closes, so an open second window keeps it running. */
  app_close_window(main_window);
}

static char **lines(void) {
  static const char *const texts[] = {"alpha", "beta", "gamma", "delta"};
  /* The list box keeps this vector and its texts, so both must come from malloc; the fifth pointer
     is the closing null. */
  char **items = malloc(5 * sizeof *items);
  for (int i = 0; i < 4; ++i)
    items[i] = strdup(texts[i]);
  items[4] = NULL;
  return items;
}

int main(int argc, char **argv) {
  app = app_new_app(argc, argv);
  if (!app)
    return 1;
  main_window =
      app_new_window(app, app_new_rect(0, 0, 420, 300), "Basic controls", APP_STANDARD_WINDOW);
  Menu *bar = app_new_menu_bar(main_window);
  Menu *file = app_new_menu(bar, "File");
  app_new_menu_item(file, "Question", 'k', question);
  app_new_menu_item(file, "Name", 'g', ask_name);
  app_add_menu_separator(file);
  app_new_menu_item(file, "Quit", 'q', quit);
  Menu *help = app_new_menu(bar, "Help");
  about_item = app_new_menu_item(help, "About", 'a', about);
  app_new_menu_item(help, "Disable", 0, disable);
  app_new_menu_item(help, "Second window", 0, open_second);
  app_new_menu_item(help, "Append", 0, append);
  app_new_menu_item(help, "Replace", 0, replace);
  app_new_menu_item(help, "Edit", 0, edit);
  app_new_menu_item(help, "Timer", 0, start_timer);

  text_box = app_new_text_box(main_window, app_new_rect(10, 10, 200, 24), "hello");
  app_set_control_action(text_box, entered);
  button = app_new_button(main_window, app_new_rect(220, 10, 90, 24), "Press", pressed);
  label = app_new_label(main_window, app_new_rect(320, 10, 90, 24), "not yet");
  check = app_new_check_box(main_window, app_new_rect(10, 44, 150, 24), "Check me", checked);
  slider = app_new_slider(main_window, app_new_rect(170, 44, 200, 24), 0, 10, slid);
  progress = app_new_progress_bar(main_window, app_new_rect(10, 78, 400, 20));
  list = app_new_list_box(main_window, app_new_rect(10, 108, 200, 120), lines(), chosen);

  second = app_new_window(app, app_new_rect(0, 0, 200, 80), "Second", APP_STANDARD_WINDOW);
  app_new_label(second, app_new_rect(10, 10, 180, 24), "the second window");

  timer = app_new_timer(app, 40, tick);
  /* A new timer runs at once; stopping it here holds back ticks until the Timer item is chosen. */
  app_enable_control(timer, 0);

  app_show_window(main_window);
  app_main_loop(app);
  say("loop ended");
  app_del_app(app);
  return 0;
}
