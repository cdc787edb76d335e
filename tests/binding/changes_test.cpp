// Changing controls after creation, the controls that hold a value, events
// without waiting and closing: what reaches the toolkit, what comes back,
// and the caller's mistakes reported.
#include "binding_fixture.h"

namespace {

// Does nothing: its address stands for a hook of the program's own, and name_action makes the
// recorded calls show it by name.
void slider_hook(Control *) {}

// Gives each test a window, a menu and an empty list box. The calls that built them are cleared at
// the end of SetUp, so calls() holds only what the test itself causes.
class Changes : public BindingTest {
protected:
  void SetUp() override {
    // The base goes first: it resets the recording and makes the application that new_window__
    // passes to the toolkit.
    BindingTest::SetUp();
    recording::name_action(slider_hook, "slider_hook");
    const int32_t r[4] = {0, 0, 300, 200}, style = 1008;
    window = new_window__(r, "w", &style, 1);
    const int32_t bar = new_menu_bar__(&window);
    menu = new_menu__(&bar, "File", 4);
    // The list is 100 wide, a figure the h_max check further down relies on. A hook variable
    // holding -1 means no action.
    const int32_t lr[4] = {5, 5, 100, 75}, no_action = -1;
    list = new_list_box__(&window, lr, "", &no_action, 0);
    recording::clear_calls();
  }
  void append(const std::string &item) { add_list_box_item__(&list, item.data(), len(item)); }
  // Looks straight into the toolkit's record, so each call sees the list as it is at that moment.
  ListBoxState &state() { return *static_cast<ListBoxState *>(record<Control>(list)->data); }
  std::string line(int32_t index, int32_t length) {
    // One '#' stands behind the length told to get_list_box_text__, so a write past the field
    // shows. It is dropped before the return, which leaves exactly length characters to compare.
    std::string field(static_cast<std::size_t>(length) + 1, '#');
    get_list_box_text__(field.data(), length, &list, &index);
    EXPECT_EQ(field.back(), '#') << "written past the field";
    field.pop_back();
    return field;
  }
  int32_t window = 0, menu = 0, list = 0;
};

TEST_F(Changes, SettersPassTheHandleTheTrimmedTextAndTheValue) {
  // A hook variable holding 0 installs the binding's own callback, shown as "callback" in the
  // calls; it is what lets check_event__ return the control's handle.
  const int32_t r[4] = {1, 2, 3, 4}, record_it = 0, on = 1, off = 0, value = 250, index = -1;
  const int32_t box = new_text_box__(&window, r, "x", 1), bar = new_progress_bar__(&window, r);
  recording::clear_calls();
  // Only the blanks at the end go: of the 13 characters the first 10 remain, the two leading
  // blanks among them.
  set_control_text__(&box, "  new text   ", 13);
  set_control_text__(&window, "    ", 4);
  enable_control__(&box, &off);
  enable_control__(&box, &on);
  set_control_hook__(&box, &record_it);
  // A hook of the program's own is passed as the procedure's address itself, while 0 and -1 are
  // passed as the address of an integer holding them.
  set_control_hook__(&list, reinterpret_cast<const void *>(slider_hook));
  set_list_box_item__(&list, &index);
  add_menu_separator__(&menu);
  set_control_value__(&bar, &value);
  EXPECT_EQ(calls(), (std::vector<std::string>{
                         "app_set_control_text(textbox1, \"  new text\")",
                         "app_set_control_text(window1, \"\")",
                         "app_enable_control(textbox1, 0)",
                         "app_enable_control(textbox1, 1)",
                         "app_set_control_action(textbox1, callback)",
                         "app_set_control_action(list1, slider_hook)",
                         "app_set_list_box_item(list1, -1)",
                         "app_add_menu_separator(menu1)",
                         "app_set_control_value(progress1, 250)",
                     }));
  expect_texts_released();
  // The control's text is the toolkit's new one.
  std::string field(12, '#');
  // The text is 10 characters long, so a field of 12 gets two blanks behind it and no NUL.
  get_control_text__(field.data(), 12, &box);
  EXPECT_EQ(field, "  new text  ");
}

TEST_F(Changes, NewControlsGetTheirRectTextAndAction) {
  const int32_t r[4] = {5, 6, 70, 20}, record_it = 0, no_action = -1, low = -5, high = 5;
  const int32_t label = new_label__(&window, r, "Celsius:  ", 10);
  const int32_t check = new_check_box__(&window, r, "Kelvin", &record_it, 6);
  const int32_t slider =
      new_slider__(&window, r, &low, &high, reinterpret_cast<const void *>(slider_hook));
  // IMIN equal to IMAX is the edge of what new_slider accepts; only a higher IMIN is reported.
  const int32_t same = new_slider__(&window, r, &high, &high, &no_action);
  const int32_t bar = new_progress_bar__(&window, r);
  EXPECT_EQ(calls(), (std::vector<std::string>{
                         "app_new_label(window1, {5,6,70,20}, \"Celsius:\")",
                         "app_new_check_box(window1, {5,6,70,20}, \"Kelvin\", callback)",
                         "app_new_slider(window1, {5,6,70,20}, -5, 5, slider_hook)",
                         "app_new_slider(window1, {5,6,70,20}, 5, 5, none)",
                         "app_new_progress_bar(window1, {5,6,70,20})",
                     }));
  EXPECT_EQ(recording::name_of(record<Control>(label)), "label1");
  EXPECT_EQ(recording::name_of(record<Control>(check)), "checkbox1");
  EXPECT_EQ(recording::name_of(record<Control>(slider)), "slider1");
  EXPECT_EQ(recording::name_of(record<Control>(same)), "slider2");
  EXPECT_EQ(recording::name_of(record<Control>(bar)), "progress1");
  expect_texts_released();
  // Values travel both ways unchanged: the toolkit clamps.
  const int32_t v = 1234;
  // 1234 is far above the slider's upper bound of 5, so a limit applied by the binding would show
  // in the value read back.
  set_control_value__(&slider, &v);
  EXPECT_EQ(get_control_value__(&slider), 1234);
  EXPECT_EQ(get_control_value__(&check), 0);
}

TEST_F(Changes, ListBoxLinesAreReadPaddedOrCutAndBlankWhereThereIsNone) {
  append("Deze regel is veel langer");
  append("kort");
  // The line has 25 characters and the field 10, so the rest is cut without an error; "kort" in a
  // field of 6 gets two blanks.
  EXPECT_EQ(line(0, 10), "Deze regel");
  EXPECT_EQ(line(1, 6), "kort  ");
  // With two lines the valid indexes are 0 and 1. Reading just below, just past or far past them
  // gives blanks, whereas selecting a missing line such as 5 ends the process.
  for (int32_t missing : {-1, 2, 1000})
    EXPECT_EQ(line(missing, 5), "     ") << missing;
  // With length 0 nothing may be written: the only byte in the buffer is the '#' behind the field.
  EXPECT_EQ(line(0, 0), "");
}

TEST_F(Changes, AClearedListBoxAppendsAsANewOneAndMeasuresAgain) {
  append("a"); // measured and remembered by the layout
  const int32_t select = 0;
  set_list_box_item__(&list, &select);
  clear_list_box__(&list);
  EXPECT_EQ(state().count, 0);
  EXPECT_EQ(state().items, nullptr);
  // The new vector may come back at the old address; the new line must be
  // measured all the same.
  const std::string wide(60, 'w');
  // Cleared so that the measuring of "a" is not counted below.
  recording::clear_calls();
  append(wide);
  EXPECT_EQ(state().count, 1);
  // The block has room for two pointers while count is 1, so its size can't be taken for the
  // number of lines.
  EXPECT_EQ(heap_watch::size_of(state().items), 2 * sizeof(char *));
  EXPECT_EQ(std::string(state().items[0]), wide);
  // Exactly one measurement: none would mean that the width remembered for "a" was used for the
  // new line.
  EXPECT_EQ(calls_of("app_font_width").size(), 1u);
  // h_max is what the line's width exceeds 76 by, the list's width of 100 from SetUp less 24. The
  // line is 60 wide letters so that it surely sticks out.
  EXPECT_EQ(state().h_max, recording::width_of(recording::font(13), wide) - (100 - 24));
}

TEST_F(Changes, TheCallersMistakesAreReportedByEntryPoint) {
  const int32_t zero = 0;
  // EXPECT_EXIT runs the call in a child process, so the exit with status 1 leaves this test
  // running. The message is matched as a regular expression, hence the escaped parentheses in some
  // patterns.
  EXPECT_EXIT(set_list_box_item__(&list, &zero), ::testing::ExitedWithCode(1),
              "^appwrap: set_list_box_item: line 0 does not exist: the list box is empty");
  // Must come after the check above, which needs the empty list, and before those below, which
  // need one line.
  append("one");
  const int32_t two = 2, one = 1, big = 5, low = 3, high = 2, bad_hook = 7;
  const int32_t r[4] = {0, 0, 10, 10};
  EXPECT_EXIT(enable_control__(&list, &two), ::testing::ExitedWithCode(1),
              "^appwrap: enable_control: the flag holds 2; give 1 \\(enable\\) or 0 \\(disable\\)");
  EXPECT_EXIT(set_list_box_item__(&list, &one), ::testing::ExitedWithCode(1),
              "^appwrap: set_list_box_item: line 1 does not exist: the list box has 1 lines, 0 "
              "to 0");
  EXPECT_EXIT(set_list_box_item__(&list, &big), ::testing::ExitedWithCode(1),
              "set_list_box_item: line 5 does not exist");
  // Both the bounds and the hook are wrong here; the message shows that the bounds are checked
  // first.
  EXPECT_EXIT(new_slider__(&window, r, &low, &high, &bad_hook), ::testing::ExitedWithCode(1),
              "^appwrap: new_slider: IMIN 3 is above IMAX 2");
  EXPECT_EXIT(set_control_hook__(&list, &bad_hook), ::testing::ExitedWithCode(1),
              "^appwrap: set_control_hook: the hook holds the integer 7");
  EXPECT_EXIT(set_close_hook__(&window, &bad_hook), ::testing::ExitedWithCode(1),
              "^appwrap: set_close_hook: the hook holds the integer 7");
  EXPECT_EXIT(new_check_box__(&window, r, "c", &bad_hook, 1), ::testing::ExitedWithCode(1),
              "^appwrap: new_check_box: the hook holds the integer 7");
}

TEST_F(Changes, ACloseHookZeroBringsTheWindowsHandleBackFromCheckEvent) {
  const int32_t record_it = 0;
  set_close_hook__(&window, &record_it);
  recording::add_event({record<Control>(window)}, 1); // the close box
  recording::add_event({}, 1);
  // The first event runs the callback on the window, so its handle comes back in place of the
  // toolkit's 1. The second runs no hook, and the 1 comes through.
  EXPECT_EQ(check_event__(), window);
  EXPECT_EQ(check_event__(), 1);
  // A close hook of 0 only tells the program about the close box. The window stays open until the
  // program closes it, so app_close_window appears in the calls only after this line.
  close_window__(&window);
  EXPECT_EQ(check_event__(), 0); // no events left: the end
  EXPECT_EQ(calls(), (std::vector<std::string>{
                         "app_set_close_action(window1, callback)",
                         "app_check_event(app1)",
                         "app_check_event(app1)",
                         "app_close_window(window1)",
                         "app_check_event(app1)",
                     }));
}

} // namespace
