// gfortran's own names, HANDLE_OF, and what the module appwrap builds on:
// whole texts handed back.
#include "binding_fixture.h"

#include <cstdint>

namespace {

// The tests use the names with one trailing underscore, whose text lengths are size_t, and the
// appwrap_ functions that hand back whole C texts. A dialog's answer is a block that the caller
// owns until appwrap_release_text. SetUp makes a window and a menu bar, then clears the log.
class GfortranNames : public BindingTest {
protected:
  void SetUp() override {
    BindingTest::SetUp();
    const int32_t r[4] = {1, 2, 3, 4}, style = 0;
    window = new_window_(r, "w", &style, 1);
    bar = new_menu_bar_(&window);
    recording::clear_calls();
  }
  int32_t window = 0, bar = 0;
};

TEST_F(GfortranNames, ALengthIsReadWholeAndOneAbove32BitsIsReported) {
  EXPECT_NE(new_menu_(&bar, "File  ", 6), 0);
  EXPECT_EQ(calls(), (std::vector<std::string>{"app_new_menu(bar1, \"File\")"}));
  // Where size_t is 64 bits, 2^32 + 4 read as its low half would pass as 4.
  std::vector<std::size_t> too_long{std::size_t{1} << 31};
  // With a 32-bit size_t this sum would itself be cut to 4, a proper length, and no report would
  // follow.
  if constexpr (sizeof(std::size_t) > 4)
    too_long.push_back((std::uint64_t{1} << 32) + 4);
  // 2^31 is one more than the longest length taken. The text really has 4 characters, so the
  // length must be refused before that many are read.
  for (std::size_t length : too_long) {
    EXPECT_EXIT(new_menu_(&bar, "File", length), ::testing::ExitedWithCode(1),
                "^appwrap: new_menu: a text of " + std::to_string(length) +
                    " characters is longer than the binding takes \\(2147483647\\)");
  }
}

TEST_F(GfortranNames, HandleOfGivesTheHandleAndReportsAnythingButARecord) {
  EXPECT_EQ(handle_of__(record<Control>(window)), window);
  EXPECT_EQ(handle_of_(record<Control>(bar)), bar);
  int32_t on_the_stack = 0;
  // This address lies in the toolkit's memory but is not where the record starts, so a mere range
  // check could let it pass.
  const char *inside_a_record = reinterpret_cast<const char *>(record<Control>(window)) + 4;
  for (const void *object :
       {static_cast<const void *>(&on_the_stack), static_cast<const void *>(inside_a_record)})
    EXPECT_EXIT(handle_of_(object), ::testing::ExitedWithCode(1),
                "^appwrap: handle_of: the argument at 0x[0-9a-f]+ is no toolkit record; give it "
                "the dummy argument of a procedure hook");
  del_app__();
  // app_kind_of knows no records after app_del_app, so the pointer that gave a handle at the start
  // is now refused.
  EXPECT_EXIT(handle_of__(record<Control>(window)), ::testing::ExitedWithCode(1),
              "handle_of: the argument at 0x[0-9a-f]+ is no toolkit record");
}

TEST_F(GfortranNames, ControlTextComesWholeTrailingBlanksAndAll) {
  const int32_t r[4] = {1, 2, 3, 4};
  const int32_t box = new_text_box_(&window, r, "x", 1);
  // The two blanks at the end would be lost if this text were trimmed like the arguments are.
  const std::string long_text = std::string(300, 'a') + "  ";
  recording::set_control_text(record<Control>(box), long_text.c_str());
  EXPECT_EQ(std::string(appwrap_control_text(&box)), long_text);
  // A null from the toolkit turns into an empty text, so the caller can measure it without a
  // check.
  recording::set_control_text(record<Control>(box), nullptr);
  EXPECT_STREQ(appwrap_control_text(&box), "");
}

TEST_F(GfortranNames, TextDialogAnswersComeWholeAndAreReleasedByTheCaller) {
  const std::string reply = std::string(500, 'z') + " end  ";
  recording::set_answer_text(reply);
  // 4 asks for a string, 5 for a file to open and 6 for a file to save, as the recorded lines
  // show.
  for (int32_t dialog : {4, 5, 6}) {
    char *answer = appwrap_ask_text(dialog, "t  ", "q", "d", 3, 1, 1);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(std::string(answer), reply);
    appwrap_release_text(answer);
    EXPECT_FALSE(heap_watch::live(answer));
  }
  EXPECT_EQ(calls(), (std::vector<std::string>{"app_ask_string(app1, \"t\", \"q\", \"d\")",
                                               "app_ask_file_open(app1, \"t\", \"q\", \"d\")",
                                               "app_ask_file_save(app1, \"t\", \"q\", \"d\")"}));
  recording::set_answer_text(std::nullopt);
  // A cancelled dialog gives a null pointer, so there is nothing to release.
  EXPECT_EQ(appwrap_ask_text(4, "t", "q", "d", 1, 1, 1), nullptr);
  expect_texts_released();
  EXPECT_EXIT(appwrap_ask_text(3, "t", "q", "d", 1, 1, 1), ::testing::ExitedWithCode(1),
              "^appwrap: appwrap_ask_text: dialog 3 is no text dialog; give 4, 5 or 6");
  // The long length is the second of three and so belongs to the question. The report names
  // ask_file_open, the dialog that 5 selects.
  EXPECT_EXIT(appwrap_ask_text(5, "t", "q", "d", 1, std::size_t{1} << 31, 1),
              ::testing::ExitedWithCode(1), "^appwrap: ask_file_open: a text of 2147483648");
}

} // namespace
