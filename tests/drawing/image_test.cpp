// Images, colour maps, the colour bar and contours in the backend-neutral
// code: the pixels every backend blits, the value under a point, and the
// contour polylines.
#include "colormap.h"
#include "contours.h"
#include "display_list.h"
#include "image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace apptk;

namespace {

// NaN compares unequal even to itself, so the tests below check for it with isnan instead of
// EXPECT_EQ.
const float NaN = std::numeric_limits<float>::quiet_NaN();

// Takes a position in the whole area and subtracts the image's own origin to find the element,
// stored row by row from the top. With origin (75, 20) and width 296, the point (77, 21) is
// element 1 * 296 + 2 = 298.
std::uint32_t pixel(const ImagePixels &p, int x, int y) {
  EXPECT_TRUE(x >= p.x && x < p.x + p.width && y >= p.y && y < p.y + p.height)
      << "(" << x << ", " << y << ") outside the image's pixels";
  return p.pixels[static_cast<std::size_t>(y - p.y) * p.width + (x - p.x)];
}

TEST(ColorMap, NamesAsFortranTextsBringThem) {
  // Case and trailing blanks do not matter, since Fortran pads its texts with blanks; a leading
  // blank or extra letters make a name unknown.
  struct Case {
    const char *name;
    bool known;
    ColorMap map;
  } cases[] = {{"viridis", true, MAP_VIRIDIS}, {"MAGMA   ", true, MAP_MAGMA},
               {"Gray", true, MAP_GRAY},       {"coolwarm", true, MAP_COOLWARM},
               {"jet", false, MAP_VIRIDIS},    {"", false, MAP_VIRIDIS},
               {" gray", false, MAP_VIRIDIS},  {"grayish", false, MAP_VIRIDIS}};
  for (const Case &c : cases) {
    // Unknown names expect viridis as well, so a refused name must not leave some other map
    // behind.
    ColorMap map = MAP_VIRIDIS;
    EXPECT_EQ(color_map_named(c.name, &map), c.known) << c.name;
    EXPECT_EQ(map, c.map) << c.name;
  }
}

TEST(ColorMap, EndsAreThePublishedColoursAndGrayRisesEvenly) {
  EXPECT_EQ(color_map_table(MAP_VIRIDIS)[0], 0xFF440154u);
  EXPECT_EQ(color_map_table(MAP_VIRIDIS)[255], 0xFFFDE725u);
  EXPECT_EQ(color_map_table(MAP_MAGMA)[0], 0xFF000004u);
  EXPECT_EQ(color_map_table(MAP_COOLWARM)[255], 0xFFB40426u);
  // Opaque, with the index itself in red, green and blue: entry 128 is 0xFF808080.
  for (int i = 0; i < MAP_COLOURS; ++i)
    ASSERT_EQ(color_map_table(MAP_GRAY)[i], 0xFF000000u | i << 16 | i << 8 | i) << i;
  // Clamping at the ends; the middle of the range the middle of the table.
  EXPECT_EQ(color_index(-1e30f, 0, 1), 0);
  EXPECT_EQ(color_index(std::numeric_limits<float>::infinity(), 0, 1), 255);
  // Halfway between 0 and 255 is 127.5, and the upper neighbour is expected.
  EXPECT_EQ(color_index(0.5f, 0, 1), 128);
}

// An area of 400 by 300 with the scale 0..4 by 0..3: the frame 75..370 by
// 20..260.
struct Area : ::testing::Test {
  DrawingState s;
  // A failed ASSERT in SetUp makes GoogleTest skip the test's body, so the tests can rely on the
  // scale being set.
  void SetUp() override {
    set_area_size(s, 400, 300);
    ASSERT_EQ(set_scale(s, 0, 4, 0, 3), DRAWN);
  }
  // The reference points into the command vector, and adding a command may move its elements. Call
  // this again after each add instead of keeping the result.
  const DrawCommand &last() const { return s.commands.back(); }
  // Rasterises with the area's size at the time of the call, so a command recorded before a resize
  // comes out at the new size.
  ImagePixels pixels(const DrawCommand &c) {
    ImagePixels p;
    EXPECT_TRUE(rasterise_image(c, s.width, s.height, p));
    return p;
  }
};

TEST_F(Area, EachCellLandsWhereItsCornerSays) {
  // Z(I, J) = 10 J + I; ZMIN 0 and ZMAX 40 in gray.
  std::vector<float> z;
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 4; ++i)
      z.push_back(10.0f * j + i);
  set_color_map(s, "gray");
  const std::uint32_t *gray = color_map_table(MAP_GRAY);
  struct Case {
    float x1, y1, x2, y2;
  } corners[] = {{0, 0, 4, 3}, {4, 0, 0, 3}, {0, 3, 4, 0}, {4, 3, 0, 0}};
  // The corners given first are where Z(1, 1) lies, so swapping them mirrors the picture in x, in
  // y or in both, while the pixels covered stay the same.
  for (const Case &k : corners) {
    ASSERT_EQ(add_image(s, 4, 3, z.data(), 0, 40, k.x1, k.y1, k.x2, k.y2), DRAWN);
    const ImagePixels p = pixels(last());
    EXPECT_EQ(p.x, 75);
    EXPECT_EQ(p.width, 370 - 75 + 1);
    EXPECT_EQ(p.y, 20);
    EXPECT_EQ(p.height, 260 - 20 + 1);
    for (int j = 1; j <= 3; ++j)
      for (int i = 1; i <= 4; ++i) {
        // Column I counts from x1's side, row J from y1's.
        const float x = k.x1 + (k.x2 - k.x1) * (i - 0.5f) / 4;
        const float y = k.y1 + (k.y2 - k.y1) * (j - 0.5f) / 3;
        // Cell centres are probed, well away from rounding at the edges. With x1 = 4 and x2 = 0,
        // column 1 has its centre at x = 3.5, which is 75 + 295 * 3.5 / 4 = 333.1, so pixel column
        // 333.
        const int px = static_cast<int>(std::lround(s.map.px(x)));
        const int py = static_cast<int>(std::lround(s.map.py(y)));
        // One unit of Z is about 6 grays here, so a cell taken from a neighbouring column or row
        // would show a different colour.
        EXPECT_EQ(pixel(p, px, py), gray[color_index(10.0f * j + i, 0, 40)])
            << "corners " << k.x1 << "," << k.y1 << " cell " << i << "," << j;
      }
  }
}

TEST_F(Area, NaNIsGreyAndValuesClampIntoTheRange) {
  // The first two values are the bottom row. The cells meet near column 222 and row 140, so the
  // four points probed below fall one in each cell.
  const float z[4] = {-7, NaN, 99, 0.5f};
  ASSERT_EQ(add_image(s, 2, 2, z, 0, 1, 0, 0, 4, 3), DRAWN);
  const ImagePixels p = pixels(last());
  const std::uint32_t *viridis = color_map_table(MAP_VIRIDIS);
  EXPECT_EQ(pixel(p, 100, 200), viridis[0]);
  EXPECT_EQ(pixel(p, 300, 200), NO_DATA_COLOUR);
  EXPECT_EQ(pixel(p, 100, 80), viridis[255]);
  EXPECT_EQ(pixel(p, 300, 80), viridis[128]);
}

TEST_F(Area, ClippedToTheFrameAndPlacedAgainAtANewSize) {
  const float z[1] = {0.5f};
  ASSERT_EQ(add_image(s, 1, 1, z, 0, 1, -10, -10, 10, 10), DRAWN);
  ImagePixels p = pixels(last());
  EXPECT_EQ(p.x, 75);
  EXPECT_EQ(p.y, 20);
  EXPECT_EQ(p.x + p.width - 1, 370);
  EXPECT_EQ(p.y + p.height - 1, 260);
  // This one lies wholly inside the frame, so its edges come from the scale and not from clipping.
  ASSERT_EQ(add_image(s, 1, 1, z, 0, 1, 1, 1, 2, 2), DRAWN);
  set_area_size(s, 600, 500); // frame 75..570 by 20..460
  p = pixels(last());
  // A tolerance of one pixel allows for rounding: at the new size x = 1 maps to 75 + 495 / 4 =
  // 198.75.
  EXPECT_NEAR(p.x, s.map.px(1), 1);
  EXPECT_NEAR(p.x + p.width - 1, s.map.px(2), 1);
  EXPECT_NEAR(p.y + p.height - 1, s.map.py(1), 1);
  // Wholly outside the frame: nothing.
  ASSERT_EQ(add_image(s, 1, 1, z, 0, 1, 5, 5, 6, 6), DRAWN);
  // The command itself was accepted; only rasterising it reports that there is nothing to draw.
  EXPECT_FALSE(rasterise_image(last(), s.width, s.height, p));
}

TEST_F(Area, RefusesWhatCannotBeAnImage) {
  const float z[1] = {0};
  EXPECT_EQ(add_image(s, 0, 1, z, 0, 1, 0, 0, 1, 1), APP_DRAW_BAD_VALUE);
  EXPECT_EQ(add_image(s, 1, -3, z, 0, 1, 0, 0, 1, 1), APP_DRAW_BAD_VALUE);
  // Equal ends leave no range to spread the colours over.
  EXPECT_EQ(add_image(s, 1, 1, z, 1, 1, 0, 0, 1, 1), APP_DRAW_BAD_VALUE);
  EXPECT_EQ(add_image(s, 1, 1, z, NaN, 1, 0, 0, 1, 1), APP_DRAW_BAD_VALUE);
  EXPECT_TRUE(s.commands.empty());
  // The refused images were not recorded, so there is none for a bar to belong to.
  EXPECT_EQ(add_color_bar(s, "none"), APP_DRAW_NO_IMAGE);
}

TEST_F(Area, ValueUnderAPointIsTheTopImagesCell) {
  // The NaN image covers only x 3..4 and y 2..3. There it hides the 4 beneath it, and the point
  // counts as found with the value NaN. The far corner (4, 3) still belongs to the image.
  const float below[4] = {1, 2, 3, 4}, above[1] = {NaN};
  ASSERT_EQ(add_image(s, 2, 2, below, 0, 5, 0, 0, 4, 3), DRAWN);
  ASSERT_EQ(add_image(s, 1, 1, above, 0, 5, 3, 2, 4, 3), DRAWN);
  struct Case {
    double x, y;
    bool found;
    float z;
  } cases[] = {{0.5, 0.5, true, 1}, {3.9, 0.1, true, 2},   {1, 2.9, true, 3},   {2.5, 1.6, true, 4},
               {4, 3, true, NaN},   {3.5, 2.5, true, NaN}, {-0.1, 1, false, 0}, {2, 3.1, false, 0}};
  for (const Case &c : cases) {
    // No case expects -1, so a value that was not written shows up.
    float z = -1;
    EXPECT_EQ(image_value_at(s, c.x, c.y, &z), c.found) << c.x << ", " << c.y;
    if (c.found && std::isnan(c.z)) {
      EXPECT_TRUE(std::isnan(z)) << c.x << ", " << c.y;
    } else if (c.found) {
      EXPECT_EQ(z, c.z) << c.x << ", " << c.y;
    }
  }
}

TEST_F(Area, ColorBarNarrowsTheFrameAndStaysBesideItAtANewSize) {
  const float z[2] = {0, 1};
  // The axes go first so that their box is the front command, which is checked again once the bar
  // has changed the frame.
  ASSERT_EQ(add_axes(s, "x", "y"), DRAWN);
  ASSERT_EQ(add_image(s, 2, 1, z, -2, 2, 0, 0, 4, 3), DRAWN);
  ASSERT_EQ(add_color_bar(s, "T"), DRAWN);
  EXPECT_EQ(plot_frame(s).right, 400 - COLOR_BAR_MARGIN);
  // The image, drawn before, fills the narrower frame; the axes' box too.
  const auto image_of = [&] {
    // The bar is a DRAW_IMAGE too; only the plot's image is in world coordinates.
    for (const DrawCommand &c : s.commands)
      if (c.kind == DRAW_IMAGE && c.scale.world)
        return &c;
    // The cast gives both returns the same type, which a lambda with a deduced return type needs.
    return static_cast<const DrawCommand *>(nullptr);
  };
  ImagePixels p = pixels(*image_of());
  EXPECT_EQ(p.x + p.width - 1, 400 - COLOR_BAR_MARGIN);
  EXPECT_EQ(s.commands.front().kind, DRAW_BOX);
  EXPECT_EQ(s.commands.front().inline_points[2], 400 - COLOR_BAR_MARGIN);
  // The bar: an image in pixels right of the frame, low values at the bottom.
  const auto bar = [&] {
    for (const DrawCommand &c : s.commands)
      if (c.kind == DRAW_IMAGE && !c.scale.world)
        return pixels(c);
    return ImagePixels{};
  };
  for (int width : {400, 700}) {
    set_area_size(s, width, 300);
    const Frame f = plot_frame(s);
    p = bar();
    EXPECT_GT(p.x, f.right) << width;
    EXPECT_LT(p.x + p.width, width - 20) << width;
    // The bar spans the frame's full height, so its end colours sit exactly on the frame's bottom
    // and top rows.
    EXPECT_EQ(pixel(p, p.x, f.bottom), color_map_table(MAP_VIRIDIS)[0]) << width;
    EXPECT_EQ(pixel(p, p.x, f.top), color_map_table(MAP_VIRIDIS)[255]) << width;
  }
  // Without the bar the frame gets its usual right margin back, at the width of 700 left by the
  // loop.
  clear(s);
  EXPECT_EQ(plot_frame(s).right, 700 - APP_PLOT_RIGHT);
}

// The cone z = sqrt(x^2 + y^2) on cells of -1..1 by -1..1.
std::vector<float> cone(int n) {
  // Samples sit at cell centres, so 41 of them run from -0.976 to 0.976 in steps of 0.049, and a
  // Grid must be given the corners -1 and 1 to match.
  std::vector<float> z;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const double x = -1 + (i + 0.5) * 2 / n, y = -1 + (j + 0.5) * 2 / n;
      z.push_back(static_cast<float>(std::sqrt(x * x + y * y)));
    }
  return z;
}

TEST(Contours, ConeGivesOneClosedCircleALevel) {
  const std::vector<float> z = cone(41);
  const Grid g{41, 41, z.data(), -1, -1, 1, 1};
  // The levels stay below 0.976, the outermost sample on each axis, so the circles close inside
  // the grid.
  for (float level : {0.2f, 0.5f, 0.85f}) {
    std::vector<float> x, y;
    contour_lines(g, level, x, y);
    ASSERT_GT(x.size(), 20u) << level;
    for (std::size_t k = 0; k < x.size(); ++k) {
      // A NaN separates one line from the next, so having none means a single line.
      ASSERT_FALSE(std::isnan(x[k])) << "more than one line at " << level;
      EXPECT_NEAR(std::hypot(x[k], y[k]), level, 0.01) << level;
    }
    // A closed line repeats its first point exactly at the end.
    EXPECT_EQ(x.front(), x.back()) << level;
    EXPECT_EQ(y.front(), y.back()) << level;
  }
}

TEST(Contours, SaddlesFollowTheMeanAndNaNLeavesAGap) {
  // A 2 by 2 saddle, the high corners bottom-left and top-right, their
  // mean 0; the grid points at (0.5, 0.5), (1.5, 0.5), ... of a 2 by 2
  // rectangle.
  const float saddle[4] = {1, -1, -1, 1};
  struct Case {
    float level;
    bool joined_high; // the mean is above the level
  } cases[] = {{-0.2f, true}, {0.2f, false}};
  for (const Case &c : cases) {
    std::vector<float> x, y;
    contour_lines(Grid{2, 2, saddle, 0, 0, 2, 2}, c.level, x, y);
    ASSERT_EQ(x.size(), 5u); // two segments, a NaN between
    ASSERT_TRUE(std::isnan(x[2]));
    // Each segment cuts off one corner: with the high ones joined, the
    // lone corners are the low ones (bottom-right, top-left).
    for (int seg = 0; seg < 2; ++seg) {
      // Segment 0 is points 0 and 1, segment 1 points 3 and 4. At level -0.2 one segment runs from
      // (1.1, 0.5) to (1.5, 0.9); its middle (1.3, 0.7) is in the bottom-right quarter, a low
      // corner.
      const float mx = (x[3 * seg] + x[3 * seg + 1]) / 2, my = (y[3 * seg] + y[3 * seg + 1]) / 2;
      const bool low_corner = (mx > 1) != (my > 1);
      EXPECT_EQ(low_corner, c.joined_high) << "level " << c.level << " segment " << seg;
    }
  }
  // A NaN value: no line through the squares around it.
  std::vector<float> z = cone(21);
  z[10 * 21 + 15] = NaN; // the point at (0.476, 0)
  std::vector<float> x, y;
  contour_lines(Grid{21, 21, z.data(), -1, -1, 1, 1}, 0.48f, x, y);
  int nans = 0;
  for (std::size_t k = 0; k < x.size(); ++k) {
    if (std::isnan(x[k])) {
      ++nans;
      continue;
    }
    // Samples are 0.095 apart, so a line that avoids the four squares around the NaN keeps at
    // least that far away in x or in y.
    EXPECT_FALSE(std::fabs(x[k] - 0.476) < 0.08 && std::fabs(y[k]) < 0.08)
        << "a point beside the NaN: " << x[k] << ", " << y[k];
  }
  EXPECT_EQ(nans, 0) << "the ring, broken once, is one open line";
  // The gap is two squares high, about 0.19, whereas a closed ring would give 0.
  EXPECT_GT(std::fabs(y.front() - y.back()), 0.15) << "its ends on either side of the gap";
}

TEST(Contours, OneLineCommandALevelInTheStyleInForce) {
  DrawingState s;
  set_area_size(s, 400, 300);
  set_scale(s, -1, 1, -1, 1);
  set_color(s, 200, 0, 0);
  set_line_style(s, LINE_DASHED);
  const std::vector<float> z = cone(11);
  // The cone on this grid reaches only about 1.29, so level 5 crosses nothing and adds no command:
  // three levels, two commands.
  const float levels[3] = {0.3f, 5.0f, 0.6f}; // 5: nowhere
  ASSERT_EQ(add_contours(s, Grid{11, 11, z.data(), -1, -1, 1, 1}, 3, levels), DRAWN);
  ASSERT_EQ(s.commands.size(), 2u);
  for (const DrawCommand &c : s.commands) {
    EXPECT_EQ(c.kind, DRAW_LINES);
    EXPECT_EQ(c.red, 200);
    EXPECT_EQ(c.dash, LINE_DASHED);
    EXPECT_TRUE(c.clipped);
  }
  EXPECT_EQ(add_contours(s, Grid{0, 11, z.data(), -1, -1, 1, 1}, 1, levels), APP_DRAW_BAD_VALUE);
}

} // namespace
