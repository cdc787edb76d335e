// Message, question and text dialogs.
#include "binding_fixture.h"

namespace {

class Dialogs : public BindingTest {};

TEST_F(Dialogs, EachEntryPointOpensItsDialogWithTrimmedTexts) {
  // Only blanks at the very end are trimmed. The line break inside the message stays, and so does
  // the blank in "regel 2".
  const std::string title = "About   ", message = "Wrap\nregel 2  ";
  ask_oke__(title.data(), message.data(), len(title), len(message));
  ask_oke_cancel__(title.data(), message.data(), len(title), len(message));
  ask_yes_no__(title.data(), message.data(), len(title), len(message));
  ask_yes_no_cancel__(title.data(), message.data(), len(title), len(message));
  // Exactly the 4 bytes announced as the answer's length, with no room for a NUL, as Fortran
  // fields have none.
  char answer[4];
  // The lengths at the end belong to the title, the question, the default and the answer, in that
  // order.
  ask_string__("t", "q", "d  ", answer, 1, 1, 3, 4);
  ask_file_open__("t", "q", "", answer, 1, 1, 0, 4);
  ask_file_save__("t", "q", "d", answer, 1, 1, 1, 4);
  EXPECT_EQ(calls(), (std::vector<std::string>{
                         "app_ask_ok(app1, \"About\", \"Wrap\\nregel 2\")",
                         "app_ask_ok_cancel(app1, \"About\", \"Wrap\\nregel 2\")",
                         "app_ask_yes_no(app1, \"About\", \"Wrap\\nregel 2\")",
                         "app_ask_yes_no_cancel(app1, \"About\", \"Wrap\\nregel 2\")",
                         "app_ask_string(app1, \"t\", \"q\", \"d\")",
                         "app_ask_file_open(app1, \"t\", \"q\", \"\")",
                         "app_ask_file_save(app1, \"t\", \"q\", \"d\")",
                     }));
  expect_texts_released();
  // The toolkit hands its answer over in a block that the binding must free once it is copied into
  // the field.
  EXPECT_FALSE(heap_watch::live(recording::last_answer_block()));
}

TEST_F(Dialogs, AnswerCodesArriveCutTo16BitsWithTheirSign) {
  using Ask = int32_t (*)(const char *, const char *, int32_t, int32_t);
  // The three dialogs share one signature, so each code is tried on all of them.
  const Ask asks[] = {ask_oke_cancel__, ask_yes_no__, ask_yes_no_cancel__};
  // Only the low 16 bits arrive, read as a signed number: 32768 becomes -32768, 65535 becomes -1,
  // and 70000 - 65536 = 4464. The low half of -32769 is 0x7fff, so it arrives as 32767.
  const struct {
    int code;
    int32_t arrives;
  } cases[] = {{1, 1},      {0, 0},        {-1, -1},        {32767, 32767},  {32768, -32768},
               {65535, -1}, {70000, 4464}, {-32769, 32767}, {0x12340005, 5}, {-65536, 0}};
  for (Ask ask : asks)
    for (const auto &c : cases) {
      recording::set_answer_code(c.code);
      EXPECT_EQ(ask("t", "m", 1, 1), c.arrives) << "code " << c.code;
    }
}

struct TextCase {
  std::optional<std::string> reply; // none: cancelled
  int32_t field_length;
  // 0 when an answer was written to the field, -1 when the dialog was cancelled.
  int32_t result;
  // The whole field afterwards, field_length characters, without the '#' that the test puts behind
  // it.
  std::string field_after;
};

TEST_F(Dialogs, TextDialogsPadCutOrLeaveTheFieldOnCancel) {
  using AskText = int32_t (*)(const char *, const char *, const char *, char *, int32_t, int32_t,
                              int32_t, int32_t);
  const AskText asks[] = {ask_string__, ask_file_open__, ask_file_save__};
  // An empty reply is still an answer: it returns 0 and blanks the field. Only a cancelled dialog
  // returns -1 and leaves "before" standing.
  const TextCase cases[] = {
      {std::string("hello"), 20, 0, "hello" + std::string(15, ' ')},
      {std::string("/tmp/a/b.txt"), 12, 0, "/tmp/a/b.txt"}, // slashes stay on this platform
      {std::string("abcdefgh"), 3, 0, "abc"},
      {std::string(""), 4, 0, "    "},
      {std::nullopt, 6, -1, "before"},
  };
  for (AskText ask : asks)
    for (const auto &c : cases) {
      recording::set_answer_text(c.reply);
      // The field starts as "before", cut or filled with dots to its length: "bef" for 3, "before"
      // and 14 dots for 20. Any dot left afterwards would show padding that was not written.
      std::string field = std::string("before").substr(0, static_cast<std::size_t>(c.field_length));
      field.resize(static_cast<std::size_t>(c.field_length), '.');
      field += "#";
      EXPECT_EQ(ask("t", "q", "d", field.data(), 1, 1, 1, c.field_length), c.result);
      EXPECT_EQ(field, c.field_after + "#");
      // A cancelled dialog has no answer block to look at.
      if (c.reply) {
        EXPECT_FALSE(heap_watch::live(recording::last_answer_block()));
      }
    }
  expect_texts_released();
}

TEST_F(Dialogs, TheDefaultMayBeTheAnswerField) {
  std::string field = "my default          ";
  recording::set_answer_text(std::nullopt);
  // The same field is the default and the answer. The default must therefore be converted before
  // the answer is written, and a cancel must not touch the field.
  EXPECT_EQ(ask_string__("t", "q", field.data(), field.data(), 1, 1, 20, 20), -1);
  EXPECT_EQ(field, "my default          ");
  recording::set_answer_text(std::string("new"));
  // The cancel left the field alone, so this second dialog offers "my default" again before "new"
  // and 17 blanks replace it.
  EXPECT_EQ(ask_string__("t", "q", field.data(), field.data(), 1, 1, 20, 20), 0);
  EXPECT_EQ(field, "new                 ");
  EXPECT_EQ(calls_of("app_ask_string"),
            (std::vector<std::string>{"app_ask_string(app1, \"t\", \"q\", \"my default\")",
                                      "app_ask_string(app1, \"t\", \"q\", \"my default\")"}));
}

} // namespace

namespace {

class NamelistDialog : public BindingTest {};

// The fields that reach the toolkit, and the group written back from what
// the user typed: a shorter list keeps the later values, strings of an
// array get a field each.
TEST_F(NamelistDialog, FieldsCrossAndTheEditedGroupComesBack) {
  std::string text = "&RUN  N=10         ,  X=  1.50000000    ,  FLAG=T,  NAME=\"abc     \",  "
                     "A=  1.00000000    , 2*0.00000000      ,  S=\"x\", \"y, z\",  /";
  // The group is written back into this same text, so the padding is the room it has to grow in.
  text.resize(160, ' ');
  // One value for each field, in the order of the form, each ended by a NUL. Within A a tab
  // separates the elements, so "9\t8" gives two of its three.
  static const char typed[] = "42\0-2.5d0\0F\0it's\0"
                              "9\t8\0x\0w";
  // The size must be given, or the string would stop at the first NUL, after "42". sizeof also
  // counts the literal's closing NUL, which ends the last value.
  recording::set_answer_text(std::string(typed, sizeof typed));
  const std::string title = "Run   ";
  EXPECT_EQ(ask_namelist__(title.data(), text.data(), len(title), len(text)), 0);
  // The last number of a field counts its values: A has 3 because 2*0.00000000 is spread out into
  // two zeros. The string array S is split into S(1) and S(2), which keeps the comma inside "y, z"
  // from separating anything.
  EXPECT_EQ(calls(), (std::vector<std::string>{
                         "app_ask_form(app1, \"Run\", [N/1/1/\"10\", X/2/1/\"1.50000000\", "
                         "FLAG/4/1/\"T\", NAME/0/1/\"abc\", "
                         "A/2/3/\"1.00000000, 0.00000000, 0.00000000\", S(1)/0/1/\"x\", "
                         "S(2)/0/1/\"y, z\"])"}));
  // A keeps its third value, 0.00000000, since only two were typed. The apostrophe in it's is
  // doubled inside the quotes, as a namelist requires.
  const std::string want =
      "&RUN N=42, X=-2.5d0, FLAG=F, NAME='it''s', A=9, 8, 0.00000000, S='x', 'w', /";
  // Everything behind the new group must be blank, or remains of the longer old one would follow
  // the slash.
  EXPECT_EQ(text, want + std::string(160 - want.size(), ' '));
  EXPECT_FALSE(heap_watch::live(recording::last_answer_block()));
  expect_texts_released();
}

TEST_F(NamelistDialog, CancelOrAGroupThatNoLongerFitsLeavesTheText) {
  const std::string before = "&G N=1 /     ";
  std::string text = before;
  recording::set_answer_text(std::nullopt);
  EXPECT_EQ(ask_namelist__("t", text.data(), 1, len(text)), -1);
  EXPECT_EQ(text, before);
  // The 10 takes in the NUL behind the nine digits. Written back, the group is "&G N=123456789,
  // /", 17 characters for a text of 13.
  recording::set_answer_text(std::string("123456789", 10));
  // A group that does not fit is reported without ending the process, so stderr is captured here
  // and the call returns -1, just as on a cancel.
  testing::internal::CaptureStderr();
  EXPECT_EQ(ask_namelist__("t", text.data(), 1, len(text)), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "appwrap: ask_namelist: the group needs 17 characters; the text holds 13; the text "
            "is left as it was\n");
  EXPECT_EQ(text, before);
  expect_texts_released();
}

TEST_F(NamelistDialog, ATextWithoutAGroupIsReported) {
  // Without '&' and a name there is no group to edit, which counts as the caller's mistake and
  // ends the process, unlike a group that grew too long.
  std::string text = "N=1 /";
  EXPECT_EXIT(ask_namelist__("t", text.data(), 1, len(text)), ::testing::ExitedWithCode(1),
              "^appwrap: ask_namelist: the text holds no namelist group: the group does not "
              "begin with '&' and its name\n$");
  EXPECT_EXIT(set_file_types__("refuse", 6), ::testing::ExitedWithCode(1),
              "^appwrap: set_file_types: refused\n$");
}

} // namespace
