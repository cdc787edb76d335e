// Rows and columns: what reaches the toolkit when a program nests them and
// makes controls in them, and the caller's mistakes reported.
#include "binding_fixture.h"

namespace {

// Gives each test a window to nest rows and columns in, with the call that made it cleared from
// the record.
class Containers : public BindingTest {
protected:
  void SetUp() override {
    BindingTest::SetUp();
    const int32_t r[4] = {0, 0, 0, 0}, style = 1008;
    window = new_window__(r, "w", &style, 1);
    recording::clear_calls();
  }
  int32_t window = 0;
};

TEST_F(Containers, ControlsGoToTheRowOrColumnGivenWithTheirRectangleAsItIs) {
  const int32_t least[4] = {7, 8, 120, 30}, on = 1, off = 0, no_action = -1;
  // The column is made first because its handle is the row's parent: window, row and column
  // handles all serve as parents.
  const int32_t column = new_column__(&window), row = new_row__(&column);
  const int32_t label = new_label__(&row, least, "Name:", 5);
  const int32_t drawing = new_drawing__(&column, least, &no_action);
  set_stretch__(&drawing, &on);
  set_stretch__(&row, &off);
  EXPECT_EQ(calls(), (std::vector<std::string>{
                         "app_new_column(window1)",
                         "app_new_row(column1)",
                         "app_new_label(row1, {7,8,120,30}, \"Name:\")",
                         "app_new_drawing(column1, {7,8,120,30}, none)",
                         "app_set_stretch(drawing1, 1)",
                         "app_set_stretch(row1, 0)",
                     }));
  // The recorded call shows the parent that was passed; this shows that the label's own record
  // points to the row as well.
  EXPECT_EQ(record<Control>(label)->parent, record<Control>(row));
  EXPECT_EQ(record<Control>(drawing)->stretch, 1);
}

TEST_F(Containers, TheCallersMistakesAreReportedByEntryPoint) {
  const int32_t row = new_row__(&window), two = 2, minus = -1;
  EXPECT_EXIT(set_stretch__(&row, &two), ::testing::ExitedWithCode(1),
              "^appwrap: set_stretch: the flag holds 2; give 1 \\(stretch\\) or 0 \\(keep its "
              "least size\\)\n$");
  EXPECT_EXIT(set_stretch__(&row, &minus), ::testing::ExitedWithCode(1),
              "set_stretch: the flag holds -1");
  // Both the handle and the flag are wrong, and the message is about the window, so the handle is
  // checked first. The pattern [0-9]+ stands for the handle, an address that differs between runs.
  EXPECT_EXIT(set_stretch__(&window, &two), ::testing::ExitedWithCode(1),
              "^appwrap: set_stretch: [0-9]+ is a window, not a control, row or column\n$");
}

} // namespace
