// The rules every backend shares (toolkit/common/), without a display:
// shortcut keys, the window layout, the list area's rows, clicks, keys and
// scrolling, and the list box's record emptied. Linked with the common
// sources and headless_backend.cpp, which gives what a backend must and
// records the scroll bar changes the rules hand it.
#include <gtest/gtest.h>

#include "changes.h"
#include "fonts.h"
#include "headless_backend.h"
#include "keys.h"
#include "layout.h"
#include "list_area.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace apptk;

namespace {

TEST(Keys, EachCodeNamesTheKeyCtrlTurnsIntoIt) {
  struct {
    int code, key;
  } cases[] = {{'a', 'a'},         {'A', 'a'},
               {'Z', 'z'},         {'1', '1'},
               {' ', ' '},         {'~', '~'},
               {1, 'a'},           {26, 'z'},
               {28, '\\'},         {29, ']'},
               {30, '^'},          {31, '_'},
               {8, KEY_BACKSPACE}, {9, KEY_TAB},
               {13, KEY_ENTER},    {27, KEY_ESCAPE},
               {127, KEY_DELETE},  {0, KEY_NONE},
               {128, KEY_NONE},    {-1, KEY_NONE},
               {255, KEY_NONE},    {'Q' + 256, KEY_NONE}};
  for (const auto &c : cases)
    EXPECT_EQ(shortcut_key(c.code), c.key) << "code " << c.code;
}

// A window record and its children, laid out by hand.
struct Window {
  Control window{};
  std::vector<Control> children;
  Window(int width, int height, std::vector<std::pair<int, Rect>> kids) : children(kids.size()) {
    window.kind = KIND_WINDOW;
    window.area = app_new_rect(0, 0, width, height);
    for (std::size_t i = 0; i < kids.size(); ++i) {
      children[i].kind = kids[i].first;
      children[i].area = kids[i].second;
      children[i].next = i + 1 < kids.size() ? &children[i + 1] : nullptr;
    }
    window.first_child = children.empty() ? nullptr : &children[0];
  }
};

bool same(Rect a, Rect b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

TEST(Layout, TheClientAreaGrowsToEveryControlButTheMenuBar) {
  struct {
    const char *what;
    Window window;
    int top;
    Rect client;
  } cases[] = {
      {"controls inside", Window(200, 100, {{KIND_BUTTON, app_new_rect(10, 10, 50, 20)}}), 25,
       app_new_rect(0, 25, 200, 100)},
      {"a control up to the edge", Window(200, 100, {{KIND_BUTTON, app_new_rect(150, 80, 50, 20)}}),
       0, app_new_rect(0, 0, 200, 100)},
      {"one beyond the right and one below",
       Window(200, 100,
              {{KIND_BUTTON, app_new_rect(180, 0, 50, 20)},
               {KIND_LABEL, app_new_rect(0, 90, 10, 30)}}),
       25, app_new_rect(0, 25, 180 + 50 + GROW_MARGIN, 90 + 30 + GROW_MARGIN)},
      {"the menu bar", Window(200, 100, {{KIND_MENU_BAR, app_new_rect(0, 0, 900, 900)}}), 25,
       app_new_rect(0, 25, 200, 100)},
      {"no size at all", Window(0, -5, {}), 0, app_new_rect(0, 0, 1, 1)},
  };
  for (const auto &c : cases) {
    const Rect got = client_area(&c.window.window, c.top);
    EXPECT_TRUE(same(got, c.client)) << c.what << ": got {" << got.x << "," << got.y << ","
                                     << got.width << "," << got.height << "}";
  }
}

// A list box's record of `lines` items in a font 13 pixels high (lines of
// 14), `page` lines to a page.
class ListArea : public ::testing::Test {
protected:
  void SetUp() override {
    headless::reset();
    font = new_font(0, 13);
    ASSERT_NE(font, nullptr);
    owner.kind = KIND_LIST_BOX;
    owner.font = font;
    owner.value = -1;
    s.owner = &owner;
    s.v_bar = &v_bar;
  }
  void fill(int lines, int page) {
    s.items = static_cast<char **>(std::calloc(lines + 1, sizeof(char *)));
    for (int i = 0; i < lines; ++i)
      s.items[i] = strdup(("item " + std::to_string(i)).c_str());
    s.count = lines;
    s.v_page = page;
    s.v_max = std::max(0, lines - page);
  }
  void TearDown() override { empty_list_record(&s); }
  AppFont *font = nullptr;
  Control owner{}, v_bar{};
  ListBoxState s{};
};

TEST_F(ListArea, RowsFromTheFirstShownLineDownToTheAreasBottom) {
  fill(10, 3);
  ASSERT_EQ(line_height(&s), 14);
  s.v_pos = 3;
  s.h_pos = 5;
  owner.value = 4;
  const std::vector<ListRow> rows = visible_rows(&s, 50); // lines start at 0, 14, 28, 42
  ASSERT_EQ(rows.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[i].index, 3 + i);
    EXPECT_EQ(rows[i].y, 14 * i);
    EXPECT_EQ(rows[i].x, TEXT_INDENT - 5);
    EXPECT_EQ(rows[i].selected, 3 + i == 4);
  }
  s.v_pos = 8; // the last two items, then nothing
  EXPECT_EQ(visible_rows(&s, 50).size(), 2u);
  EXPECT_EQ(visible_rows(&s, 0).size(), 0u);
}

TEST_F(ListArea, AClickHitsTheLineItFallsOnOrNone) {
  fill(5, 3);
  s.v_pos = 2;
  struct {
    int y, index;
  } cases[] = {{0, 2}, {13, 2}, {14, 3}, {41, 4}, {42, -1}, {-1, -1}, {1000, -1}};
  for (const auto &c : cases)
    EXPECT_EQ(row_at(&s, c.y), c.index) << "y " << c.y;
}

TEST_F(ListArea, KeysMoveTheSelectionWithinTheItemsAndScrollItIntoView) {
  EXPECT_FALSE(move_selection(&s, 1)); // no items
  fill(10, 3);
  struct {
    int from, v_pos, step, to, shown_from;
  } cases[] = {
      {-1, 0, 1, 0, 0},  // none selected: the first item
      {-1, 5, -1, 0, 0}, // either way, scrolled up to it
      {0, 0, -1, 0, 0},  // stays at the first
      {9, 7, 1, 9, 7},   // and at the last
      {2, 0, 1, 3, 1},   // one below the page: scrolls by one
      {5, 5, -1, 4, 4},  // one above it: scrolls up by one
      {4, 3, 1, 5, 3},   // inside the page: no scrolling
  };
  for (const auto &c : cases) {
    owner.value = c.from;
    s.v_pos = c.v_pos;
    headless::reset();
    EXPECT_TRUE(move_selection(&s, c.step));
    EXPECT_EQ(owner.value, c.to) << "from " << c.from << " by " << c.step;
    EXPECT_EQ(s.v_pos, c.shown_from) << "from " << c.from << " by " << c.step;
    // The vertical bar is told where the list now stands.
    EXPECT_EQ(headless::scroll_bar_calls(),
              (std::vector<headless::ScrollBarCall>{{&v_bar, c.shown_from, 7, 3}}));
  }
}

TEST_F(ListArea, ScrollingStaysWithinTheRange) {
  fill(10, 3);
  for (auto [pos, want] : {std::pair{4, 4}, {-3, 0}, {8, 7}}) {
    headless::reset();
    scroll_list(&s, pos);
    EXPECT_EQ(s.v_pos, want);
    EXPECT_EQ(headless::scroll_bar_calls(),
              (std::vector<headless::ScrollBarCall>{{&v_bar, want, 7, 3}}));
  }
  // Fewer items than a page: nothing to scroll.
  empty_list_record(&s);
  fill(2, 3);
  scroll_list(&s, 1);
  EXPECT_EQ(s.v_pos, 0);
}

TEST_F(ListArea, AnEmptiedRecordHasNoLinesNoSelectionAndKeepsItsPages) {
  fill(10, 3);
  s.h_page = 120;
  s.h_max = 40;
  s.h_pos = 10;
  s.v_pos = 5;
  owner.value = 6;
  empty_list_record(&s);
  EXPECT_EQ(s.items, nullptr);
  EXPECT_EQ(line_count(&s), 0);
  EXPECT_EQ(s.count, 0);
  EXPECT_EQ(owner.value, -1);
  EXPECT_EQ(s.h_pos + s.v_pos + s.h_max + s.v_max, 0);
  EXPECT_EQ(s.v_page, 3);
  EXPECT_EQ(s.h_page, 120);
  EXPECT_TRUE(visible_rows(&s, 100).empty());
  EXPECT_EQ(row_at(&s, 0), -1);
}

} // namespace
