// DOUBLE PRECISION drawing: what the _d entry points hand the toolkit.
#include "binding_fixture.h"

#include <cfloat>
#include <cmath>

namespace {

// Each test here calls the _d entry points on a fresh drawing and compares the call lines that the
// recording toolkit wrote down. drawing() builds the window and the drawing area through the
// binding itself and then clears the log, so the expectations begin at the first drawing call.
// Where a result is scripted, the text on stderr or the exit status shows how the binding reports
// a refusal.
class DrawingDoubles : public BindingTest {
protected:
  int32_t drawing() {
    const int32_t r[4] = {0, 0, 300, 200}, style = 1008, none = -1;
    const int32_t w = new_window__(r, "Plot", &style, 4);
    const int32_t area[4] = {5, 6, 290, 180};
    const int32_t d = new_drawing__(&w, area, &none);
    recording::clear_calls();
    return d;
  }
};

TEST_F(DrawingDoubles, ScaleEndsCrossAsDoubles) {
  const int32_t d = drawing();
  // Near 1e6 neighbouring floats lie 0.0625 apart, so both X ends would become 1000000 as floats
  // and the range would be empty; as floats, the Y ends would turn into 0 and infinity.
  const double xmin = 1e6 + 0.001, xmax = 1e6 + 0.002, ymin = -1e-300, ymax = 1e300;
  set_drawing_scale_d__(&d, &xmin, &xmax, &ymin, &ymax);
  EXPECT_EQ(calls(), (std::vector<std::string>{"app_set_drawing_scale_d(drawing1, "
                                               "1000000.001, 1000000.002, -1e-300, "
                                               "1.0000000000000001e+300)"}));
  recording::set_drawing_result(APP_DRAW_BAD_SCALE);
  testing::internal::CaptureStderr();
  set_drawing_scale_d__(&d, &xmin, &xmin, &ymin, &ymax);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "appwrap: set_drawing_scale_d: XMIN..XMAX = 1000000.001..1000000.001, YMIN..YMAX = "
            "-1e-300..1.0000000000000001e+300: each pair must differ and be "
            "finite; the previous scale is kept\n");
}

// Values that are floats already cross as the REAL forms' arrays, about 0;
// others about their first point within 1e30 of 0; beyond a float's range
// clamped, on its side of the origin.
TEST_F(DrawingDoubles, PointsCrossAsFloatsAboutAnOrigin) {
  // X and Y choose their origins separately. In the second case the first X is NaN, so 1000000.001
  // becomes the origin and 1e6 + 0.0015 crosses as 0.0005; Y starts from 0.1, which is no exact
  // float. In the third case no X lies within 1e30, so the origin stays 0.
  const struct {
    std::vector<double> x, y;
    std::string polyline, markers;
  } cases[] = {
      {{1, 2.5, NAN},
       {-4, INFINITY, 0.125},
       "app_draw_polyline_at(drawing1, 0, 0, 3, {1,2.5,nan}, {-4,inf,0.125})",
       "app_draw_markers_at(drawing1, 0, 0, 3, {1,2.5,nan}, {-4,inf,0.125})"},
      {{NAN, 1e6 + 0.001, 1e6 + 0.0015, 1e6 + 0.002},
       {0.1, 0.2, 0.3, 0.4},
       "app_draw_polyline_at(drawing1, 1000000.001, 0.10000000000000001, 4, "
       "{nan,0,0.0005,0.001}, {0,0.1,0.2,0.3})",
       "app_draw_markers_at(drawing1, 1000000.001, 0.10000000000000001, 4, "
       "{nan,0,0.0005,0.001}, {0,0.1,0.2,0.3})"},
      {{1e300, -1e300, -INFINITY},
       {0.1, DBL_MAX, -1e300},
       "app_draw_polyline_at(drawing1, 0, 0.10000000000000001, 3, "
       "{3.40282e+38,-3.40282e+38,-inf}, {0,3.40282e+38,-3.40282e+38})",
       "app_draw_markers_at(drawing1, 0, 0.10000000000000001, 3, "
       "{3.40282e+38,-3.40282e+38,-inf}, {0,3.40282e+38,-3.40282e+38})"},
  };
  const int32_t d = drawing();
  for (const auto &c : cases) {
    recording::clear_calls();
    const int32_t n = static_cast<int32_t>(c.x.size());
    draw_polyline_d__(&d, &n, c.x.data(), c.y.data());
    draw_markers_d__(&d, &n, c.x.data(), c.y.data());
    EXPECT_EQ(calls(), (std::vector<std::string>{c.polyline, c.markers}));
  }
}

TEST_F(DrawingDoubles, ShortArraysAreNotReadAndNoMemoryIsOneLine) {
  const int32_t d = drawing();
  const double x[1] = {1}, y[1] = {2};
  // One point makes no line, so N = 1 leaves the log empty here, while the single marker below is
  // still drawn.
  for (int32_t n : {1, 0, -3}) {
    recording::clear_calls();
    draw_polyline_d__(&d, &n, x, y);
    EXPECT_TRUE(calls().empty()) << "n = " << n;
  }
  const int32_t one = 1;
  recording::clear_calls();
  draw_markers_d__(&d, &one, x, y);
  EXPECT_EQ(calls(),
            (std::vector<std::string>{"app_draw_markers_at(drawing1, 0, 0, 1, {1}, {2})"}));
  EXPECT_EXIT(
      {
        recording::set_drawing_result(APP_DRAW_NO_MEMORY);
        draw_markers_d__(&d, &one, x, y);
      },
      testing::ExitedWithCode(1),
      "^appwrap: draw_markers_d: out of memory: the drawing cannot keep this command\n$");
}

} // namespace
