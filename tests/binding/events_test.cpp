// The application, hooks and the delivery of activations.
#include "binding_fixture.h"

#include <cstdio>
#include <functional>

namespace {

// The handles that procedure_hook was called with, oldest first. A hook is a plain function
// pointer without room for a context, so the list has to be global, and SetUp empties it for each
// test.
std::vector<int32_t> hook_calls;
void procedure_hook(Control *c) {
  hook_calls.push_back(appwrap::handle_of(c));
}

// These tests follow an activation from the toolkit to the program. A control with hook 0 records
// its handle in appwrap::CallBackId, which wait_event or check_event later returns; a procedure
// hook is called at once and records nothing; -1 does neither. SetUp makes a menu item of each
// sort, with two scanned ones to show which handle wins when both are activated.
class Events : public BindingTest {
protected:
  void SetUp() override {
    BindingTest::SetUp();
    hook_calls.clear();
    const int32_t r[4] = {0, 0, 300, 100}, style = 1008;
    window = new_window__(r, "w", &style, 1);
    const int32_t bar = new_menu_bar__(&window);
    menu = new_menu__(&bar, "File", 4);
    // Locals are enough here, since the binding reads the hook's value while it creates the item
    // and does not go back to the variable later.
    const int32_t record_it = 0, no_action = -1;
    scanned1 = new_menu_item__(&menu, "One", "1", &record_it, 3, 1);
    scanned2 = new_menu_item__(&menu, "Two", "2", &record_it, 3, 1);
    silent = new_menu_item__(&menu, "None", "3", &no_action, 4, 1);
    direct = new_menu_item__(&menu, "Proc", "4", reinterpret_cast<void *>(procedure_hook), 4, 1);
    recording::clear_calls();
  }
  Control *c(int32_t handle) { return record<Control>(handle); }
  int32_t window = 0, menu = 0, scanned1 = 0, scanned2 = 0, silent = 0, direct = 0;
};

TEST(Application, NewAppPassesNoCommandLineAndDelAppKeepsTheApplication) {
  recording::reset();
  new_app__();
  App *app = appwrap::gapp;
  del_app__();
  EXPECT_EQ(recording::calls(),
            (std::vector<std::string>{"app_new_app(0, null)", "app_del_app(app1)"}));
  EXPECT_EQ(appwrap::gapp, app);
}

TEST(Application, NoApplicationLeavesTheToolkitsOneLineAloneAndExitsOne) {
  // The pattern covers the whole of stderr, so a second line from the binding after the toolkit's
  // own would fail the test.
  EXPECT_EXIT(
      {
        recording::fail_new_app(true);
        new_app__();
      },
      ::testing::ExitedWithCode(1), "^recording toolkit: no display\n$");
}

// Once the application has ended, what would show something stops before
// the toolkit is called, with one line naming the entry point.
TEST_F(Events, AnEndedApplicationShowsNothingMore) {
  const int32_t r[4] = {0, 0, 10, 10}, style = 1008;
  char answer[4];
  // The calls are wrapped in lambdas so that they run inside the child process, after
  // end_app(true), and not while the table is built.
  const struct {
    const char *entry;
    std::function<void()> call;
  } rows[] = {
      {"show_window", [&] { show_window__(&window); }},
      {"new_window", [&] { new_window__(r, "w", &style, 1); }},
      {"ask_oke", [] { ask_oke__("t", "m", 1, 1); }},
      {"ask_yes_no_cancel", [] { ask_yes_no_cancel__("t", "m", 1, 1); }},
      {"ask_file_save", [&] { ask_file_save__("t", "q", "d", answer, 1, 1, 1, 4); }},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.entry);
    // Should an entry point return after all, the child prints how many toolkit calls were made
    // and exits with 0, so the failure shows whether the toolkit was reached.
    EXPECT_EXIT(
        {
          recording::end_app(true);
          recording::clear_calls();
          row.call();
          std::fprintf(stderr, "returned after %zu calls\n", calls().size());
          std::exit(0);
        },
        ::testing::ExitedWithCode(1),
        "^appwrap: " + std::string(row.entry) +
            ": the application has ended: call NEW_APP first to start another\n$");
  }
}

// wait_event and check_event deliver alike; they differ in the toolkit's wait.
TEST_F(Events, WaitEventAndCheckEventReturnWhatTheRecordingTableSays) {
  // Each row: the activations of one event and the toolkit's result, then
  // what wait_event returns and what stays recorded.
  const struct {
    std::vector<int32_t> activated;
    int result;
    // Put into CallBackId before the call, as if an earlier activation had left it. Each scanned
    // activation overwrites it, so scanned1 followed by scanned2 in one event gives scanned2.
    int32_t recorded_before;
    int32_t returned; // 0 stands for the end
    // A nonzero result hands the handle out and sets CallBackId back to 0. A result of 0 leaves it
    // alone, so what the last event recorded stays there.
    int32_t recorded_after;
    const char *what;
  } rows[] = {
      {{}, 1, 0, 1, 0, "nothing activated: 1"},
      {{scanned1}, 1, 0, scanned1, 0, "a scanner item: its handle"},
      {{scanned1, scanned2}, 1, 0, scanned2, 0, "two in one event: the last"},
      {{silent}, 1, 0, 1, 0, "no action: 1"},
      {{direct}, 1, 0, 1, 0, "procedure hook: 1, nothing recorded"},
      {{}, 1, scanned1, scanned1, 0, "recorded before, e.g. during main_loop: returned"},
      {{}, 0, 0, 0, 0, "the end: 0"},
      {{}, 0, scanned2, 0, scanned2, "the end with a handle recorded: 0, kept"},
      {{scanned1}, 0, 0, 0, scanned1, "recorded during the last event: kept"},
  };
  for (auto entry : {wait_event__, check_event__}) {
    hook_calls.clear();
    recording::clear_calls();
    for (const auto &row : rows) {
      SCOPED_TRACE(row.what);
      std::vector<Control *> activated;
      for (int32_t h : row.activated)
        activated.push_back(c(h));
      recording::add_event(activated, row.result);
      // Set for each row, because the rows about the end leave a handle behind: the last but one
      // leaves scanned2, which the last must not see.
      appwrap::CallBackId = row.recorded_before;
      EXPECT_EQ(entry(), row.returned);
      EXPECT_EQ(appwrap::CallBackId, row.recorded_after);
    }
    EXPECT_EQ(hook_calls, std::vector<int32_t>{direct}); // called with the handle by value
    const std::string op = entry == wait_event__ ? "app_wait_event(app1)" : "app_check_event(app1)";
    // One line per row: a call waits for exactly one event, even when that event activated
    // nothing.
    EXPECT_EQ(calls(), std::vector<std::string>(std::size(rows), op));
  }
}

TEST_F(Events, AHandleRecordedDuringMainLoopComesBackFromTheNextWaitEvent) {
  recording::set_loop({c(scanned1), c(direct)});
  main_loop__();
  // Two events without activations: the first wait_event returns the handle left by the loop and
  // clears it, so the second has nothing to report and gives 1.
  recording::add_event({}, 1);
  recording::add_event({}, 1);
  EXPECT_EQ(wait_event__(), scanned1);
  EXPECT_EQ(wait_event__(), 1);
  EXPECT_EQ(hook_calls, std::vector<int32_t>{direct});
  EXPECT_EQ(calls(), (std::vector<std::string>{"app_main_loop(app1)", "app_wait_event(app1)",
                                               "app_wait_event(app1)"}));
}

TEST_F(Events, TheHookIsResolvedOnceAtCreation) {
  int32_t hook = 0;
  const int32_t item = new_menu_item__(&menu, "Late", "L", &hook, 4, 1);
  // If the binding read the variable at each activation, this -1 would silence the item and
  // wait_event would return 1.
  hook = -1;
  recording::add_event({c(item)}, 1);
  EXPECT_EQ(wait_event__(), item);
}

TEST_F(Events, AnIntegerHookOtherThanZeroOrMinusOneIsReported) {
  const int32_t r[4] = {0, 0, 10, 10};
  // The message gives the value in decimal, so 0x12345678 must appear as 305419896.
  for (int32_t value : {1, 5, -2, 0x12345678}) {
    const int32_t hook = value;
    EXPECT_EXIT(new_button__(&window, r, "b", &hook, 1), ::testing::ExitedWithCode(1),
                "appwrap: new_button: the hook holds the integer " + std::to_string(value) +
                    "; give 0 \\(record the handle");
  }
  // The hooks in the loop lie on the stack, this one in static data; an INTEGER must be told from
  // a procedure in both places.
  static const int32_t in_rodata = 7; // a Fortran literal lives in read-only data
  EXPECT_EXIT(new_menu_item__(&menu, "x", "x", &in_rodata, 1, 1), ::testing::ExitedWithCode(1),
              "new_menu_item: the hook holds the integer 7");
}

} // namespace
