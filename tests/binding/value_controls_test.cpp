// Choices, radio buttons, number boxes, live sliders and text views: what
// reaches the toolkit, and the mistakes reported before it is reached.
#include "binding_fixture.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Gives each test a fresh window and a log of toolkit calls that starts empty. The arguments are
// members because the binding takes them by address, as Fortran passes them.
class ValueControls : public BindingTest {
protected:
  void SetUp() override {
    // The base set-up has to run before the window is made, and the log is cleared last so that
    // the window's own calls do not appear in the lists the tests compare in full.
    BindingTest::SetUp();
    const int32_t r[4] = {100, 200, 300, 100}, style = 1008;
    window = new_window__(r, "w", &style, 1);
    recording::clear_calls();
  }
  int32_t window = 0;
  const int32_t rect[4] = {1, 2, 3, 4};
  const int32_t record_it = 0;
};

TEST_F(ValueControls, TextsReachTheToolkitWithoutTheirTrailingBlanks) {
  const int32_t choice = new_choice__(&window, rect, &record_it);
  const int32_t view = new_text_view__(&window, rect);
  recording::clear_calls();
  // The last argument is the length of the Fortran field, blanks included.
  add_choice_item__(&choice, "Euler     ", 10);
  append_text__(&view, "  x = 1.5   ", 12);
  // A text of blanks alone still reaches the toolkit, as an empty one; the call is not dropped.
  append_text__(&view, "     ", 5);
  EXPECT_EQ(calls(), (std::vector<std::string>{"app_add_choice_item(choice1, \"Euler\")",
                                               "app_append_text(textview1, \"  x = 1.5\")",
                                               "app_append_text(textview1, \"\")"}));
  expect_texts_released();
}

TEST_F(ValueControls, ARadioButtonStartsAGroupWithZeroAndJoinsTheGroupOfAHandle) {
  const int32_t zero = 0;
  // A group handle of 0 becomes null in the toolkit call, while the handle of an earlier radio
  // button becomes that button, radio1 below.
  const int32_t first = new_radio_button__(&window, rect, "A", &zero, &record_it, 1);
  new_radio_button__(&window, rect, "B  ", &first, &record_it, 3);
  EXPECT_EQ(calls(), (std::vector<std::string>{
                         "app_new_radio_button(window1, {1,2,3,4}, \"A\", null, callback)",
                         "app_new_radio_button(window1, {1,2,3,4}, \"B\", radio1, callback)"}));
  const int32_t button = new_button__(&window, rect, "b", &record_it, 1);
  // A handle of a living control of the wrong kind must end the program with a message naming both
  // kinds. The pattern is anchored at both ends, so nothing else may be written to the error
  // output.
  EXPECT_EXIT(new_radio_button__(&window, rect, "C", &button, &record_it, 1),
              ::testing::ExitedWithCode(1),
              "^appwrap: new_radio_button: " + std::to_string(button) +
                  " is a button, not a radio button\n$");
}

// The toolkit holds a float, so a double is narrowed on the way in and widened on the way out. A
// value too large for a float is held to the largest finite one instead of becoming infinite. The
// box runs from 0 to 1, yet 2.5 is handed on as it is: the binding does not hold values to the
// bounds.
TEST_F(ValueControls, DoublePrecisionValuesTravelAsRealsBothWays) {
  const float value = 0.1f, vmin = 0, vmax = 1;
  const int32_t box = new_number_box__(&window, rect, &value, &vmin, &vmax, &record_it);
  recording::clear_calls();
  const struct {
    double given;
    const char *reaching;
  } cases[] = {{0.1, "0.100000001"},
               {1e300, "3.40282347e+38"}, // beyond REAL's range: its largest
               {-1e300, "-3.40282347e+38"},
               {2.5, "2.5"}};
  for (const auto &c : cases) {
    recording::clear_calls();
    set_control_real_d__(&box, &c.given);
    EXPECT_EQ(calls(), std::vector<std::string>{"app_set_control_real(numberbox1, " +
                                                std::string(c.reaching) + ")"});
  }
  // The narrowing cannot be undone: 0.1 comes back as about 0.1000000015, hence the comparison
  // with the widened float and not with tenth.
  double back = 0;
  const double tenth = 0.1;
  set_control_real_d__(&box, &tenth);
  get_control_real_d__(&box, &back);
  EXPECT_EQ(back, static_cast<double>(0.1f)); // the REAL kept, widened
}

TEST_F(ValueControls, ANumberBoxNeedsFiniteBoundsInOrderAndSetsOnlyFiniteValues) {
  // The infinite bounds are in the right order, as -inf is below 1 and inf above 0, so comparing
  // VMIN with VMAX would let them pass; they need a check of their own.
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = INFINITY, zero = 0, one = 1;
  const struct {
    float value, vmin, vmax;
    const char *message;
  } cases[] = {{zero, one, zero, "VMIN 1 is above VMAX 0; give VMIN <= VMAX"},
               {nan, zero, one, "VALUE is not a finite number; give one"},
               {zero, -inf, one, "VMIN is not a finite number; give one"},
               {zero, zero, inf, "VMAX is not a finite number; give one"}};
  for (const auto &c : cases)
    EXPECT_EXIT(new_number_box__(&window, rect, &c.value, &c.vmin, &c.vmax, &record_it),
                ::testing::ExitedWithCode(1),
                std::string("^appwrap: new_number_box: ") + c.message + "\n$");
  // The setters need a living box, so one is made with good values before they are given a NaN.
  const int32_t box = new_number_box__(&window, rect, &zero, &zero, &one, &record_it);
  const double dnan = std::nan("");
  EXPECT_EXIT(set_control_real__(&box, &nan), ::testing::ExitedWithCode(1),
              "^appwrap: set_control_real: VALUE is not a finite number; give one\n$");
  // The double entry point must catch the NaN too, and report it under its own name, with the _d.
  EXPECT_EXIT(set_control_real_d__(&box, &dnan), ::testing::ExitedWithCode(1),
              "^appwrap: set_control_real_d: VALUE is not a finite number; give one\n$");
}

// Any value other than zero counts as true and is passed on as 1: the 2 given here must not reach
// the toolkit unchanged.
TEST_F(ValueControls, ALiveFlagReachesTheSliderAsOneOrZero) {
  const int32_t low = 0, high = 10, two = 2, none = 0;
  const int32_t slider = new_slider__(&window, rect, &low, &high, &record_it);
  recording::clear_calls();
  set_slider_live__(&slider, &two);
  set_slider_live__(&slider, &none);
  EXPECT_EQ(calls(), (std::vector<std::string>{"app_set_slider_live(slider1, 1)",
                                               "app_set_slider_live(slider1, 0)"}));
}

} // namespace
