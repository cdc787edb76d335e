// Tables' cells and tab pages without a display: the store, the texts of
// REALs and their reading back, the table operations' ranges, and rows and
// columns laid out inside a tab page.
#include <gtest/gtest.h>

#include "arena.h"
#include "box_layout.h"
#include "containers.h"
#include "fonts.h"
#include "headless_backend.h"
#include "records.h"
#include "tables.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

using namespace apptk;

namespace {

TEST(TableStore, CellsByRowAndColumnFromOneAndNothingOutsideThem) {
  TableStore s(3, 2);
  s.set_cell(1, 1, "top left");
  s.set_cell(3, 2, "bottom right");
  s.set_cell(2, 1, nullptr);
  for (auto [row, column] : {std::pair{0, 1}, {4, 1}, {1, 0}, {1, 3}, {-1, -1}})
    s.set_cell(row, column, "outside");
  EXPECT_EQ(s.cell(1, 1), "top left");
  EXPECT_EQ(s.cell(3, 2), "bottom right");
  EXPECT_EQ(s.cell(1, 2), ""); // never set
  EXPECT_EQ(s.cell(2, 1), "");
  EXPECT_EQ(s.cell(4, 1), "");
  // Row by row: no cell shares its place with another.
  EXPECT_EQ(s.cell(2, 2), "");
  EXPECT_EQ(s.cell(3, 1), "");

  EXPECT_TRUE(s.editable(1) && s.editable(2)); // every column at first
  s.set_editable(2, false);
  EXPECT_TRUE(s.editable(1));
  EXPECT_FALSE(s.editable(2));
  EXPECT_FALSE(s.editable(3));

  EXPECT_EQ(s.cursor_row(), 0);
  s.set_cursor(2, 2);
  s.set_cursor(4, 1); // no such cell: kept
  EXPECT_EQ(s.cursor_row(), 2);
  EXPECT_EQ(s.cursor_column(), 2);
}

bool same_bits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(TableStore, ARealsTextIsTheShortestThatReadsBackAsTheSameReal) {
  const struct {
    float value;
    const char *text;
  } cases[] = {{0.1f, "0.1"},
               {1.0f / 3, "0.33333334"},
               {3.14159265f, "3.1415927"},
               {-2.5e-8f, "-2.5E-08"},
               {1.5e20f, "1.5E+20"},
               {100000.0f, "100000"},
               {1234567.0f, "1234567"},
               {16777216.0f, "16777216"},
               {0.0f, "0"},
               {-0.0f, "-0"},
               {FLT_MAX, "3.4028235E+38"},
               {FLT_MIN, "1.1754944E-38"},
               {FLT_TRUE_MIN, "1E-45"},
               {0.00012345f, "0.00012345"},
               {-123456.79f, "-123456.79"},
               {999999999.0f, "1E+09"},
               {std::numeric_limits<float>::infinity(), "Infinity"},
               {-std::numeric_limits<float>::infinity(), "-Infinity"}};
  for (const auto &c : cases) {
    EXPECT_EQ(real_text(c.value), c.text);
    float back = 0;
    ASSERT_TRUE(read_real(real_text(c.value), back)) << c.text;
    EXPECT_TRUE(same_bits(back, c.value)) << c.text << " read as " << back;
  }
  float back = 0;
  EXPECT_EQ(real_text(std::nanf("")), "NaN");
  EXPECT_TRUE(read_real("NaN", back) && std::isnan(back));
  // Every text fits the 15 characters of a short string, and each of a
  // spread of values comes back exactly.
  for (float magnitude = 1e-30f; magnitude < 1e30f; magnitude *= 1.37f)
    for (float v : {magnitude, -magnitude / 3}) {
      const std::string t = real_text(v);
      EXPECT_LE(t.size(), 15u) << t;
      ASSERT_TRUE(read_real(t, back));
      EXPECT_TRUE(same_bits(back, v)) << t;
    }
}

TEST(TableStore, ACellReadsAsARealInTheFormsFortranWritesAndNothingElse) {
  const struct {
    const char *text;
    bool number;
    float value;
  } cases[] = {{"  1.5  ", true, 1.5f},
               {"1.5D3", true, 1500},
               {"-2.5d-2", true, -0.025f},
               {"+4E1", true, 40},
               {"7", true, 7},
               {"Infinity", true, INFINITY},
               {"", false, 0},
               {"   ", false, 0},
               {"abc", false, 0},
               {"1.5 kg", false, 0},
               {"1.5.2", false, 0},
               {"0x10", false, 0},
               {"1E50", false, 0} /* beyond REAL */,
               {"1 000", true, 1000}};
  for (const auto &c : cases) {
    float v = -99;
    EXPECT_EQ(read_real(c.text, v), c.number) << '"' << c.text << '"';
    if (c.number)
      EXPECT_EQ(v, c.value) << c.text;
    else
      EXPECT_EQ(v, -99) << c.text << ": left as it was";
  }
}

// A window of records with one table in it, as the operations see it.
struct Window {
  App *app = nullptr;
  Control *window = nullptr;
  explicit Window(Rect r = Rect{0, 0, 400, 300}) {
    app = static_cast<App *>(arena_alloc(sizeof(App)));
    app->magic = APP_MAGIC;
    app->font = new_font(0, 12);
    app->scale = 1;
    window = new_window_record(app, r, "Tables", APP_STANDARD_WINDOW);
  }
  ~Window() {
    release_records(app->first_window);
    if (app->scaled_font && app->scaled_font != app->font)
      arena_release(app->scaled_font, sizeof(AppFont));
    arena_release(app->font, sizeof(AppFont));
    arena_release(app, sizeof(App));
  }
};

TEST(TableOperations, EachNamesACellOrColumnInRangeOrChangesNothing) {
  Window w;
  EXPECT_EQ(new_table_record(w.window, Rect{0, 0, 100, 100}, 0, 3, nullptr), nullptr);
  Control *t = new_table_record(w.window, Rect{0, 0, 100, 100}, 4, 3, nullptr);
  ASSERT_NE(t, nullptr);
  const int redraws = headless::table_redraw_count();
  EXPECT_EQ(app_set_table_cell(t, 4, 3, "last"), APP_TABLE_OK);
  EXPECT_EQ(app_set_table_cell(t, 5, 1, "x"), APP_TABLE_OUT_OF_RANGE);
  EXPECT_EQ(app_set_table_cell(t, 1, 4, "x"), APP_TABLE_OUT_OF_RANGE);
  EXPECT_EQ(app_set_table_header(t, 0, "x"), APP_TABLE_OUT_OF_RANGE);
  EXPECT_EQ(app_set_table_cell(w.window, 1, 1, "x"), APP_TABLE_NOT_A_TABLE);
  EXPECT_EQ(headless::table_redraw_count(), redraws + 1); // only the change that was made
  EXPECT_STREQ(app_get_table_cell(t, 4, 3), "last");
  EXPECT_EQ(app_get_table_cell(t, 0, 3), nullptr);

  const float x[4] = {0.1f, -3, 2.5e-8f, 7};
  EXPECT_EQ(app_set_table_column_real(t, 2, 5, x), APP_TABLE_OUT_OF_RANGE); // 5 > 4 rows
  ASSERT_EQ(app_set_table_column_real(t, 2, 3, x), APP_TABLE_OK);
  EXPECT_STREQ(app_get_table_cell(t, 3, 2), "2.5E-08");
  EXPECT_STREQ(app_get_table_cell(t, 4, 2), ""); // row 4 was not asked for
  app_set_table_cell(t, 2, 2, "minus three");
  float back[4] = {0, 0, 0, 99};
  // Two cells hold no number (one typed over, one never set): NaN each.
  EXPECT_EQ(app_get_table_column_real(t, 2, 4, back), 2);
  EXPECT_EQ(back[0], 0.1f);
  EXPECT_TRUE(std::isnan(back[1]));
  EXPECT_EQ(back[2], 2.5e-8f);
  EXPECT_TRUE(std::isnan(back[3]));
}

TEST(TableOperations, AnEditKeepsTheTextMovesTheCursorThereAndThenRunsTheAction) {
  Window w;
  static Control *seen = nullptr;
  static int row_then = -1;
  const MenuAction action = [](Control *c) {
    seen = c;
    int column;
    app_get_table_cursor(c, &row_then, &column);
  };
  Control *t = new_table_record(w.window, Rect{0, 0, 100, 100}, 5, 2, action);
  int row = -1, column = -1;
  app_get_table_cursor(t, &row, &column);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(column, 0);
  table_cell_edited(t, 4, 2, "typed");
  EXPECT_EQ(seen, t);
  EXPECT_EQ(row_then, 4); // the cursor is there before the action runs
  EXPECT_STREQ(app_get_table_cell(t, 4, 2), "typed");
}

// Tab pages: a set in a column, a row on its second page; a control placed
// by its rectangle on the first.
TEST(TabPages, RowsAndColumnsOnAPageFillItAndRectanglesCountFromItsCorner) {
  for (Rect size : {Rect{0, 0, 0, 0}, Rect{0, 0, 600, 450}}) {
    Window w(size);
    Control *column = app_new_column(w.window);
    Control *tabs = new_window_control(column, KIND_TABS, Rect{0, 0, 0, 0}, "", nullptr);
    app_set_stretch(tabs, 1);
    Control *first = new_record(tabs, KIND_TABS, KIND_TAB_PAGE, "First");
    Control *second = new_record(tabs, KIND_TABS, KIND_TAB_PAGE, "Second");
    first->font = second->font = tabs->font;
    Control *by_rect = new_window_control(first, KIND_BUTTON, Rect{20, 30, 80, 25}, "Go", nullptr);
    Control *row = app_new_row(second);
    Control *label = new_window_control(row, KIND_LABEL, Rect{0, 0, 0, 0}, "Steps:", nullptr);
    Control *box = new_window_control(row, KIND_TEXT_BOX, Rect{0, 0, 0, 0}, "10", nullptr);
    app_set_stretch(box, 1);
    Control *below = new_window_control(column, KIND_BUTTON, Rect{0, 0, 0, 0}, "Quit", nullptr);
    const Size least = place_containers(w.window);
    const std::string at = "window " + std::to_string(size.width);

    const Rect t = tabs->area, page = second->area;
    const int bar = tab_bar_height(tabs);
    EXPECT_EQ(page.y, t.y + bar) << at;
    EXPECT_EQ(page.x, t.x) << at;
    EXPECT_EQ(page.width, t.width) << at;
    EXPECT_EQ(first->area.y, page.y) << at;
    // The page's row sits inside the page, its margin from the edges.
    const int margin = scaled_metrics(1).margin;
    EXPECT_EQ(row->area.x, page.x + margin) << at;
    EXPECT_EQ(row->area.y, page.y + margin) << at;
    EXPECT_EQ(box->area.x + box->area.width, page.x + page.width - margin) << at;
    EXPECT_GE(label->area.y, page.y) << at;
    EXPECT_LE(label->area.y + label->area.height, page.y + page.height) << at;
    // The button by rectangle, from the page's corner; the set holds it all.
    const Rect r = window_rect(by_rect);
    EXPECT_EQ(r.x, first->area.x + 20) << at;
    EXPECT_EQ(r.y, first->area.y + 30) << at;
    EXPECT_GE(t.height, bar + 30 + 25) << at;
    EXPECT_GE(t.width, 20 + 80) << at;
    // The set stretches with the window; what follows it stays below it.
    EXPECT_GE(below->area.y, t.y + t.height) << at;
    if (size.width > 0)
      EXPECT_EQ(t.width, size.width - 2 * margin) << at;
    else
      EXPECT_EQ(t.width + 2 * margin, least.width) << at;
  }
}

} // namespace
