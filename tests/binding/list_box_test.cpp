// List boxes: creation, the diagnostic line, appends and their layout.
#include "binding_fixture.h"

#include <cstring>

namespace {

class ListBoxes : public BindingTest {
protected:
  void SetUp() override {
    BindingTest::SetUp();
    const int32_t r[4] = {0, 0, 300, 200}, style = 1008;
    window = new_window__(r, "w", &style, 1);
    recording::clear_calls();
  }
  // A list box of width by height created with first (length 0: none).
  int32_t list_box(int32_t width, int32_t height, const std::string &first) {
    const int32_t r[4] = {5, 30, width, height}, no_action = -1;
    return new_list_box__(&window, r, first.data(), &no_action, len(first));
  }
  void append(int32_t list, const std::string &item) {
    add_list_box_item__(&list, item.data(), len(item));
  }
  ListBoxState &state(int32_t list) {
    return *static_cast<ListBoxState *>(record<Control>(list)->data);
  }
  std::vector<std::string> items(int32_t list) {
    std::vector<std::string> out;
    for (char **p = state(list).items; p != nullptr && *p != nullptr; ++p)
      out.push_back(*p);
    return out;
  }
  int32_t window = 0;
};

TEST_F(ListBoxes, CreationWritesTheDiagnosticLineAndHandsOverTheVector) {
  const struct {
    std::string first;
    const char *line;
    const char *call;
  } cases[] = {
      {"1e regel", "listbox text 1e regel\n",
       "app_new_list_box(window1, {5,30,100,75}, {\"1e regel\",null}, callback)"},
      {"  lead   ", "listbox text   lead\n",
       "app_new_list_box(window1, {5,30,100,75}, {\"  lead\",null}, callback)"},
      {"    ", "listbox text \n",
       "app_new_list_box(window1, {5,30,100,75}, {\"\",null}, callback)"},
      {"", "", "app_new_list_box(window1, {5,30,100,75}, null, callback)"},
  };
  for (const auto &c : cases) {
    recording::clear_calls();
    const int32_t r[4] = {5, 30, 100, 75}, record_it = 0;
    ::testing::internal::CaptureStdout();
    const int32_t list = new_list_box__(&window, r, c.first.data(), &record_it, len(c.first));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.line);
    EXPECT_EQ(calls(), std::vector<std::string>{c.call});
    // The vector and its text now belong to the list box.
    ListBoxState &s = state(list);
    if (c.first.empty()) {
      EXPECT_EQ(s.items, nullptr);
    } else {
      EXPECT_TRUE(heap_watch::live(s.items));
      EXPECT_TRUE(heap_watch::live(s.items[0]));
      EXPECT_EQ(heap_watch::size_of(s.items), 2 * sizeof(char *));
    }
  }
}

TEST_F(ListBoxes, AppendsKeepTheVectorTerminatedAndOwned) {
  for (const std::string first : {"1e regel", ""}) {
    const int32_t list = list_box(100, 75, first);
    append(list, "Deze regel is veel langer   ");
    append(list, "  regel 3e is langer");
    std::vector<std::string> expected = {"Deze regel is veel langer", "  regel 3e is langer"};
    if (!first.empty())
      expected.insert(expected.begin(), first);
    EXPECT_EQ(items(list), expected);
    const ListBoxState &s = state(list);
    EXPECT_EQ(s.count, static_cast<int32_t>(expected.size()));
    EXPECT_EQ(s.items[s.count], nullptr);
    EXPECT_GE(heap_watch::size_of(s.items), (s.count + 1) * sizeof(char *));
    for (int i = 0; i < s.count; ++i)
      EXPECT_EQ(heap_watch::size_of(s.items[i]), std::strlen(s.items[i]) + 1);
  }
}

// The vector doubles: 5,000 appends resize it a dozen times, not 5,000,
// and it never holds more than twice the room the items need.
TEST_F(ListBoxes, TheVectorGrowsByDoubling) {
  const int32_t list = list_box(100, 75, "first");
  int resizes = 0;
  std::size_t size = heap_watch::size_of(state(list).items);
  for (int i = 0; i < 5000; ++i) {
    append(list, "item");
    const std::size_t now = heap_watch::size_of(state(list).items);
    resizes += now != size;
    size = now;
    ASSERT_GE(now, (state(list).count + 1) * sizeof(char *));
    ASSERT_LE(now, 2 * (state(list).count + 1) * sizeof(char *));
  }
  EXPECT_LE(resizes, 14);
}

TEST_F(ListBoxes, AFirstAppendToAnEmptyListMakesAFreshVector) {
  const int32_t list = list_box(100, 75, "");
  char *held[1] = {nullptr}; // a vector the record held at count 0: neither reused nor freed
  state(list).items = held;
  append(list, "one");
  EXPECT_NE(state(list).items, held);
  EXPECT_EQ(state(list).count, 1);
  EXPECT_EQ(heap_watch::size_of(state(list).items), 2 * sizeof(char *));
}

TEST_F(ListBoxes, TheSelectionIsKeptWithinTheItems) {
  const struct {
    int32_t before, after;
  } cases[] = {{5, 2}, {3, 2}, {2, 2}, {1, 1}, {0, 0}, {-1, -1}, {-7, -7}};
  for (const auto &c : cases) {
    const int32_t list = list_box(100, 75, "a");
    append(list, "b");
    state(list).owner->value = c.before;
    append(list, "c");
    EXPECT_EQ(state(list).owner->value, c.after) << "selection " << c.before;
  }
}

TEST_F(ListBoxes, WorkedExampleOfTheLayout) {
  recording::set_width("a", 40);
  recording::set_width("b", 150);
  recording::set_width("c", 110);
  const int32_t list = list_box(100, 75, "a");
  append(list, "b");
  state(list).v_pos = 2;   // beyond the new maximum 0
  state(list).h_pos = 100; // beyond the new maximum 74
  recording::clear_calls();
  append(list, "c");
  // Only the new item is measured: the two before it are remembered. The
  // places and the font's height hold; both positions moved, so both bars
  // are set and the area redrawn.
  EXPECT_EQ(calls(), (std::vector<std::string>{
                         "app_get_control_area(list1)",
                         "app_font_width(font13, \"c\", 1)",
                         "app_change_scroll_bar(list1.vbar, 0, 0, 3)",
                         "app_change_scroll_bar(list1.hbar, 74, 74, 76)",
                         "app_redraw_control(list1.area)",
                     }));
  const ListBoxState &s = state(list);
  EXPECT_EQ((std::vector<int32_t>{s.v_pos, s.v_max, s.v_page, s.h_pos, s.h_max, s.h_page}),
            (std::vector<int32_t>{0, 0, 3, 74, 74, 76}));
  expect_texts_released(); // nothing converted for the toolkit in an append
}

// An append hands the toolkit only what changes what the list box shows.
TEST_F(ListBoxes, AnAppendSetsOnlyWhatChanged) {
  const struct {
    const char *what;
    void (*before)(Control &list);
    std::vector<std::string> expected;
  } cases[] = {
      {"a fourth line in a list box of three rows: the range grows, the line is shown",
       [](Control &) {},
       {"app_get_control_area(list1)", "app_font_width(font13, \"dd\", 2)",
        "app_change_scroll_bar(list1.vbar, 0, 1, 3)", "app_redraw_control(list1.area)"}},
      {"the list box resized: every part placed again",
       [](Control &list) { list.area.height = 89; },
       {"app_get_control_area(list1)", "app_font_width(font13, \"dd\", 2)",
        "app_set_control_area(list1.vbar, {84,0,16,73})",
        "app_change_scroll_bar(list1.vbar, 0, 0, 4)",
        "app_set_control_area(list1.hbar, {0,73,84,16})",
        "app_set_control_area(list1.area, {0,0,84,73})", "app_redraw_control(list1.area)"}},
      {"a new font: nothing remembered holds, everything is handed over again",
       [](Control &list) { list.font = recording::font(27); },
       {"app_get_control_area(list1)", "app_font_height(font27)",
        "app_font_width(font27, \"a\", 1)", "app_font_width(font27, \"b\", 1)",
        "app_font_width(font27, \"cc\", 2)", "app_font_width(font27, \"dd\", 2)",
        "app_set_control_area(list1.vbar, {84,0,16,59})",
        "app_change_scroll_bar(list1.vbar, 0, 3, 1)",
        "app_set_control_area(list1.hbar, {0,59,84,16})",
        "app_change_scroll_bar(list1.hbar, 0, 0, 76)",
        "app_set_control_area(list1.area, {0,0,84,59})", "app_redraw_control(list1.area)"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t list = list_box(100, 75, "a");
    append(list, "b");
    append(list, "cc");
    c.before(*record<Control>(list));
    recording::clear_calls();
    append(list, "dd");
    EXPECT_EQ(calls(), c.expected);
    del_app__(); // the next case starts from a fresh application: list1 again
    SetUp();
  }
}

// A line appended below the rows the area shows changes nothing in it.
TEST_F(ListBoxes, ALineOutOfSightIsNotRedrawn) {
  const int32_t list = list_box(100, 75, "a"); // area 59 high, 14-pixel lines: 5 rows
  for (int i = 0; i < 12; ++i) {
    recording::clear_calls();
    append(list, "line");
    EXPECT_EQ(calls_of("app_redraw_control").size(), i + 1 < 5 ? 1u : 0u) << "line " << i + 2;
  }
  state(list).v_pos = 9; // scrolled by the user: the next lines show
  recording::clear_calls();
  append(list, "line");
  EXPECT_EQ(calls_of("app_redraw_control").size(), 1u);
}

TEST_F(ListBoxes, ARecordChangedBehindTheBindingIsMeasuredAgainInFull) {
  const struct {
    const char *what;
    void (*change)(ListBoxState &);
  } changes[] = {
      {"font", [](ListBoxState &s) { s.owner->font = recording::font(20); }},
      {"v_max", [](ListBoxState &s) { s.v_max = 9; }},
      {"v_page", [](ListBoxState &s) { s.v_page = 9; }},
      {"h_max", [](ListBoxState &s) { s.h_max = 9; }},
      {"h_page", [](ListBoxState &s) { s.h_page = 9; }},
      {"items",
       [](ListBoxState &s) {
         auto **copy = static_cast<char **>(malloc(4 * sizeof(char *)));
         std::memcpy(copy, s.items, 3 * sizeof(char *));
         copy[3] = nullptr;
         s.items = copy;
       }},
  };
  for (const auto &c : changes) {
    SCOPED_TRACE(c.what);
    const int32_t list = list_box(100, 75, "a");
    append(list, "bb");
    append(list, "ccc");
    c.change(state(list));
    recording::clear_calls();
    append(list, "dddd");
    const auto widths = calls_of("app_font_width");
    ASSERT_EQ(widths.size(), 4u);
    EXPECT_NE(widths[0].find("\"a\", 1)"), std::string::npos);
    EXPECT_NE(widths[3].find("\"dddd\", 4)"), std::string::npos);
  }
}

TEST_F(ListBoxes, PagesOfZeroOrLessAreStoredAsComputed) {
  // Line height 14 (font 13); items 7 pixels a character.
  const struct {
    int32_t width, height;
    int32_t v_page, v_max, h_page, h_max;
  } cases[] = {
      {100, 38, 1, 2, 76, 0},                          // three items, a page of one line
      {100, 37, 0, 3, 76, 0},                          // 11..37: page 0
      {100, 11, 0, 3, 76, 0}, {100, 10, -1, 4, 76, 0}, // page -1: the maximum is the count plus 1
      {24, 75, 3, 0, 0, 70},  // exactly 24 wide: page 0, maximum the widest (10 chars)
      {20, 75, 3, 0, -4, 74}, // narrower: widest + (24 - width)
      {94, 75, 3, 0, 70, 0},  // the widest just fits
      {93, 75, 3, 0, 69, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width) + " height " + std::to_string(c.height));
    const int32_t list = list_box(c.width, c.height, "abc");
    append(list, "0123456789");
    append(list, "x");
    const ListBoxState &s = state(list);
    EXPECT_EQ((std::vector<int32_t>{s.v_page, s.v_max, s.h_page, s.h_max}),
              (std::vector<int32_t>{c.v_page, c.v_max, c.h_page, c.h_max}));
  }
}

TEST_F(ListBoxes, ExhaustedMemoryDuringAnAppendEndsTheProgramWithAMessage) {
  const int32_t list = list_box(100, 75, "a");
  for (int allowed : {0, 1}) // the item's text, then the vector
    EXPECT_EXIT(
        {
          heap_watch::fail_after(allowed);
          append(list, "b");
        },
        ::testing::ExitedWithCode(1), "appwrap: out of memory while (converting|appending)");
}

TEST_F(ListBoxes, GetListBoxItemReturnsTheToolkitsIndex) {
  const int32_t list = list_box(100, 75, "a");
  for (int32_t selected : {-1, 0, 2}) {
    record<Control>(list)->value = selected;
    EXPECT_EQ(get_list_box_item__(&list), selected);
  }
}

} // namespace
