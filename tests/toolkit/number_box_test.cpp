// A number box's rules: the step its range gives, the texts taken as its
// value, and where a step up or down lands.
#include <gtest/gtest.h>

#include "number_box.h"

#include <cstdlib>

using namespace apptk;

namespace {

TEST(NumberBox, StepIsOneTwoOrFiveTimesAPowerOfTenNearAHundredthOfTheRange) {
  // The step is the 1, 2 or 5 times a power of ten close to a hundredth of the range: 0..300 gives
  // 3, which goes down to 2, while 0..900 gives 9, which goes up to 10. An empty range such as
  // 5..5 gets 1.
  struct {
    double min, max, step;
  } cases[] = {{0, 1, 0.01},  {0, 100, 1},   {0, 300, 2},     {0, 700, 5},
               {-1, 1, 0.02}, {0, 1000, 10}, {0, 0.3, 0.002}, {0, 0.4, 0.005},
               {0, 1e6, 1e4}, {5, 5, 1},     {0, 900, 10}};
  for (const auto &c : cases)
    EXPECT_DOUBLE_EQ(number_step(c.min, c.max), c.step) << c.min << ".." << c.max;
}

TEST(NumberBox, TakesOnlyAFiniteNumberWithinItsRange) {
  // A D exponent counts as an E, but hexadecimal is refused although 0x1p-2 is 0.25 and in range.
  struct {
    const char *text;
    bool valid;
    float value;
  } cases[] = {{"0.25", true, 0.25f}, {"  1  ", true, 1.0f}, {"2.5D-1", true, 0.25f},
               {"1e-1", true, 0.1f},  {"-0", true, 0.0f},    {"", false, 0},
               {"   ", false, 0},     {"abc", false, 0},     {"0.5x", false, 0},
               {"1.5", false, 0},     {"-0.1", false, 0},    {"nan", false, 0},
               {"inf", false, 0},     {"0x1p-2", false, 0},  {"0.2 0.3", false, 0}};
  for (const auto &c : cases) {
    // -7 lies outside 0..1, so it shows that a refused text leaves the output as it was.
    float v = -7;
    EXPECT_EQ(parse_number(c.text, 0, 1, v), c.valid) << '"' << c.text << '"';
    EXPECT_FLOAT_EQ(v, c.valid ? c.value : -7) << '"' << c.text << '"';
  }
}

TEST(NumberBox, StepsGoToTheNextMultipleOfTheStepWithinTheRange) {
  NumberBoxState *s = new_number_state(0.35f, 0, 1);
  ASSERT_NE(s, nullptr);
  // The range 0..1 has step 0.01. A value between multiples lands on the neighbouring one, so
  // 0.355 goes up to 0.36, not 0.365.
  struct {
    float from;
    int dir;
    float to;
  } cases[] = {{0.35f, 1, 0.36f}, {0.35f, -1, 0.34f}, {0.355f, 1, 0.36f}, {0.355f, -1, 0.35f},
               {0.99f, 1, 1.0f},  {1.0f, 1, 1.0f},    {0.0f, -1, 0.0f},   {0.3f, 1, 0.31f}};
  for (const auto &c : cases) {
    s->value = c.from;
    EXPECT_FLOAT_EQ(stepped_value(*s, c.dir), c.to) << c.from << " by " << c.dir;
  }
  std::free(s);
}

TEST(NumberBox, NewStateClampsItsValueAndShowsSevenDigits) {
  NumberBoxState *s = new_number_state(5, -1, 2);
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->value, 2);
  // As a float 0.3 is about 0.300000012; seven digits hide the tail.
  EXPECT_EQ(format_number(0.3f), "0.3");
  EXPECT_EQ(format_number(1234567.0f), "1234567");
  EXPECT_EQ(format_number(-0.0001f), "-0.0001");
  std::free(s);
}

} // namespace
