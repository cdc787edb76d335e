// Rows and columns without a display: the placing arithmetic on tables of
// children, and whole windows of records laid out at three scales (the
// headless backend measures 7 pixels a character, a line the font's size).
#include <gtest/gtest.h>

#include "arena.h"
#include "box_layout.h"
#include "containers.h"
#include "fonts.h"
#include "records.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace apptk;

namespace {

// Writes a rectangle as "{x,y,width,height}", so that a failed EXPECT_EQ shows the numbers of both
// sides.
std::string text(Rect r) {
  return "{" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) +
         "," + std::to_string(r.height) + "}";
}

// Joins the rectangles in order without a separator, as the braces keep them apart. An empty list
// gives "", so a wrong number of children fails the comparison just as a wrong position does.
std::string text(const std::vector<Rect> &rs) {
  std::string s;
  for (Rect r : rs)
    s += text(r);
  return s;
}

TEST(BoxLayout, ChildrenInOrderEvenlySpacedTheGainSharedByWhatStretches) {
  // After the minimum size come two independent flags: stretching along the box's direction, then
  // filling across it. So "filling" takes a column's whole width but keeps its height of 20.
  const BoxChild fixed{{40, 20}, false, false}, tall{{30, 60}, false, false},
      stretching{{50, 20}, true, true}, filling{{40, 20}, false, true};
  // In the second case the minimum is 40 + 50 + 40 plus two gaps of 6, or 142 of 200, so the
  // middle child gains 58 and becomes 108 wide. In the third the two children need 106 of 157; the
  // gain of 51 is split into 26 and 25.
  struct {
    const char *what;
    bool horizontal;
    Rect area;
    std::vector<BoxChild> children;
    std::vector<Rect> placed;
  } cases[] = {
      {"a row with room to spare: the rest stays at the end, each centred across",
       true,
       {10, 5, 200, 60},
       {fixed, tall},
       {{10, 25, 40, 20}, {56, 5, 30, 60}}},
      {"one that stretches takes the whole gain and fills across",
       true,
       {0, 0, 200, 40},
       {fixed, stretching, fixed},
       {{0, 10, 40, 20}, {46, 0, 108, 40}, {160, 10, 40, 20}}},
      {"two share it, the odd pixel to the first",
       true,
       {0, 0, 157, 20},
       {stretching, stretching},
       {{0, 0, 76, 20}, {82, 0, 75, 20}}},
      {"too small an area counts as the minimum: nothing overlaps",
       true,
       {0, 0, 10, 5},
       {fixed, tall},
       {{0, 20, 40, 20}, {46, 0, 30, 60}}},
      {"a column: at the left, or across its width when filling",
       false,
       {0, 0, 100, 100},
       {fixed, filling},
       {{0, 0, 40, 20}, {0, 26, 100, 20}}},
      {"a column's gain goes down",
       false,
       {0, 0, 60, 120},
       {fixed, stretching},
       {{0, 0, 40, 20}, {0, 26, 60, 94}}},
      {"no children", true, {0, 0, 50, 50}, {}, {}},
  };
  // The spacing is 6 throughout: a child that follows one 40 wide starts 46 further along.
  for (const auto &c : cases)
    EXPECT_EQ(text(box_place(c.horizontal, c.area, c.children, 6)), text(c.placed)) << c.what;
}

TEST(BoxLayout, TheMinimumSumsAlongWithSpacingAndTakesTheLargestAcross) {
  const std::vector<BoxChild> children{{{40, 20}, false, false}, {{30, 60}, true, false}};
  // The row needs 40 + 6 + 30 = 76 by the larger height, 60; the column needs the larger width,
  // 40, by 20 + 6 + 60 = 86. That the second child stretches adds nothing to the minimum.
  const Size row = box_minimum(true, children, 6), column = box_minimum(false, children, 6);
  EXPECT_EQ(row.width, 76);
  EXPECT_EQ(row.height, 60);
  EXPECT_EQ(column.width, 40);
  EXPECT_EQ(column.height, 86);
  // Spacing counts only between children, so an empty box must give 0 and not a negative gap.
  const Size none = box_minimum(true, {}, 6);
  EXPECT_EQ(none.width + none.height, 0);
}

TEST(BoxLayout, TheScaleComesFromANumberInRangeOrNotAtAll) {
  // A scale of 0 means that none was given. The bounds 0.5 and 4 are themselves accepted, and the
  // whole text has to be a number, so "1.5x" is refused; nullptr stands for an unset variable.
  struct {
    const char *value;
    double scale;
  } cases[] = {{"1.5", 1.5}, {"2", 2},   {"0.5", 0.5}, {"4", 4}, {"0.4", 0},
               {"5", 0},     {"abc", 0}, {"1.5x", 0},  {"", 0},  {nullptr, 0}};
  for (const auto &c : cases)
    EXPECT_EQ(scale_from_environment(c.value), c.scale) << (c.value ? c.value : "(unset)");
  EXPECT_EQ(scaled_metrics(2).spacing, 2 * BASE_METRICS.spacing);
  EXPECT_EQ(scaled_metrics(1.5).margin, 15);
}

// A window of records made only of rows and columns, fitted to its content.
struct Form {
  App *app = nullptr;
  Control *window = nullptr, *label = nullptr, *text_box = nullptr, *drawing = nullptr,
          *ok = nullptr, *cancel = nullptr;
  std::vector<Control *> controls() const { return {label, text_box, drawing, ok, cancel}; }

  // The empty rectangles leave the sizes to the content; only the drawing asks for a size of its
  // own. Placing comes last, when the tree is complete, so tests can read the areas straight away.
  explicit Form(double scale, Rect window_rect) {
    app = static_cast<App *>(arena_alloc(sizeof(App)));
    app->magic = APP_MAGIC;
    app->font = new_font(0, 12);
    app->scale = scale;
    window = new_window_record(app, window_rect, "Form", APP_STANDARD_WINDOW);
    Control *column = app_new_column(window);
    Control *line = app_new_row(column);
    label = new_window_control(line, KIND_LABEL, Rect{0, 0, 0, 0}, "Samples:", nullptr);
    text_box = new_window_control(line, KIND_TEXT_BOX, Rect{0, 0, 0, 0}, "1000", nullptr);
    app_set_stretch(text_box, 1);
    drawing = new_window_control(column, KIND_DRAWING, Rect{0, 0, 200, 100}, "", nullptr);
    app_set_stretch(drawing, 1);
    Control *buttons = app_new_row(column);
    ok = new_window_control(buttons, KIND_BUTTON, Rect{0, 0, 0, 0}, "OK", nullptr);
    cancel = new_window_control(buttons, KIND_BUTTON, Rect{0, 0, 0, 0}, "Cancel", nullptr);
    place_containers(window);
  }
  // Records are released while the application they hang from still exists. scaled_font can be the
  // same pointer as font, and the check keeps it from being released twice. The App goes last
  // because its fields are read until then.
  ~Form() {
    release_records(app->first_window);
    if (app->scaled_font != app->font)
      arena_release(app->scaled_font, sizeof(AppFont));
    arena_release(app->font, sizeof(AppFont));
    arena_release(app, sizeof(App));
  }
};

bool inside(Rect r, Size s) {
  return r.x >= 0 && r.y >= 0 && r.x + r.width <= s.width && r.y + r.height <= s.height;
}
// The comparisons are strict, so controls that merely touch do not overlap: one ending at x 40 and
// one starting there pass.
bool overlap(Rect a, Rect b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(Containers, AtEveryScaleAndSizeEachControlIsInsideTheWindowAndNoneOverlaps) {
  for (double scale : {1.0, 1.5, 2.0})
    for (Rect size : {Rect{0, 0, 0, 0}, Rect{0, 0, 700, 500}, Rect{0, 0, 50, 40}}) {
      Form f(scale, size);
      // The constructor has already placed the controls; this second call is made for the size it
      // returns, the least the content needs.
      const Size least = place_containers(f.window);
      // A window smaller than its content, such as 50 by 40, is laid out at the least size, so the
      // bounds are the larger value in each direction.
      const Size client{std::max(size.width, least.width), std::max(size.height, least.height)};
      const std::string at = "scale " + std::to_string(scale) + " window " + text(size);
      const auto controls = f.controls();
      for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(inside(controls[i]->area, client)) << at << ": " << text(controls[i]->area);
        EXPECT_GT(controls[i]->area.width, 0) << at;
        // Starting at i + 1 compares each pair once and never a control with itself, which would
        // count as overlapping.
        for (std::size_t j = i + 1; j < controls.size(); ++j)
          EXPECT_FALSE(overlap(controls[i]->area, controls[j]->area))
              << at << ": " << text(controls[i]->area) << " and " << text(controls[j]->area);
      }
      // Texts get the room the scaled font needs: 7 pixels a character.
      EXPECT_GE(f.cancel->area.width, 7 * 6) << at;
      EXPECT_EQ(f.label->font->size, static_cast<int>(12 * scale + 0.5)) << at;
      // The drawing's own minimum follows the scale.
      EXPECT_GE(f.drawing->area.width, static_cast<int>(200 * scale)) << at;
      EXPECT_GE(f.drawing->area.height, static_cast<int>(100 * scale)) << at;
    }
}

TEST(Containers, AWindowOfSizeZeroFitsItsContentAndALargerOneStretchesWhatStretches) {
  Form fitted(1, Rect{0, 0, 0, 0});
  const Size least = place_containers(fitted.window);
  const BoxMetrics m = scaled_metrics(1);
  // The buttons' row is the last thing in the column: the margin below it.
  EXPECT_EQ(fitted.ok->area.y + fitted.ok->area.height + m.margin, least.height);
  EXPECT_EQ(fitted.drawing->area.x, m.margin);
  EXPECT_EQ(fitted.drawing->area.width, least.width - 2 * m.margin);

  // The window is larger by known amounts. The drawing fills the column's width and is the only
  // child that stretches down, so it gets all 300 and all 200; the text box takes its row's 300,
  // and the buttons just move down by 200.
  Form large(1, Rect{0, 0, least.width + 300, least.height + 200});
  EXPECT_EQ(large.drawing->area.width, fitted.drawing->area.width + 300);
  EXPECT_EQ(large.drawing->area.height, fitted.drawing->area.height + 200);
  EXPECT_EQ(large.text_box->area.width, fitted.text_box->area.width + 300);
  EXPECT_EQ(large.ok->area.width, fitted.ok->area.width); // stretches not
  EXPECT_EQ(large.ok->area.y, fitted.ok->area.y + 200);
}

TEST(Containers, OnlyWindowsRowsAndColumnsHoldControls) {
  Form f(1, Rect{0, 0, 0, 0});
  // A refused parent shows as a null result: neither a button nor a drawing can hold anything.
  EXPECT_EQ(new_window_control(f.ok, KIND_LABEL, Rect{0, 0, 0, 0}, "x", nullptr), nullptr);
  EXPECT_EQ(app_new_row(f.drawing), nullptr);
  EXPECT_NE(app_new_column(f.window), nullptr);
}

} // namespace
