// The form dialog's values checked for their fields' kinds, and the file
// dialogs' filters read from their text: the rules both backends share.
#include "file_types.h"
#include "form_values.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace apptk;

namespace {

// One text checked against a field of the given kind and count. The expected values matter only
// when valid is true; rows that are refused leave them empty.
struct ValueCase {
  int kind, count;
  std::string text;
  bool valid;
  std::vector<std::string> values;
};

TEST(FormValues, EachKindTakesWhatFortranReads) {
  // A count above 1 is an upper limit: "1, 2*0.5, 3" gives four values for a field of 5, while
  // "4*1" is one too many for a field of 3. Values keep their spelling, so "1.5D+2" is not
  // converted, and numbers lose the blanks around them while text keeps its own.
  const ValueCase cases[] = {
      {APP_FIELD_INTEGER, 1, " -42 ", true, {"-42"}},
      {APP_FIELD_INTEGER, 1, "4x2", false, {}},
      {APP_FIELD_INTEGER, 1, "1.5", false, {}},
      {APP_FIELD_INTEGER, 1, "", false, {}},
      {APP_FIELD_REAL, 1, "2", true, {"2"}},
      {APP_FIELD_REAL, 1, "-.5e-3", true, {"-.5e-3"}},
      {APP_FIELD_REAL, 1, "1.5D+2", true, {"1.5D+2"}},
      {APP_FIELD_REAL, 1, "1.5e", false, {}},
      {APP_FIELD_REAL, 1, ".", false, {}},
      {APP_FIELD_COMPLEX, 1, "(1.0, -2.5)", true, {"(1.0, -2.5)"}},
      {APP_FIELD_COMPLEX, 1, "1.0, -2.5", false, {}},
      {APP_FIELD_COMPLEX, 1, "(1.0)", false, {}},
      {APP_FIELD_LOGICAL, 1, ".false.", true, {".false."}},
      {APP_FIELD_LOGICAL, 1, "yes", false, {}},
      {APP_FIELD_TEXT, 1, " any, text ", true, {" any, text "}},
      // lists: 1 to count values, r*v repeats, commas inside (re, im)
      {APP_FIELD_REAL, 5, "1, 2*0.5, 3", true, {"1", "0.5", "0.5", "3"}},
      {APP_FIELD_REAL, 3, "4*1", false, {}},
      {APP_FIELD_REAL, 3, "1,,2", false, {}},
      {APP_FIELD_INTEGER, 3, "-2*1", false, {}},
      {APP_FIELD_COMPLEX, 2, "(1,2), (3,4)", true, {"(1,2)", "(3,4)"}},
      {APP_FIELD_LOGICAL, 2, "T, .F.", true, {"T", ".F."}},
  };
  for (const ValueCase &c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " count " + std::to_string(c.count) + " '" +
                 c.text + "'");
    AppField field{"F", c.kind, c.count, ""};
    std::vector<std::string> values;
    EXPECT_EQ(form_values(field, c.text, values), c.valid);
    if (c.valid) {
      EXPECT_EQ(values, c.values);
    }
  }
}

TEST(FormValues, TheAnswerBlockHoldsEachFieldsValuesApartByTabs) {
  const AppField fields[] = {
      {"N", APP_FIELD_INTEGER, 1, ""}, {"A", APP_FIELD_REAL, 3, ""}, {"S", APP_FIELD_TEXT, 1, ""}};
  char *block = form_answer(fields, {"7", "1, 2*3", "a, b"});
  ASSERT_NE(block, nullptr);
  // Each field ends in a NUL and one more ends the block: 2 + 6 + 5 + 1 = 14 bytes. "2*3" is
  // written out as two 3s, and the comma in the text field splits nothing. The NUL before the 1 is
  // spelled \000 because a shorter octal escape would take in the digit.
  EXPECT_EQ(std::string(block, 14), std::string("7\0001\t3\t3\0a, b\0", 14));
  std::free(block);
  // One bad value, the x, refuses the whole answer, not just its field.
  EXPECT_EQ(form_answer(fields, {"7", "1, x", "a"}), nullptr);
}

TEST(FormValues, ACheckBoxStartsOnForATrueLogical) {
  for (const char *on : {"T", "t", ".TRUE.", ".t."})
    EXPECT_TRUE(form_check_on({"F", APP_FIELD_LOGICAL, 1, on})) << on;
  // The cast gives the null the same type as the others, without which the list's type could not
  // be deduced.
  for (const char *off : {"F", ".false.", "maybe", "", static_cast<const char *>(nullptr)})
    EXPECT_FALSE(form_check_on({"F", APP_FIELD_LOGICAL, 1, off})) << (off ? off : "null");
}

TEST(FileTypes, LabelsAndPatternsOrOneLineWhy) {
  std::vector<FileType> types;
  std::string why;
  // A bar separates the types, and blanks around each are dropped. The label keeps its
  // parentheses, while the patterns are taken from inside them.
  ASSERT_TRUE(parse_file_types("Data (*.dat *.txt)| All files (*) ", types, why)) << why;
  ASSERT_EQ(types.size(), 2u);
  EXPECT_EQ(types[0].label, "Data (*.dat *.txt)");
  EXPECT_EQ(types[0].patterns, (std::vector<std::string>{"*.dat", "*.txt"}));
  EXPECT_EQ(types[1].label, "All files (*)");
  EXPECT_EQ(types[1].patterns, (std::vector<std::string>{"*"}));
  // The same vector is passed again: the new types must replace the earlier ones, as index 0 is
  // read below. A semicolon separates patterns just as a blank does.
  ASSERT_TRUE(parse_file_types("Images (*.png;*.svg)", types, why)) << why;
  EXPECT_EQ(types[0].patterns, (std::vector<std::string>{"*.png", "*.svg"}));
  // Types are numbered from 1 in the messages. A bar at the end starts a second, empty type, which
  // is an error and not ignored.
  const std::pair<const char *, const char *> bad[] = {
      {"Data *.dat", "file type 1 is 'Data *.dat'; give a label and patterns in parentheses, "
                     "as 'Data (*.dat *.txt)'"},
      {"Data (*.dat)|", "file type 2 is ''; give a label and patterns in parentheses, as "
                        "'Data (*.dat *.txt)'"},
      {"(*.dat)", "file type 1 is '(*.dat)'; give a label and patterns in parentheses, as "
                  "'Data (*.dat *.txt)'"},
      {"Data ( )", "file type 1 ('Data ( )') has no pattern"},
  };
  for (const auto &b : bad) {
    SCOPED_TRACE(b.first);
    EXPECT_FALSE(parse_file_types(b.first, types, why));
    EXPECT_EQ(why, b.second);
  }
}

} // namespace
