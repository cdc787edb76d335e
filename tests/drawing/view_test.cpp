// Zoom and pan of a drawing area without a display: the world point under
// the pointer stays there, a pan moves by the pixels' world length, the
// limits hold, and the commands and axes follow the view.
#include "display_list.h"
#include "image.h"
#include "view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace apptk;

namespace {

// An area of 405 by 300: frame columns 75..375, rows 20..260.
struct Area {
  DrawingState s;
  explicit Area(float xmin = 0, float xmax = 10, float ymin = 0, float ymax = 100) {
    set_area_size(s, 405, 300);
    set_scale(s, xmin, xmax, ymin, ymax);
    enable_view(s, true);
  }
  void world(double px, double py, double *x, double *y) const {
    *x = s.map.x0 + (px - s.map.ox) / s.map.sx;
    *y = s.map.y0 + (py - s.map.oy) / s.map.sy;
  }
  struct Range {
    double xmin, xmax, ymin, ymax;
  };
  Range range() const {
    Range r{};
    EXPECT_TRUE(view_range(s, &r.xmin, &r.xmax, &r.ymin, &r.ymax));
    return r;
  }
};

TEST(View, ZoomKeepsThePointUnderThePointer) {
  const struct {
    float xmin, xmax, ymin, ymax; // the program's scale
    double px, py, factor;
  } cases[] = {
      {0, 10, 0, 100, 150, 200, 1.25},          // in, inside the frame
      {0, 10, 0, 100, 150, 200, 0.8},           // out
      {0, 10, 0, 100, 10, 290, 1.25},           // pointer in the margin
      {10, 0, 100, -100, 300, 50, 1.25},        // reversed axes
      {1000, 1001, -1e-3f, 1e-3f, 200, 100, 3}, // a narrow scale far from zero
  };
  for (const auto &c : cases) {
    Area a(c.xmin, c.xmax, c.ymin, c.ymax);
    double x0, y0, x1, y1;
    a.world(c.px, c.py, &x0, &y0);
    const Area::Range before = a.range();
    ASSERT_TRUE(zoom_view(a.s, c.px, c.py, c.factor));
    a.world(c.px, c.py, &x1, &y1);
    const Area::Range after = a.range();
    const double xs = before.xmax - before.xmin, ys = before.ymax - before.ymin;
    EXPECT_NEAR(x1, x0, std::fabs(xs) * 1e-9) << c.px << " " << c.factor;
    EXPECT_NEAR(y1, y0, std::fabs(ys) * 1e-9);
    EXPECT_NEAR((after.xmax - after.xmin) * c.factor, xs, std::fabs(xs) * 1e-9);
    EXPECT_NEAR((after.ymax - after.ymin) * c.factor, ys, std::fabs(ys) * 1e-9);
  }
}

// On a log axis the view zooms and pans evenly in decades: the value under
// the pointer stays under it, a zoom of 2 halves the decades shown, a pan
// moves them by the pixels' share, and the view stays above 0.
TEST(View, ALogAxisZoomsAndPansInDecades) {
  DrawingState s;
  set_area_size(s, 405, 300); // frame rows 20..260: 240 pixels for 1..1e4
  set_log_scale(s, false, true);
  ASSERT_EQ(set_scale(s, 0, 10, 1, 1e4), DRAWN);
  enable_view(s, true);
  float x, y0, y1;
  unmap(s, 150, 200, &x, &y0);
  ASSERT_TRUE(zoom_view(s, 150, 200, 2));
  unmap(s, 150, 200, &x, &y1);
  EXPECT_NEAR(std::log10(y1), std::log10(y0), 1e-5);
  double xmin, xmax, ymin, ymax;
  ASSERT_TRUE(view_range(s, &xmin, &xmax, &ymin, &ymax));
  EXPECT_NEAR(std::log10(ymax) - std::log10(ymin), 2.0, 1e-9);
  ASSERT_TRUE(pan_view(s, 0, 60)); // a quarter of the frame down: half a decade up
  double ymin2, ymax2;
  ASSERT_TRUE(view_range(s, &xmin, &xmax, &ymin2, &ymax2));
  EXPECT_NEAR(std::log10(ymin2) - std::log10(ymin), 0.5, 1e-9);
  EXPECT_GT(ymin2, 0);
}

TEST(View, PanMovesByTheDragsWorldLengthAndResetReturns) {
  Area a;                              // 30 pixels a unit of x, 2.4 pixels a unit of y
  ASSERT_TRUE(pan_view(a.s, 60, -24)); // right and up: the view goes left and down
  Area::Range r = a.range();
  EXPECT_NEAR(r.xmin, -2, 1e-12);
  EXPECT_NEAR(r.xmax, 8, 1e-12);
  EXPECT_NEAR(r.ymin, -10, 1e-12);
  EXPECT_NEAR(r.ymax, 90, 1e-12);
  EXPECT_FALSE(pan_view(a.s, 0, 0));
  ASSERT_TRUE(reset_view(a.s));
  r = a.range();
  EXPECT_EQ(r.xmin, 0);
  EXPECT_EQ(r.ymax, 100);
  EXPECT_DOUBLE_EQ(a.s.map.px(10), 375);
  EXPECT_FALSE(reset_view(a.s));
}

TEST(View, SpansStayWithinTheLimits) {
  Area a;
  int steps = 0;
  while (zoom_view(a.s, 200, 100, 10) && steps < 100)
    ++steps;
  EXPECT_LT(steps, 100);
  Area::Range r = a.range();
  EXPECT_NEAR((r.xmax - r.xmin) / 10, VIEW_MIN_SPAN, VIEW_MIN_SPAN * 1e-6);
  EXPECT_GT(r.ymax - r.ymin, 0);
  steps = 0;
  while (zoom_view(a.s, 200, 100, 0.1) && steps < 100)
    ++steps;
  EXPECT_LT(steps, 100);
  r = a.range();
  EXPECT_NEAR((r.xmax - r.xmin) / 10, VIEW_MAX_SPAN, VIEW_MAX_SPAN * 1e-6);
  EXPECT_TRUE(std::isfinite(r.xmin) && std::isfinite(r.ymax));
  // Refused: no scale, a factor that is not a positive number.
  DrawingState pixels;
  set_area_size(pixels, 405, 300);
  EXPECT_FALSE(zoom_view(pixels, 200, 100, 2));
  EXPECT_FALSE(pan_view(pixels, 5, 5));
  double x;
  EXPECT_FALSE(view_range(pixels, &x, &x, &x, &x));
  EXPECT_FALSE(zoom_view(a.s, 200, 100, 0));
  EXPECT_FALSE(zoom_view(a.s, 200, 100, NAN));
}

// The world's commands, in this scale or an earlier one, follow the view;
// pixel commands stay; the axes are made for the range shown; a new scale
// from the program returns the view to it, the same one keeps the view.
TEST(View, CommandsAndAxesFollowTheView) {
  DrawingState s;
  set_area_size(s, 405, 300);
  ASSERT_EQ(add_line(s, 1, 2, 3, 4), DRAWN); // pixels
  ASSERT_EQ(set_scale(s, 0, 100, 0, 1000), DRAWN);
  ASSERT_EQ(add_line(s, 0, 0, 100, 1000), DRAWN); // an earlier scale, 10 times this one's
  ASSERT_EQ(set_scale(s, 0, 10, 0, 100), DRAWN);
  ASSERT_EQ(add_axes(s, "x", "y"), DRAWN);
  ASSERT_EQ(add_line(s, 0, 0, 10, 100), DRAWN);
  enable_view(s, true);
  ASSERT_TRUE(zoom_view(s, 75, 260, 2)); // around the origin: x 0..5, y 0..50
  const DrawCommand &now = s.commands.back(), &earlier = s.commands[1];
  EXPECT_DOUBLE_EQ(now.map.px(5), 375);
  EXPECT_DOUBLE_EQ(now.map.py(50), 20);
  EXPECT_NEAR(earlier.map.px(50), 375, 1e-9);
  EXPECT_NEAR(earlier.map.py(500), 20, 1e-9);
  EXPECT_DOUBLE_EQ(s.commands[0].map.px(3), 3);
  std::string values;
  for (const DrawCommand &c : s.commands)
    if (c.kind == DRAW_TEXT && !c.vertical && c.xy()[1] > 270 && c.xy()[1] < 290) // x values
      values += std::string(c.text) + " ";
  EXPECT_EQ(values, "0 1 2 3 4 5 ");
  // A command drawn while zoomed lands in the view, and stays in the world.
  ASSERT_EQ(add_line(s, 0, 0, 5, 50), DRAWN);
  EXPECT_DOUBLE_EQ(s.commands.back().map.px(5), 375);
  set_area_size(s, 705, 300); // a new size keeps the view
  EXPECT_DOUBLE_EQ(s.commands.back().map.px(5), 675);
  ASSERT_EQ(set_scale(s, 0, 10, 0, 100), DRAWN); // the same scale: still zoomed
  EXPECT_DOUBLE_EQ(s.map.px(5), 675);
  ASSERT_EQ(set_scale(s, 0, 20, 0, 100), DRAWN); // another: shown whole
  EXPECT_DOUBLE_EQ(s.map.px(20), 675);
  EXPECT_DOUBLE_EQ(s.commands.back().map.px(10), 675); // its own scale's, no view
  values.clear();
  for (const DrawCommand &c : s.commands)
    if (c.kind == DRAW_TEXT && !c.vertical && c.xy()[1] > 270 && c.xy()[1] < 290)
      values += std::string(c.text) + " ";
  EXPECT_EQ(values, "0 1 2 3 4 5 6 7 8 9 10 "); // the axes of 0..10 whole again
  enable_view(s, false);
  EXPECT_FALSE(s.view.moved);
}

TEST(View, ReadoutGivesTheWorldPointWithThePixelsDigits) {
  Area a;
  EXPECT_EQ(readout_text(a.s, 75, 260), "x = 0  y = 0");
  EXPECT_EQ(readout_text(a.s, 225, 140), "x = 5  y = 50");
  ASSERT_TRUE(zoom_view(a.s, 225, 140, 1000));
  EXPECT_EQ(readout_text(a.s, 226, 140), "x = 5.000033  y = 50");
  DrawingState pixels;
  EXPECT_EQ(readout_text(pixels, 3, 3), "");
}

// Over an image the readout adds the value of the cell under the pointer,
// also after a zoom; off the image, the world point alone.
TEST(View, ReadoutAddsTheImagesCellUnderThePointer) {
  Area a;
  const float z[4] = {1.5f, 2.5f, 3.5f, NAN}; // 2 by 2 over x 0..4, y 0..40
  ASSERT_EQ(add_image(a.s, 2, 2, z, 0, 4, 0, 0, 4, 40), DRAWN);
  EXPECT_EQ(readout_text(a.s, 90, 250), "x = 0.5  y = 4.17  z = 1.5");
  EXPECT_EQ(readout_text(a.s, 180, 250), "x = 3.5  y = 4.17  z = 2.5");
  EXPECT_EQ(readout_text(a.s, 300, 140), "x = 7.5  y = 50");
  ASSERT_TRUE(zoom_view(a.s, 90, 250, 4));
  EXPECT_NE(readout_text(a.s, 90, 250).find("z = 1.5"), std::string::npos);
  EXPECT_NE(readout_text(a.s, 330, 56).find("z = nan"), std::string::npos);
}

} // namespace
