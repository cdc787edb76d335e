// Series and decoration without a display: log ticks and their values,
// ends rounded out, the log mapping both ways, legend entries and the
// runs a new size makes again, error bars and a scale fitted to data.
#include "display_list.h"
#include "legend.h"
#include "ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace apptk;

namespace {

std::string joined(const std::vector<std::string> &v) {
  std::string out;
  for (const std::string &s : v)
    out += (out.empty() ? "" : " ") + s;
  return out;
}

TEST(LogTicks, DecadesLabelledWithMinorTicksBetween) {
  const struct {
    double a, b;
    int intervals;
    const char *labels;
    std::size_t minor;
  } cases[] = {
      {1, 1000, 5, "1 10 100 1.0E+03", 24},
      {1000, 1, 5, "1 10 100 1.0E+03", 24}, // reversed
      {1e-3, 1, 5, "1.0E-03 0.01 0.1 1", 24},
      {3, 300, 5, "10 100", 7 + 8 + 2},          // 3..9, 20..90, 200 and 300
      {0.999999f, 100.0001f, 5, "1 10 100", 16}, // float ends a hair off their decades
      // Sixty decades in five intervals: every 20th labelled, the rest minor.
      {1e-30, 1e30, 5, "1.0E-20 1 1.0E+20", 58},
      // Less than two decades: round ticks, placed logarithmically.
      {2, 8, 5, "2 4 6 8", 0},
  };
  for (const auto &c : cases) {
    const AxisTicks t = axis_ticks(c.a, c.b, c.intervals, true);
    EXPECT_EQ(joined(t.labels), c.labels) << c.a << ".." << c.b;
    EXPECT_EQ(t.minor.size(), c.minor) << c.a << ".." << c.b;
    EXPECT_EQ(t.labels.size(), t.major.size());
  }
  // A linear axis keeps its round ticks and has no minor ones.
  const AxisTicks linear = axis_ticks(0, 1, 5, false);
  EXPECT_EQ(joined(linear.labels), "0 0.2 0.4 0.6 0.8 1.0");
  EXPECT_TRUE(linear.minor.empty());
}

TEST(LogTicks, DecadeValuesReadAsWrittenBySmallAndLarge) {
  const struct {
    int exponent;
    const char *text;
  } cases[] = {{-4, "1.0E-04"}, {-3, "1.0E-03"}, {-2, "0.01"},   {-1, "0.1"},     {0, "1"},
               {1, "10"},       {2, "100"},      {3, "1.0E+03"}, {12, "1.0E+12"}, {-12, "1.0E-12"}};
  for (const auto &c : cases)
    EXPECT_EQ(decade_label(c.exponent), c.text);
}

TEST(RoundOut, EndsLandOnTicksAndASinglePointGetsASpan) {
  const struct {
    double lo, hi;
    bool log;
    double want_lo, want_hi;
  } cases[] = {
      {0.3, 9.7, false, 0, 10},     {-3.7, 12.2, false, -5, 15}, {0, 10, false, 0, 10},
      {0, 0, false, -1, 1},         {5, 5, false, 4, 6},         {-250, -50, false, -250, -50},
      {0.02, 500, true, 0.01, 1e3}, {3, 3, true, 1, 10},         {10, 10, true, 10, 100},
      {1, 1e3, true, 1, 1e3},
  };
  for (const auto &c : cases) {
    double lo = c.lo, hi = c.hi;
    round_out(lo, hi, 5, c.log);
    EXPECT_NEAR(lo, c.want_lo, 1e-9 * std::fabs(c.want_lo) + 1e-12) << c.lo << ".." << c.hi;
    EXPECT_NEAR(hi, c.want_hi, 1e-9 * std::fabs(c.want_hi) + 1e-12) << c.lo << ".." << c.hi;
  }
}

// 405 by 300: frame columns 75..375, rows 20..260.
TEST(LogScale, MapsDecadesEvenlyBothWaysAndRefusesEndsAtOrBelowZero) {
  DrawingState s;
  set_area_size(s, 405, 300);
  set_log_scale(s, false, true);
  EXPECT_EQ(set_scale(s, 0, 30, 0, 1000), BAD_LOG_SCALE);
  EXPECT_EQ(set_scale(s, 0, 30, -1, 1000), BAD_LOG_SCALE);
  EXPECT_FALSE(s.scale.world); // the refused scale was not taken
  ASSERT_EQ(set_scale(s, 0, 30, 1, 1000), DRAWN);
  EXPECT_DOUBLE_EQ(s.map.py(1), 260);
  EXPECT_DOUBLE_EQ(s.map.py(10), 180);
  EXPECT_NEAR(s.map.py(1000), 20, 1e-9);
  EXPECT_FALSE(std::isfinite(s.map.py(0)));
  EXPECT_FALSE(std::isfinite(s.map.py(-5)));
  EXPECT_DOUBLE_EQ(s.map.px(15), 225); // x stays linear
  float x, y;
  unmap(s, 225, 100, &x, &y);
  EXPECT_FLOAT_EQ(x, 15);
  EXPECT_FLOAT_EQ(y, 100);
  // Linear again for the next scale, where 0 is fine.
  set_log_scale(s, false, false);
  EXPECT_EQ(set_scale(s, 0, 30, 0, 1000), DRAWN);
  EXPECT_DOUBLE_EQ(s.map.py(500), 140);
}

TEST(Legend, EntriesComeFromTheNextSeriesOnlyAndTheBoxFollowsTheFrame) {
  DrawingState s;
  set_area_size(s, 405, 300);
  ASSERT_EQ(set_scale(s, 0, 1, 0, 1), DRAWN);
  const float x[2] = {0, 1}, y[2] = {0, 1};
  ASSERT_TRUE(set_legend_text(s, "first"));
  ASSERT_EQ(add_axes(s, "x", "y"), DRAWN); // takes no entry
  ASSERT_EQ(add_line(s, 0, 0, 1, 1), DRAWN);
  set_color(s, 200, 0, 0);
  ASSERT_EQ(add_points(s, DRAW_LINES, 2, x, y), DRAWN);
  ASSERT_EQ(add_points(s, DRAW_LINES, 2, x, y), DRAWN); // the text was used once
  ASSERT_TRUE(set_legend_text(s, "second"));
  ASSERT_TRUE(set_marker(s, APP_MARKER_CIRCLE, 9));
  ASSERT_EQ(add_points(s, DRAW_MARKERS, 2, x, y), DRAWN);
  ASSERT_EQ(s.legend.size(), 2u);
  EXPECT_EQ(s.legend[0].text, "first");
  EXPECT_EQ(s.legend[0].kind, DRAW_LINES);
  EXPECT_EQ(s.legend[0].red, 200);
  EXPECT_EQ(s.legend[1].kind, DRAW_MARKERS);
  EXPECT_EQ(s.legend[1].shape, MARKER_CIRCLE);

  EXPECT_EQ(add_legend(s, 5, 14), APP_DRAW_BAD_VALUE);
  EXPECT_EQ(add_legend(s, 0, 14), APP_DRAW_BAD_VALUE);
  for (LegendEntry &e : s.legend)
    e.text_width = 40;
  const std::size_t before = s.commands.size();
  ASSERT_EQ(add_legend(s, APP_LEGEND_UPPER_RIGHT, 14), DRAWN);
  // The box filled and outlined, then a sample and a text an entry.
  ASSERT_EQ(s.commands.size(), before + 2 + 2 * 2);
  const float *box = s.commands[before].xy();
  const LegendBox b = legend_box(s.legend, APP_LEGEND_UPPER_RIGHT, 14, plot_frame(405, 300));
  EXPECT_EQ(box[2], 375.0f - LEGEND_MARGIN);
  EXPECT_EQ(box[1], 20.0f + LEGEND_MARGIN);
  EXPECT_EQ(box[0], static_cast<float>(b.left));
  EXPECT_EQ(std::string(s.commands.back().text), "second");
  EXPECT_EQ(s.commands[before + 4].kind, DRAW_MARKERS);
  EXPECT_EQ(s.red, 200); // the state's attributes are back
  EXPECT_EQ(s.shape, MARKER_CIRCLE);
  // A wider area: the box made again against the new frame's right side.
  set_area_size(s, 605, 300);
  bool found = false;
  for (const DrawCommand &c : s.commands)
    if (c.kind == DRAW_FILLED) {
      EXPECT_EQ(c.xy()[2], 575.0f - LEGEND_MARGIN);
      found = true;
    }
  EXPECT_TRUE(found);
  clear(s);
  EXPECT_TRUE(s.legend.empty());
}

// The grid's lines sit on the axes' ticks, clipped, and follow a new size.
TEST(Grid, LinesAtTheTicksMadeAgainAtANewSize) {
  DrawingState s;
  set_area_size(s, 405, 300);
  EXPECT_EQ(add_grid(s), NO_SCALE);
  set_log_scale(s, false, true);
  ASSERT_EQ(set_scale(s, 0, 30, 1, 1000), DRAWN);
  ASSERT_EQ(add_grid(s), DRAWN);
  std::vector<float> light, major_columns, major_rows;
  for (const DrawCommand &c : s.commands) {
    ASSERT_EQ(c.kind, DRAW_LINES);
    EXPECT_TRUE(c.clipped);
    const float *p = c.xy();
    if (c.red == 215 && p[0] == p[2])
      major_columns.push_back(p[0]);
    else if (c.red == 215)
      major_rows.push_back(p[1]);
    else
      light.push_back(p[1]);
  }
  // x 0..30 in at most five intervals: 10 and 20 inside the frame.
  EXPECT_EQ(major_columns, (std::vector<float>{175, 275}));
  // The decade 10 and 100 (1 and 1000 are the frame's edges); 2..9 of each.
  EXPECT_EQ(major_rows, (std::vector<float>{180, 100}));
  EXPECT_EQ(light.size(), 24u);
  EXPECT_EQ(s.red, 0);        // the colour in force is back
  set_area_size(s, 405, 540); // rows 20..500: the decade 10 on row 340
  bool moved = false;
  for (const DrawCommand &c : s.commands)
    moved |= c.red == 215 && c.xy()[1] == 340.0f && c.xy()[3] == 340.0f;
  EXPECT_TRUE(moved);
}

TEST(ErrorBars, OneBrokenLineWithCapsSkippingNaNPoints) {
  DrawingState s;
  set_area_size(s, 405, 300);
  ASSERT_EQ(set_scale(s, 0, 30, 0, 24), DRAWN); // 10 pixels a unit
  ASSERT_TRUE(set_line_style(s, LINE_DASHED));
  const float x[3] = {5, NAN, 20}, y[3] = {10, 5, 12}, dy[3] = {2, 1, -3};
  ASSERT_EQ(add_error_bars(s, 3, x, y, dy), DRAWN);
  ASSERT_EQ(s.commands.size(), 1u);
  const DrawCommand &c = s.commands[0];
  EXPECT_EQ(c.dash, LINE_SOLID);
  EXPECT_EQ(s.dash, LINE_DASHED);
  EXPECT_TRUE(c.clipped);
  ASSERT_EQ(c.count, 2 * 8u + 1); // two bars of cap, bar, cap, a NaN between
  const float *p = c.xy();
  // The first bar's top cap 4 pixels each side, its bar 8..12.
  EXPECT_NEAR(c.map.px(p[0]), 125 - 4, 1e-4);
  EXPECT_NEAR(c.map.px(p[2]), 125 + 4, 1e-4);
  EXPECT_FLOAT_EQ(p[1], 12);
  EXPECT_FLOAT_EQ(p[7], 8);
  EXPECT_FLOAT_EQ(p[9], 12);
  // The second (DY taken as 3): 9..15.
  EXPECT_FLOAT_EQ(p[2 * 9 + 1], 15);
  EXPECT_FLOAT_EQ(p[2 * 16 + 1], 9);
}

TEST(ScaleToData, FiniteAndOnALogAxisPositivePointsRoundedOut) {
  DrawingState s;
  set_area_size(s, 405, 300);
  const float x[5] = {0.3f, NAN, 9.7f, 4, INFINITY}, y[5] = {-0.5f, 100, 2.2f, 0, 1};
  ASSERT_EQ(scale_to_data(s, 5, x, y), DRAWN);
  EXPECT_EQ(s.scale.xmin, 0);
  EXPECT_EQ(s.scale.xmax, 10);
  EXPECT_FLOAT_EQ(s.scale.ymin, -0.5f);
  EXPECT_FLOAT_EQ(s.scale.ymax, 2.5f);
  set_log_scale(s, false, true);
  // (9.7, 2.2) alone: the others' y is 0 or below, or not finite.
  ASSERT_EQ(scale_to_data(s, 5, x, y), DRAWN);
  EXPECT_FLOAT_EQ(s.scale.ymin, 1);
  EXPECT_FLOAT_EQ(s.scale.ymax, 10);
  EXPECT_FLOAT_EQ(s.scale.xmin, 8.5f); // 9.7 +- 10%, rounded out to halves
  EXPECT_FLOAT_EQ(s.scale.xmax, 11);
  const float none[2] = {NAN, -1}, neg[2] = {-1, -2};
  EXPECT_EQ(scale_to_data(s, 2, none, neg), NO_POINTS);
  EXPECT_FLOAT_EQ(s.scale.ymax, 10); // kept
}

} // namespace
