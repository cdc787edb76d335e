// The toolkit's records, fonts and handles, checked in one process on a
// real X display (under Xvfb), against FLTK's own widgets and measurements.
// gtest first: X11's headers, pulled in by fl_draw.H, define None and Bool.
#include <gtest/gtest.h>

#include "app.h"
#include "internal.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

bool fits_handle(const void *p) {
  uintptr_t a = reinterpret_cast<uintptr_t>(p);
  return a > 1 && a < 0x80000000u;
}

char **vector_of(const std::vector<std::string> &texts) {
  char **v = static_cast<char **>(std::malloc((texts.size() + 1) * sizeof(char *)));
  for (size_t i = 0; i < texts.size(); ++i)
    v[i] = strdup(texts[i].c_str());
  v[texts.size()] = nullptr;
  return v;
}

class Toolkit : public ::testing::Test {
protected:
  void SetUp() override {
    app = app_new_app(0, nullptr);
    ASSERT_NE(app, nullptr) << "needs an X display";
    window = app_new_window(app, app_new_rect(20, 20, 300, 200), "Records", APP_STANDARD_WINDOW);
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override { app_del_app(app); }
  Fl_Widget *widget(Control *c) { return static_cast<Fl_Widget *>(c->widget); }
  App *app = nullptr;
  Control *window = nullptr;
};

// The per-font table must give what FLTK measures, for ASCII lines and for
// texts with other bytes (which go to FLTK).
TEST_F(Toolkit, FontWidthsMatchFltk) {
  AppFont *f = window->font;
  fl_font(f->face, f->size);
  EXPECT_EQ(app_font_height(f), fl_height());
  std::mt19937 random(7);
  std::uniform_int_distribution<int> length(1, 40), printable(32, 126), any(1, 255);
  int mismatches = 0;
  for (int line = 0; line < 20000; ++line) {
    std::string s(length(random), ' ');
    for (char &ch : s)
      ch = static_cast<char>(line % 10 == 0 ? any(random) : printable(random));
    int ours = app_font_width(f, s.data(), static_cast<int>(s.size()));
    fl_font(f->face, f->size);
    int fltk = static_cast<int>(fl_width(s.data(), static_cast<int>(s.size())));
    if (ours != fltk && ++mismatches < 5)
      ADD_FAILURE() << "'" << s << "': table " << ours << ", fl_width " << fltk;
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(app_font_width(f, "abc", 0), 0);
  EXPECT_EQ(app_font_width(f, "abcdef", 3), app_font_width(f, "abc", 3));
}

// At creation the record holds the kept vector and the same ranges and
// child layout that the binding computes after an append.
TEST_F(Toolkit, ListBoxRecordAtCreation) {
  struct Case {
    int width, height;
    std::vector<std::string> items; // empty: a null vector
  } cases[] = {
      {100, 75, {"1e regel"}},
      {100, 75, {}},
      {150, 200, {"one", "a line far wider than the list box is, surely", "three"}},
      {24, 10, {"x", "y"}}, // pages of 0 and below
  };
  for (const Case &k : cases) {
    char **items = k.items.empty() ? nullptr : vector_of(k.items);
    Control *list = app_new_list_box(window, app_new_rect(5, 5, k.width, k.height), items, nullptr);
    ASSERT_NE(list, nullptr);
    ListBoxState *s = static_cast<ListBoxState *>(list->data);
    SCOPED_TRACE(std::to_string(k.width) + "x" + std::to_string(k.height));
    EXPECT_EQ(s->items, items);
    EXPECT_EQ(s->count, static_cast<int>(k.items.size()));
    EXPECT_EQ(s->owner, list);
    EXPECT_EQ(app_get_list_box_item(list), -1);
    int lh = app_font_height(list->font) + 1, widest = 0;
    for (const std::string &t : k.items)
      widest = std::max(widest, app_font_width(list->font, t.c_str(), int(t.size())));
    int page = (k.height - 24) / lh;
    EXPECT_EQ(s->v_page, page);
    EXPECT_EQ(s->v_max, std::max(0, int(k.items.size()) - page));
    EXPECT_EQ(s->h_page, k.width - 24);
    EXPECT_EQ(s->h_max, std::max(0, widest - (k.width - 24)));
    EXPECT_EQ(s->v_pos, 0);
    EXPECT_EQ(s->h_pos, 0);
    struct {
      Control *child;
      Rect want;
    } layout[] = {{s->v_bar, {k.width - 16, 0, 16, k.height - 16}},
                  {s->h_bar, {0, k.height - 16, k.width - 16, 16}},
                  {s->list_area, {0, 0, k.width - 16, k.height - 16}}};
    for (auto &l : layout) {
      ASSERT_TRUE(fits_handle(l.child));
      Rect got = app_get_control_area(l.child);
      EXPECT_EQ(got.x, l.want.x);
      EXPECT_EQ(got.y, l.want.y);
      EXPECT_EQ(got.width, l.want.width);
      EXPECT_EQ(got.height, l.want.height);
    }
    EXPECT_EQ(static_cast<Fl_Scrollbar *>(widget(s->v_bar))->maximum(), s->v_max);
    EXPECT_EQ(static_cast<Fl_Scrollbar *>(widget(s->h_bar))->maximum(), s->h_max);
  }
}

// A child's rectangle is relative to the list box's top-left corner; a
// window's controls relative to the client area below the menu bar.
TEST_F(Toolkit, AreasAreRelativeToTheParent) {
  app_new_menu_bar(window);
  Control *list = app_new_list_box(window, app_new_rect(30, 40, 120, 80), nullptr, nullptr);
  ListBoxState *s = static_cast<ListBoxState *>(list->data);
  EXPECT_EQ(widget(list)->x(), 30);
  EXPECT_EQ(widget(list)->y(), apptk::MENU_BAR_HEIGHT + 40);
  app_set_control_area(s->v_bar, app_new_rect(100, 2, 16, 50));
  EXPECT_EQ(widget(s->v_bar)->x(), 130);
  EXPECT_EQ(widget(s->v_bar)->y(), apptk::MENU_BAR_HEIGHT + 42);
  EXPECT_EQ(widget(s->v_bar)->h(), 50);
  // A control placed below the window's rectangle grows the client area.
  app_new_button(window, app_new_rect(10, 250, 50, 20), "low", nullptr);
  Rect client = app_get_control_area(window);
  EXPECT_GE(client.height, 270);
  EXPECT_GE(widget(window)->h(), apptk::MENU_BAR_HEIGHT + 270);
}

TEST_F(Toolkit, ChangeScrollBarSetsTheFltkScrollbar) {
  Control *list = app_new_list_box(window, app_new_rect(5, 5, 100, 100), nullptr, nullptr);
  Control *bar = static_cast<ListBoxState *>(list->data)->v_bar;
  Fl_Scrollbar *sb = static_cast<Fl_Scrollbar *>(widget(bar));
  struct {
    int pos, max, page, want_pos, want_max;
  } cases[] = {
      {3, 10, 4, 3, 10}, {0, 0, 5, 0, 0}, {12, 10, 4, 10, 10}, {2, 7, 0, 2, 7}, {1, 5, -3, 1, 5}};
  for (auto &k : cases) {
    app_change_scroll_bar(bar, k.pos, k.max, k.page);
    EXPECT_EQ(sb->value(), k.want_pos) << k.pos << "," << k.max << "," << k.page;
    EXPECT_EQ(sb->maximum(), k.want_max) << k.pos << "," << k.max << "," << k.page;
  }
}

// Reads back what the list area shows: one row of the window's pixels.
struct Row {
  int ink = 0, selection = 0; // pixels of text colour, of the selection colour
};
Row read_row(Control *window, Fl_Widget *area, int row, int line_height) {
  Fl_Window *win = static_cast<Fl_Window *>(window->widget);
  // Bounded: the window is mapped and exposed within a few round trips.
  for (int i = 0; i < 100 && !win->visible_r(); ++i)
    Fl::wait(0.02);
  for (int i = 0; i < 5; ++i)
    Fl::check();
  Fl::flush();
  win->make_current();
  int x = area->x() + 3, y = area->y() + 2 + row * line_height, w = area->w() - 6;
  std::vector<uchar> px(size_t(w) * line_height * 3);
  fl_read_image(px.data(), x, y, w, line_height);
  uchar sr, sg, sb;
  Fl::get_color(FL_SELECTION_COLOR, sr, sg, sb);
  Row r;
  for (size_t i = 0; i < px.size(); i += 3) {
    if (px[i] < 100 && px[i + 1] < 100 && px[i + 2] < 100)
      ++r.ink;
    if (px[i] == sr && px[i + 1] == sg && px[i + 2] == sb)
      ++r.selection;
  }
  return r;
}

// The list area draws from the record: an item added to the vector by
// hand, a selection and a scroll position set in the record all show
// after a redraw.
TEST_F(Toolkit, ListAreaDrawsFromTheRecord) {
  Control *list =
      app_new_list_box(window, app_new_rect(5, 5, 150, 120), vector_of({"first"}), nullptr);
  ListBoxState *s = static_cast<ListBoxState *>(list->data);
  Fl_Widget *area = widget(s->list_area);
  int lh = app_font_height(list->font) + 1;
  app_show_window(window);
  EXPECT_GT(read_row(window, area, 0, lh).ink, 0);
  EXPECT_EQ(read_row(window, area, 1, lh).ink, 0);

  s->items = static_cast<char **>(std::realloc(s->items, 3 * sizeof(char *)));
  s->items[1] = strdup("second");
  s->items[2] = nullptr;
  s->count = 2;
  app_redraw_control(s->list_area);
  EXPECT_GT(read_row(window, area, 1, lh).ink, 0);
  EXPECT_EQ(read_row(window, area, 1, lh).selection, 0);

  list->value = 1;
  app_redraw_control(s->list_area);
  EXPECT_GT(read_row(window, area, 1, lh).selection, 0);
  EXPECT_EQ(app_get_list_box_item(list), 1);

  s->v_pos = 1; // the second item now on the first row, the second row empty
  app_redraw_control(s->list_area);
  EXPECT_GT(read_row(window, area, 0, lh).selection, 0);
  EXPECT_EQ(read_row(window, area, 1, lh).ink, 0);
}

// Shortcut codes 1 to 127 give Ctrl plus that key, letters either case;
// the rest give none, and so does a key another item of the bar has.
TEST_F(Toolkit, ShortcutCodes) {
  Menu *bar = app_new_menu_bar(window);
  Menu *menu = app_new_menu(bar, "M");
  struct {
    int code, shortcut;
  } cases[] = {{'Q', FL_CTRL | 'q'},
               {'w', FL_CTRL | 'w'},
               {'q', 0},
               {'1', FL_CTRL | '1'},
               {8, FL_CTRL | FL_BackSpace},
               {1, FL_CTRL | 'a'},
               {127, FL_CTRL | FL_Delete},
               {0, 0},
               {128, 0},
               {200, 0},
               {-23, 0}};
  for (auto &k : cases) {
    std::string name = "item " + std::to_string(k.code);
    app_new_menu_item(menu, name.c_str(), k.code, nullptr);
    const Fl_Menu_Item *item =
        static_cast<Fl_Menu_Bar *>(widget(bar))->find_item(("M/" + name).c_str());
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(item->shortcut(), k.shortcut) << name;
  }
}

// Style flags as FLTK can honour them: no frame without border and title
// bar, a fixed size unless resizable.
TEST_F(Toolkit, StyleFlags) {
  struct {
    long flags;
    bool framed, resizable;
  } cases[] = {{APP_STANDARD_WINDOW, true, true},
               {APP_TITLEBAR | APP_CLOSEBOX, true, false},
               {APP_BORDER, true, false},
               {APP_CLOSEBOX | APP_RESIZABLE, false, true},
               {0, false, false}};
  for (auto &k : cases) {
    Control *w = app_new_window(app, app_new_rect(0, 0, 80, 60), "style", k.flags);
    Fl_Window *win = static_cast<Fl_Window *>(w->widget);
    EXPECT_EQ(win->border() != 0, k.framed) << k.flags;
    EXPECT_EQ(win->resizable() != nullptr, k.resizable) << k.flags;
  }
}

// Resizing a resizable window, as the window manager does for the user,
// moves and stretches no control; the menu bar spans the new width, and the
// new size stays when a later control makes the toolkit lay the window out.
TEST_F(Toolkit, ResizingMovesAndStretchesNoControl) {
  Menu *bar = app_new_menu_bar(window);
  app_new_menu(bar, "File");
  Control *list = app_new_list_box(window, app_new_rect(5, 5, 120, 80), nullptr, nullptr);
  Control *controls[] = {app_new_text_box(window, app_new_rect(130, 5, 150, 25), "t"),
                         app_new_button(window, app_new_rect(130, 40, 90, 25), "b", nullptr), list,
                         static_cast<ListBoxState *>(list->data)->v_bar,
                         static_cast<ListBoxState *>(list->data)->list_area};
  struct Place {
    int x, y, w, h;
  };
  auto place = [&](Control *c) {
    Fl_Widget *w = widget(c);
    return Place{w->x(), w->y(), w->w(), w->h()};
  };
  std::vector<Place> before;
  for (Control *c : controls)
    before.push_back(place(c));
  Fl_Window *win = static_cast<Fl_Window *>(widget(window));
  for (Place size : {Place{0, 0, 600, 400}, Place{0, 0, 150, 60}, Place{0, 0, 450, 300}}) {
    win->resize(win->x(), win->y(), size.w, size.h);
    for (size_t i = 0; i < before.size(); ++i) {
      const Place now = place(controls[i]);
      EXPECT_TRUE(now.x == before[i].x && now.y == before[i].y && now.w == before[i].w &&
                  now.h == before[i].h)
          << "control " << i << " at " << size.w << "x" << size.h;
    }
    EXPECT_EQ(widget(bar)->w(), size.w);
    EXPECT_EQ(widget(bar)->h(), apptk::MENU_BAR_HEIGHT);
    const Rect client = app_get_control_area(window);
    EXPECT_EQ(client.width, size.w);
    EXPECT_EQ(client.height, size.h - apptk::MENU_BAR_HEIGHT);
  }
  app_new_button(window, app_new_rect(5, 100, 50, 20), "later", nullptr);
  EXPECT_EQ(win->w(), 450);
  EXPECT_EQ(win->h(), 300);
}

// Every record an operation returns has an address a positive 32-bit
// integer holds; many records later still.
TEST_F(Toolkit, HandlesFitASigned32BitInteger) {
  Menu *bar = app_new_menu_bar(window);
  Menu *menu = app_new_menu(bar, "Menu");
  std::vector<const void *> handles = {app, window, bar, menu,
                                       app_new_menu_item(menu, "Item", 'Q', nullptr)};
  for (int i = 0; i < 2000; ++i)
    handles.push_back(app_new_button(window, app_new_rect(0, 0, 5, 5), "b", nullptr));
  handles.push_back(app_new_text_box(window, app_new_rect(0, 0, 5, 5), "t"));
  for (const void *h : handles)
    ASSERT_TRUE(fits_handle(h)) << h;
}

// app_kind_of names each live record, and reads no address outside the
// toolkit's records: a copy of a live record elsewhere is no record, and
// unmapped addresses are asked without harm.
TEST(Handles, KindOfTellsLiveRecordsFromEverythingElse) {
  App *app = app_new_app(0, nullptr);
  ASSERT_NE(app, nullptr);
  Control *w = app_new_window(app, app_new_rect(0, 0, 200, 100), "kinds", APP_STANDARD_WINDOW);
  Menu *bar = app_new_menu_bar(w);
  Menu *menu = app_new_menu(bar, "m");
  Control *list = app_new_list_box(w, app_new_rect(0, 30, 80, 60), nullptr, nullptr);
  app_add_menu_separator(menu);
  Control *separator = menu->last_child; // a record no operation hands out
  const struct {
    const void *record;
    int kind;
  } live[] = {{w, APP_KIND_WINDOW},
              {bar, APP_KIND_MENU_BAR},
              {menu, APP_KIND_MENU},
              {app_new_menu_item(menu, "i", 'a', nullptr), APP_KIND_MENU_ITEM},
              {app_new_text_box(w, app_new_rect(0, 0, 9, 9), "t"), APP_KIND_TEXT_BOX},
              {app_new_button(w, app_new_rect(0, 0, 9, 9), "b", nullptr), APP_KIND_BUTTON},
              {list, APP_KIND_LIST_BOX},
              {static_cast<ListBoxState *>(list->data)->v_bar, APP_KIND_SCROLL_BAR},
              {static_cast<ListBoxState *>(list->data)->list_area, APP_KIND_LIST_AREA},
              {app_new_label(w, app_new_rect(0, 0, 9, 9), "l"), APP_KIND_LABEL},
              {app_new_check_box(w, app_new_rect(0, 0, 9, 9), "c", nullptr), APP_KIND_CHECK_BOX},
              {app_new_slider(w, app_new_rect(0, 0, 9, 9), 0, 9, nullptr), APP_KIND_SLIDER},
              {app_new_progress_bar(w, app_new_rect(0, 0, 9, 9)), APP_KIND_PROGRESS_BAR},
              {separator, APP_KIND_SEPARATOR},
              {app_new_drawing(w, app_new_rect(0, 0, 9, 9), nullptr), APP_KIND_DRAWING}};
  for (const auto &r : live)
    EXPECT_EQ(app_kind_of(r.record), r.kind) << r.record;

  Control copy = *w; // the right magic and application, at a foreign address
  const char *at = reinterpret_cast<const char *>(w);
  for (const void *p : {static_cast<const void *>(nullptr), static_cast<const void *>(&copy),
                        static_cast<const void *>(app), static_cast<const void *>(at + 16),
                        static_cast<const void *>(at + (48 << 20)), // reserved, not yet used
                        reinterpret_cast<const void *>(uintptr_t{5}),
                        reinterpret_cast<const void *>(uintptr_t{0x7ffffff0})})
    EXPECT_EQ(app_kind_of(p), APP_KIND_NONE) << p;
  app_del_app(app);
  for (const auto &r : live)
    EXPECT_EQ(app_kind_of(r.record), APP_KIND_NONE) << "deleted " << r.record;
}

// Null handles, foreign records and operations on a deleted application
// do nothing and answer "nothing".
TEST(Handles, NullForeignAndDeletedAreHarmless) {
  Control foreign;
  std::memset(&foreign, 0, sizeof foreign);
  for (Control *c : {static_cast<Control *>(nullptr), &foreign}) {
    EXPECT_EQ(app_new_menu_bar(c), nullptr);
    EXPECT_EQ(app_new_menu(c, "m"), nullptr);
    EXPECT_EQ(app_new_menu_item(c, "i", 'a', nullptr), nullptr);
    EXPECT_EQ(app_new_text_box(c, app_new_rect(0, 0, 1, 1), "t"), nullptr);
    EXPECT_EQ(app_new_button(c, app_new_rect(0, 0, 1, 1), "b", nullptr), nullptr);
    EXPECT_EQ(app_new_list_box(c, app_new_rect(0, 0, 1, 1), nullptr, nullptr), nullptr);
    EXPECT_EQ(app_get_list_box_item(c), -1);
    EXPECT_EQ(app_get_control_text(c), nullptr);
    app_show_window(c);
    app_set_control_area(c, app_new_rect(0, 0, 1, 1));
    app_change_scroll_bar(c, 1, 2, 3);
    app_redraw_control(c);
  }
  EXPECT_EQ(app_font_height(nullptr), 0);
  EXPECT_EQ(app_font_width(nullptr, "abc", 3), 0);
  App *app = app_new_app(0, nullptr);
  ASSERT_NE(app, nullptr);
  Control *w = app_new_window(app, app_new_rect(0, 0, 50, 50), "gone", APP_STANDARD_WINDOW);
  Control *t = app_new_text_box(w, app_new_rect(0, 0, 40, 20), "text");
  EXPECT_STREQ(app_get_control_text(t), "text");
  app_del_app(app);
  for (App *a : {static_cast<App *>(nullptr), app}) {
    EXPECT_EQ(app_new_window(a, app_new_rect(0, 0, 1, 1), "x", 0), nullptr);
    EXPECT_EQ(app_wait_event(a), 0);
    app_main_loop(a);
    EXPECT_EQ(app_ask_yes_no(a, "t", "m"), APP_NO);
    EXPECT_EQ(app_ask_string(a, "t", "q", "d"), nullptr);
    EXPECT_EQ(app_ask_file_open(a, "t", "q", "."), nullptr);
    app_ask_ok(a, "t", "m");
    app_del_app(a);
  }
  EXPECT_EQ(app_get_control_text(t), nullptr);
  EXPECT_EQ(app_new_text_box(w, app_new_rect(0, 0, 1, 1), "t"), nullptr);
}

// A window closed by its own button's action: it and everything in it are
// dead at once, while their memory (and the button's widget, which FLTK
// still touches after the callback) waits until the action has returned;
// the memory checks over this test see any use after release.
Control *closing = nullptr, *made_inside = nullptr;
int kind_inside = -1;
bool kept_inside = false;
void close_own_window(Control *button) {
  app_close_window(closing);
  kind_inside = app_kind_of(button);
  kept_inside = button->kind == APP_KIND_BUTTON && button->text != nullptr; // not yet released
  made_inside = app_new_window(closing->app, app_new_rect(0, 0, 50, 50), "inside", 0);
}

TEST_F(Toolkit, AWindowClosedInItsOwnActionIsReleasedAfterIt) {
  app_show_window(window); // keeps the application going
  closing = app_new_window(app, app_new_rect(40, 40, 200, 150), "Closing", APP_STANDARD_WINDOW);
  const Rect r = app_new_rect(5, 5, 80, 60);
  Control *button = app_new_button(closing, r, "close", close_own_window);
  Control *list = app_new_list_box(closing, r, vector_of({"a", "b"}), nullptr);
  Control *drawing = app_new_drawing(closing, r, nullptr);
  Control *bar = app_new_menu_bar(closing);
  Control *item = app_new_menu_item(app_new_menu(bar, "File"), "Quit", 'q', nullptr);
  ASSERT_EQ(app_draw_line(drawing, 0, 0, 10, 10), APP_DRAW_OK);
  app_show_window(closing);
  const std::vector<Control *> records = {closing, button, list, drawing, bar, item};
  widget(button)->do_callback();
  EXPECT_EQ(kind_inside, APP_KIND_NONE);
  EXPECT_TRUE(kept_inside);
  ASSERT_NE(made_inside, nullptr);
  EXPECT_EQ(std::count(records.begin(), records.end(), made_inside), 0)
      << "a record reused while its window's action ran";
  for (Control *c : records)
    EXPECT_EQ(app_kind_of(c), APP_KIND_NONE);
  EXPECT_EQ(app_check_event(app), 1); // the main window is still shown
  EXPECT_EQ(app_kind_of(made_inside), APP_KIND_WINDOW);
  for (Control *c : records) // released: zeroed, waiting in the arena for reuse
    EXPECT_EQ(c->kind, 0);
}

} // namespace

// In a row, a label's and a button's natural width holds the text as FLTK
// draws it (the font it was measured with is the widget's).
TEST_F(Toolkit, TextsInARowFitTheirControls) {
  Control *row = app_new_row(window);
  ASSERT_NE(row, nullptr);
  const Rect natural = app_new_rect(0, 0, 0, 0);
  Control *label = app_new_label(row, natural, "Number of samples:");
  Control *button = app_new_button(row, natural, "Run the simulation", nullptr);
  for (Control *c : {label, button}) {
    Fl_Widget *w = widget(c);
    fl_font(w->labelfont(), w->labelsize());
    EXPECT_LE(static_cast<int>(fl_width(w->label())), w->w()) << w->label();
    EXPECT_EQ(w->labelsize(), c->font->size) << w->label();
  }
}
