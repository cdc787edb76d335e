// Controls changed after creation, and the controls that hold a value,
// checked on the real FLTK widgets under Xvfb.
#include <gtest/gtest.h>

#include "app.h"
#include "internal.h"

#include <FL/Fl.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Actions are plain functions that receive only the control, so what they record has to live
// outside the fixture; SetUp empties it for each test.
std::vector<Control *> activated;
void note(Control *c) {
  activated.push_back(c);
}

class Changes : public ::testing::Test {
protected:
  void SetUp() override {
    activated.clear();
    app = app_new_app(0, nullptr);
    ASSERT_NE(app, nullptr) << "needs an X display";
    window = app_new_window(app, app_new_rect(20, 20, 300, 200), "Changes", APP_STANDARD_WINDOW);
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override { app_del_app(app); }
  Fl_Widget *widget(Control *c) { return static_cast<Fl_Widget *>(c->widget); }
  Rect r() { return app_new_rect(5, 5, 100, 75); }
  // Finds an item by its path of titles, such as "File/Save", or gives null. Tests look items up
  // anew at each check, as FLTK may move its item array when items are added.
  const Fl_Menu_Item *item(Control *bar, const char *path) {
    return static_cast<Fl_Menu_Bar *>(widget(bar))->find_item(path);
  }
  // Builds the null-ended array a list box takes, with one slot more than there are lines. The
  // array and its lines come from malloc and strdup, and the tests free neither after handing them
  // over.
  Control *list_of(int lines) {
    char **items = static_cast<char **>(std::malloc((lines + 1) * sizeof(char *)));
    for (int i = 0; i < lines; ++i)
      items[i] = strdup(("line " + std::to_string(i)).c_str());
    items[lines] = nullptr;
    return app_new_list_box(window, r(), items, nullptr);
  }
  App *app = nullptr;
  Control *window = nullptr;
};

TEST_F(Changes, NewTextsShowInEveryKindThatHasOne) {
  Control *box = app_new_text_box(window, r(), "old");
  Control *button = app_new_button(window, r(), "old", nullptr);
  Control *label = app_new_label(window, r(), "old");
  Control *check = app_new_check_box(window, r(), "old", nullptr);
  for (Control *c : {box, button, label, check, window}) {
    // The text read back must be the one given, even where the widget's own label holds an escaped
    // form of it.
    app_set_control_text(c, "R&D @home");
    EXPECT_STREQ(app_get_control_text(c), "R&D @home");
  }
  EXPECT_STREQ(static_cast<Fl_Input *>(widget(box))->value(), "R&D @home");
  EXPECT_STREQ(widget(window)->label(), "R&D @home"); // a title shows as written
  // and reaches the window manager once the window is shown
  app_show_window(window);
  app_set_control_text(window, "New title");
  // XFetchName allocates the name it returns, hence the XFree below.
  char *name = nullptr;
  XFetchName(fl_display, fl_xid(static_cast<Fl_Window *>(widget(window))), &name);
  EXPECT_STREQ(name, "New title");
  XFree(name);
  for (Control *c : {button, label, check})
    EXPECT_STREQ(widget(c)->label(), "R&&D @home"); // no underline mark
  Menu *bar = app_new_menu_bar(window);
  Menu *menu = app_new_menu(bar, "File");
  Control *quit = app_new_menu_item(menu, "Quit", 'Q', nullptr);
  // Renaming has to reach FLTK's own items: the lookup below succeeds only under both new titles,
  // and the shortcut set at creation must survive.
  app_set_control_text(menu, "Bestand");
  app_set_control_text(quit, "Stoppen");
  ASSERT_NE(item(bar, "Bestand/Stoppen"), nullptr);
  EXPECT_EQ(item(bar, "Bestand/Stoppen")->shortcut(), FL_CTRL | 'q');
  // A list box has no text to change; nothing happens.
  Control *list = list_of(1);
  app_set_control_text(list, "x");
  EXPECT_STREQ(app_get_control_text(list), "");
}

TEST_F(Changes, DisabledControlsAndMenuItemsAreInactive) {
  Menu *bar = app_new_menu_bar(window);
  Menu *menu = app_new_menu(bar, "File");
  Control *save = app_new_menu_item(menu, "Save", 'S', note);
  Control *button = app_new_button(window, r(), "Run", note);
  Control *list = list_of(2);
  // Disabling comes first, so the second round shows that each control can be enabled again and
  // not just that it started that way.
  for (int enabled : {0, 1}) {
    for (Control *c : {save, button, list, menu})
      app_enable_control(c, enabled);
    // FLTK's active() may return any nonzero value for true, so both sides are reduced to a bool
    // before comparing.
    EXPECT_EQ(widget(button)->active() != 0, enabled != 0);
    EXPECT_EQ(widget(list)->active() != 0, enabled != 0);
    EXPECT_EQ(item(bar, "File/Save")->active() != 0, enabled != 0);
    EXPECT_EQ(item(bar, "File")->active() != 0, enabled != 0);
  }
}

TEST_F(Changes, ASeparatorFollowsTheMenusLastItem) {
  Menu *bar = app_new_menu_bar(window);
  Menu *menu = app_new_menu(bar, "File");
  app_add_menu_separator(menu); // nothing above it: nothing drawn
  app_new_menu_item(menu, "Open", 'O', nullptr);
  app_new_menu_item(menu, "Save", 'S', nullptr);
  app_add_menu_separator(menu);
  app_new_menu_item(menu, "Quit", 'Q', nullptr);
  // FLTK draws a divider as a flag on the item above the line. The separator added to the empty
  // menu must not be kept for Open, and the later one marks Save, not Quit.
  EXPECT_FALSE(item(bar, "File/Open")->flags & FL_MENU_DIVIDER);
  EXPECT_TRUE(item(bar, "File/Save")->flags & FL_MENU_DIVIDER);
  EXPECT_FALSE(item(bar, "File/Quit")->flags & FL_MENU_DIVIDER);
  EXPECT_EQ(item(bar, "File/Quit")->shortcut(), FL_CTRL | 'q');
}

TEST_F(Changes, ListBoxLinesAreSelectedIntoViewReadAndCleared) {
  Control *list = list_of(30);
  ListBoxState *s = static_cast<ListBoxState *>(list->data);
  auto *vbar = static_cast<Fl_Scrollbar *>(widget(s->v_bar));
  ASSERT_EQ(s->v_page, 3); // 75 high, 15-pixel lines
  // Each row starts from the position the row before left. With 3 lines to a page, selecting 20
  // scrolls down until it is the last one shown, 20 - 3 + 1 = 18; 19 is then in view and moves
  // nothing; 2 lies above and becomes the first. An index of -1 or 30 clears the selection but
  // leaves the scroll position at 27.
  const struct {
    int index, selected, v_pos;
  } rows[] = {{20, 20, 18}, {19, 19, 18}, {2, 2, 2}, {29, 29, 27}, {-1, -1, 27}, {30, -1, 27}};
  for (const auto &row : rows) {
    app_set_list_box_item(list, row.index);
    EXPECT_EQ(app_get_list_box_item(list), row.selected) << row.index;
    EXPECT_EQ(s->v_pos, row.v_pos) << row.index;
    EXPECT_EQ(vbar->value(), row.v_pos) << row.index;
  }
  EXPECT_STREQ(app_get_list_box_text(list, 29), "line 29");
  EXPECT_EQ(app_get_list_box_text(list, 30), nullptr);
  EXPECT_EQ(app_get_list_box_text(list, -1), nullptr);
  app_set_list_box_item(list, 5);
  app_clear_list_box(list);
  EXPECT_EQ(s->count, 0);
  EXPECT_EQ(s->items, nullptr);
  EXPECT_EQ(app_get_list_box_item(list), -1);
  EXPECT_EQ(s->v_pos, 0);
  EXPECT_EQ(s->v_max, 0);
  // The scroll bar widget holds its own value and maximum, so it is checked apart from the record.
  EXPECT_EQ(vbar->value(), 0);
  EXPECT_EQ(vbar->maximum(), 0);
  EXPECT_EQ(app_get_list_box_text(list, 0), nullptr);
}

TEST_F(Changes, ValuesAreClampedIntoTheirRange) {
  Control *check = app_new_check_box(window, r(), "c", note);
  Control *slider = app_new_slider(window, r(), -5, 5, note);
  Control *bar = app_new_progress_bar(window, r());
  Control *box = app_new_text_box(window, r(), "t");
  EXPECT_EQ(app_get_control_value(check), 0);
  EXPECT_EQ(app_get_control_value(slider), -5); // starts at its minimum
  EXPECT_EQ(app_get_control_value(bar), 0);
  // A check box is held to 0 or 1, the slider to its own -5 to 5 and the progress bar to 0 to 100.
  // The text box holds no value, so setting 5 still reads as 0.
  const struct {
    Control *c;
    int set, got;
  } rows[] = {{check, 1, 1},   {check, 0, 0},  {check, 7, 1},    {check, -2, 0},
              {slider, 3, 3},  {slider, 9, 5}, {slider, -9, -5}, {bar, 42, 42},
              {bar, 150, 100}, {bar, -1, 0},   {box, 5, 0}};
  for (const auto &row : rows) {
    app_set_control_value(row.c, row.set);
    EXPECT_EQ(app_get_control_value(row.c), row.got) << row.set;
  }
  // The rows above left the bar at 0; it is set again to check that the label follows the value.
  app_set_control_value(bar, 42);
  EXPECT_STREQ(widget(bar)->label(), "42%");
  // The check box and the slider were both created with note, so a call from either would show
  // here.
  EXPECT_TRUE(activated.empty()); // setting runs no action
}

TEST_F(Changes, ACloseActionReplacesClosingTheWindow) {
  app_show_window(window);
  // Runs the window's callback directly, so no window manager is needed to send the request.
  auto close_box = [&] {
    Fl::e_number = FL_CLOSE; // what the window manager's close request arrives as
    widget(window)->do_callback();
  };
  app_set_close_action(window, note);
  close_box();
  EXPECT_EQ(activated, std::vector<Control *>{window});
  EXPECT_TRUE(static_cast<Fl_Window *>(widget(window))->shown());
  app_set_close_action(window, nullptr); // given, but no action: nothing at all
  close_box();
  // The count is still the 1 from the first close, so the action that was replaced did not run
  // again.
  EXPECT_EQ(activated.size(), 1u);
  EXPECT_EQ(app_check_event(app), 1);
  // This second window exists but is never shown. It must not keep the application running once
  // the last shown window closes.
  Control *unshown = app_new_window(app, app_new_rect(0, 0, 50, 50), "unshown", 0);
  app_close_window(window);
  EXPECT_EQ(app_kind_of(window), APP_KIND_NONE); // its records are gone
  EXPECT_EQ(Fl::first_window(), nullptr);        // and no window of FLTK's is shown
  EXPECT_EQ(app_check_event(app), 0);            // the last window closed: the end
  // Waiting after the end has to return 0 at once; if it blocked, the test would hang here.
  EXPECT_EQ(app_wait_event(app), 0);
  EXPECT_EQ(app_has_ended(app), 1);
  app_show_window(unshown); // an ended application shows nothing more
  EXPECT_FALSE(static_cast<Fl_Window *>(widget(unshown))->shown());
}

} // namespace
