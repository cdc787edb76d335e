// Drawing areas: what reaches the toolkit, and what the binding reports.
#include "binding_fixture.h"

#include <cmath>

namespace {

// The body stays empty because the tests use only the address, which stands for a procedure passed
// as the hook.
void click_hook(Control *) {}

// The tests drive the binding through its Fortran entry points, where numbers come as pointers and
// the lengths of texts follow after all other arguments, and compare the lines the toolkit
// recorded. The drawing() without an argument passes -1 for no action and clears the log, so
// expectations start after the creation; the one with a hook leaves the creating call in the log.
class Drawing : public BindingTest {
protected:
  int32_t drawing(const void *hook) {
    const int32_t r[4] = {0, 0, 300, 200}, style = 1008;
    const int32_t w = new_window__(r, "Plot", &style, 4);
    const int32_t area[4] = {5, 6, 290, 180};
    // Cleared before the drawing is made, not after, so that its creating call is the one line
    // left, which the hook test counts on.
    recording::clear_calls();
    return new_drawing__(&w, area, hook);
  }
  int32_t drawing() {
    const int32_t none = -1;
    const int32_t d = drawing(&none);
    recording::clear_calls();
    return d;
  }
};

TEST_F(Drawing, HookBecomesTheClickAction) {
  recording::name_action(click_hook, "click_hook");
  // The hook argument is untyped. It either points to an INTEGER, 0 to record the handle or -1 for
  // no action, or is itself the address of a procedure, as in the last case.
  const int32_t record_it = 0, none = -1;
  const struct {
    const void *hook;
    const char *action;
  } cases[] = {{&record_it, "callback"},
               {&none, "none"},
               {reinterpret_cast<const void *>(click_hook), "click_hook"}};
  for (const auto &c : cases) {
    drawing(c.hook);
    ASSERT_EQ(calls().size(), 1u);
    // Each round makes another window, so the number in its name changes; comparing from the first
    // comma on leaves that name out.
    EXPECT_EQ(calls()[0].substr(calls()[0].find(",")),
              std::string(", {5,6,290,180}, ") + c.action + ")");
  }
}

TEST_F(Drawing, ArgumentsArriveAsGivenAndTextsAreTrimmedAndReleased) {
  const int32_t d = drawing();
  // The REAL ends are widened to double on the way, so 1e-3f shows up as 0.0010000000474974513,
  // the value the float really holds, and not as 0.001.
  const float xmin = -1.5f, xmax = 2, ymin = 1e-3f, ymax = 2e-3f;
  set_drawing_scale__(&d, &xmin, &xmax, &ymin, &ymax);
  // Red 300, green -4 and width 0 must arrive unchanged: the binding neither clamps nor refuses
  // them.
  const int32_t red = 300, green = -4, blue = 7, width = 0, fill = 1;
  set_drawing_color__(&d, &red, &green, &blue);
  set_line_width__(&d, &width);
  const int32_t dash_dot = 3, diamond = 5, size = 11, text_size = 18;
  set_line_style__(&d, &dash_dot);
  set_marker__(&d, &diamond, &size);
  set_text_size__(&d, &text_size);
  const float a = 1, b = 2.5f, c = -3, e = 4;
  draw_line__(&d, &a, &b, &c, &e);
  draw_box__(&d, &a, &b, &c, &e, &fill);
  // The length 8 counts the two trailing blanks. They are cut off, but the leading blank belongs
  // to the text and stays.
  draw_text__(&d, &a, &b, " value  ", 8);
  // Both lengths come last, in the order of the texts: 10 for the first label with its two blanks,
  // 4 for the second, which is all blank and arrives as an empty text.
  draw_axes__(&d, "time (s)  ", "    ", 10, 4);
  clear_drawing__(&d);
  EXPECT_EQ(calls(), (std::vector<std::string>{
                         "app_set_drawing_scale_d(drawing1, -1.5, 2, 0.0010000000474974513, "
                         "0.0020000000949949026)",
                         "app_set_drawing_color(drawing1, 300, -4, 7)",
                         "app_set_line_width(drawing1, 0)",
                         "app_set_line_style(drawing1, 3)",
                         "app_set_marker(drawing1, 5, 11)",
                         "app_set_text_size(drawing1, 18)",
                         "app_draw_line(drawing1, 1, 2.5, -3, 4)",
                         "app_draw_box(drawing1, 1, 2.5, -3, 4, 1)",
                         "app_draw_text(drawing1, 1, 2.5, \" value\")",
                         "app_draw_axes(drawing1, \"time (s)\", \"\")",
                         "app_clear_drawing(drawing1)",
                     }));
  expect_texts_released();
}

TEST_F(Drawing, ArraysReachTheToolkitWholeAndShortOnesNotAtAll) {
  const int32_t d = drawing();
  const float x[3] = {1, 2, NAN}, y[3] = {4, INFINITY, 6};
  // N = 1 tells the two entry points apart: a single point is a marker but no line. NaN and
  // infinity are handed on as they are, so the binding must not filter points.
  const struct {
    int32_t n;
    std::vector<std::string> expected;
  } cases[] = {
      {3,
       {"app_draw_polyline(drawing1, 3, {1,2,nan}, {4,inf,6})",
        "app_draw_markers(drawing1, 3, {1,2,nan}, {4,inf,6})"}},
      {1, {"app_draw_markers(drawing1, 1, {1}, {4})"}},
      {0, {}},
      {-5, {}},
  };
  for (const auto &c : cases) {
    recording::clear_calls();
    draw_polyline__(&d, &c.n, x, y);
    draw_markers__(&d, &c.n, x, y);
    EXPECT_EQ(calls(), c.expected) << "n = " << c.n;
  }
}

TEST_F(Drawing, ClickedPointIsWrittenOnlyAfterAClick) {
  const int32_t d = drawing();
  // 7 and 8 are marks to recognise: as long as there was no click, the caller's REALs must keep
  // what they held.
  float x = 7, y = 8;
  get_drawing_point__(&d, &x, &y);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
  recording::set_drawing_point(std::make_pair(1.25f, -2.5f));
  get_drawing_point__(&d, &x, &y);
  EXPECT_EQ(x, 1.25f);
  EXPECT_EQ(y, -2.5f);
}

TEST_F(Drawing, RefusedScaleIsOneLineAndTheProgramGoesOn) {
  const int32_t d = drawing();
  const float one = 1, two = 2;
  recording::set_drawing_result(APP_DRAW_BAD_SCALE);
  testing::internal::CaptureStderr();
  // The test carries on in the same process after this call, which shows that a refused scale does
  // not end the program, unlike a lack of memory.
  set_drawing_scale__(&d, &one, &one, &one, &two);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "appwrap: set_drawing_scale: XMIN..XMAX = 1..1, YMIN..YMAX = 1..2: each pair must "
            "differ and be finite; the previous scale is kept\n");
  // For draw_axes a missing scale is again just one line on stderr, whereas get_drawing_view ends
  // the program on the same result.
  recording::set_drawing_result(APP_DRAW_NO_SCALE);
  testing::internal::CaptureStderr();
  draw_axes__(&d, "x", "y", 1, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "appwrap: draw_axes: no scale set: call SET_DRAWING_SCALE first; nothing drawn\n");
}

TEST_F(Drawing, CommandWithoutMemoryEndsTheProgramWithOneLine) {
  const int32_t d = drawing();
  const float x[2] = {1, 2}, y[2] = {3, 4};
  const int32_t n = 2;
  // EXPECT_EXIT runs its statement in a child process, so the result scripted inside it does not
  // reach the drawing calls of this process. The ^ and $ of the pattern allow nothing else on
  // stderr.
  EXPECT_EXIT(
      {
        recording::set_drawing_result(APP_DRAW_NO_MEMORY);
        draw_polyline__(&d, &n, x, y);
      },
      testing::ExitedWithCode(1),
      "^appwrap: draw_polyline: out of memory: the drawing cannot keep this command\n$");
}

TEST_F(Drawing, SaveGivesZeroOrOneLineWithTheReason) {
  const int32_t d = drawing();
  EXPECT_EQ(save_drawing__(&d, "plot.svg   ", 11), 0);
  recording::set_drawing_result(APP_DRAW_NOT_SAVED);
  testing::internal::CaptureStderr();
  // The toolkit writes its reason into a buffer of 512 characters that the binding passes, shown
  // as why in the call line; the binding prints that reason behind its own prefix.
  EXPECT_NE(save_drawing__(&d, "no/such/plot.png", 16), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "appwrap: save_drawing: refused by the double\n");
  EXPECT_EQ(calls(), (std::vector<std::string>{
                         "app_save_drawing(drawing1, \"plot.svg\", why, 512)",
                         "app_save_drawing(drawing1, \"no/such/plot.png\", why, 512)",
                     }));
  expect_texts_released();
}

// Zoom: the flag reaches the toolkit as given, another than 0 or 1 is one
// line; the view comes back through the four REALs, and without a scale
// it is one line and exit status 1 with the REALs untouched.
TEST_F(Drawing, ZoomFlagAndViewCrossAsGiven) {
  const int32_t d = drawing();
  const int32_t on = 1, off = 0;
  set_drawing_zoom__(&d, &on);
  set_drawing_zoom__(&d, &off);
  recording::set_drawing_view(-2.5f, 7, 1e-3f, 4e-3f);
  // The four view values all differ from each other and from 9, so a REAL left unwritten or a
  // swapped pair would be noticed.
  float v[4] = {9, 9, 9, 9};
  get_drawing_view__(&d, &v[0], &v[1], &v[2], &v[3]);
  EXPECT_EQ(calls(), (std::vector<std::string>{"app_set_drawing_zoom(drawing1, 1)",
                                               "app_set_drawing_zoom(drawing1, 0)",
                                               "app_get_drawing_view(drawing1)"}));
  EXPECT_EQ(v[0], -2.5f);
  EXPECT_EQ(v[1], 7.0f);
  EXPECT_EQ(v[2], 1e-3f);
  EXPECT_EQ(v[3], 4e-3f);
  const int32_t two = 2;
  // The toolkit gives the same APP_DRAW_BAD_VALUE for several operations; the binding words it for
  // each entry point, here with IFLAG and for draw_legend with IPOS.
  EXPECT_EXIT(
      {
        recording::set_drawing_result(APP_DRAW_BAD_VALUE);
        set_drawing_zoom__(&d, &two);
      },
      testing::ExitedWithCode(1),
      "^appwrap: set_drawing_zoom: IFLAG = 2: 1 turns zoom and pan on, 0 off\n$");
  // This call takes the spelling with one trailing underscore; the message names the entry point
  // without any.
  EXPECT_EXIT(
      {
        recording::set_drawing_result(APP_DRAW_NO_SCALE);
        get_drawing_view_(&d, &v[0], &v[1], &v[2], &v[3]);
      },
      testing::ExitedWithCode(1),
      "^appwrap: get_drawing_view: no scale set: call SET_DRAWING_SCALE first\n$");
}

// Series and decoration: texts trimmed, DOUBLE PRECISION arrays handed on
// as REALs, no arrays read for N below 1.
TEST_F(Drawing, DecorationArrivesAsGivenAndDoublesAsReals) {
  const int32_t d = drawing();
  const int32_t n = 2, none = 0, upper_left = 2, one = 1, zero = 0;
  const float x[2] = {1, 2.5f}, y[2] = {-3, NAN}, dy[2] = {0.5f, 1};
  // 3e38 lies just below the largest float, about 3.4e38, so it still fits a REAL. Unlike
  // draw_polyline_d, the error bars and scale_to_data_d pass no origin to the toolkit.
  const double xd[2] = {0.1, 1e-3}, yd[2] = {-2.5, 3e38}, dyd[2] = {0.25, 0.75};
  set_legend_text__(&d, "  data  ", 8);
  draw_legend__(&d, &upper_left);
  draw_grid__(&d);
  draw_title__(&d, "Two series  ", 12);
  set_log_scale__(&d, &zero, &one);
  draw_error_bars__(&d, &n, x, y, dy);
  draw_error_bars_d__(&d, &n, xd, yd, dyd);
  // The null arrays would crash the test if they were read, and the list below has no line for
  // this call.
  draw_error_bars_d__(&d, &none, nullptr, nullptr, nullptr);
  scale_to_data__(&d, &n, x, y);
  scale_to_data_d__(&d, &n, xd, yd);
  EXPECT_EQ(calls(), (std::vector<std::string>{
                         "app_set_legend_text(drawing1, \"  data\")",
                         "app_draw_legend(drawing1, 2)",
                         "app_draw_grid(drawing1)",
                         "app_draw_title(drawing1, \"Two series\")",
                         "app_set_log_scale(drawing1, 0, 1)",
                         "app_draw_error_bars(drawing1, 2, {1,2.5}, {-3,nan}, {0.5,1})",
                         "app_draw_error_bars(drawing1, 2, {0.1,0.001}, {-2.5,3e+38}, {0.25,0.75})",
                         "app_scale_to_data(drawing1, 2, {1,2.5}, {-3,nan})",
                         "app_scale_to_data(drawing1, 2, {0.1,0.001}, {-2.5,3e+38})",
                     }));
  expect_texts_released();
}

TEST_F(Drawing, DecorationMisuseEndsTheProgramWithOneLine) {
  const int32_t d = drawing();
  const int32_t bad = 7, n = 1, one = 1, none = 0;
  const float x = 0, y = 0;
  EXPECT_EXIT(
      {
        recording::set_drawing_result(APP_DRAW_BAD_VALUE);
        draw_legend__(&d, &bad);
      },
      testing::ExitedWithCode(1),
      "^appwrap: draw_legend: IPOS = 7: 1 upper right, 2 upper left, 3 lower left or 4 lower "
      "right\n$");
  // No result is scripted here, so the report does not rest on an answer set by
  // set_drawing_result. The pattern is a regular expression, hence the escaped parentheses.
  EXPECT_EXIT(set_log_scale__(&d, &one, &bad), testing::ExitedWithCode(1),
              "^appwrap: set_log_scale: IXLOG = 1, IYLOG = 7: each 1 \\(log axis\\) or 0 "
              "\\(linear\\)\n$");
  EXPECT_EXIT(
      {
        recording::set_drawing_result(APP_DRAW_NO_DATA);
        scale_to_data__(&d, &n, &x, &y);
      },
      testing::ExitedWithCode(1),
      "^appwrap: scale_to_data: N = 1: no point with finite X and Y \\(on a log axis: above "
      "0\\) to scale to\n$");
  // N = 0 ends the program here, although draw_error_bars_d takes it as nothing to draw: a scale
  // cannot be made from no points. The null arrays must again stay unread.
  EXPECT_EXIT(scale_to_data_d__(&d, &none, nullptr, nullptr), testing::ExitedWithCode(1),
              "^appwrap: scale_to_data_d: N = 0: no point");
  // All four ends are 0, but no log axis was set before; the scripted result alone brings this
  // report.
  EXPECT_EXIT(
      {
        recording::set_drawing_result(APP_DRAW_BAD_LOG_SCALE);
        set_drawing_scale__(&d, &x, &y, &x, &y);
      },
      testing::ExitedWithCode(1),
      "^appwrap: set_drawing_scale: a scale end is 0 or below on a log axis");
}

} // namespace
