// Fortran fields to C texts and back, byte for byte.
#include "heap_watch.h"
#include "text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using appwrap::_stringC2F;
using appwrap::_stringF2C;

namespace {

// Both are std::string because some cases hold a NUL in the middle, which a plain C text could not
// carry; those give their length explicitly.
struct F2CCase {
  std::string field;    // the whole field, blanks included
  std::string expected; // bytes before the terminating NUL
};

// Only the blank counts as padding: a tab or a NUL at the end is kept, and so are the blanks
// before it.
TEST(StringF2C, KeepsEverythingUpToTheLastNonBlank) {
  const F2CCase cases[] = {
      {"Quit      ", "Quit"},
      {"  Quit  ", "  Quit"},
      {"          ", ""},
      {"", ""},
      {"tab\t", "tab\t"},
      {"tab\t  ", "tab\t"},
      {std::string("a\0b  ", 5), std::string("a\0b", 3)},
      {std::string(" \0 ", 3), std::string(" \0", 2)},
      {"\xe9t\xe9  ", "\xe9t\xe9"},
      {"x", "x"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE("field '" + c.field + "'");
    char *text = _stringF2C(c.field.data(), static_cast<int32_t>(c.field.size()));
    ASSERT_NE(text, nullptr);
    // Exactly the kept bytes plus NUL, in a block of that size.
    EXPECT_EQ(std::string(text, c.expected.size()), c.expected);
    EXPECT_EQ(text[c.expected.size()], '\0');
    // The block's size is checked as well as its content, so a copy that reserved the full field
    // length would fail: "Quit      " must take 5 bytes, not 11.
    EXPECT_EQ(heap_watch::size_of(text), c.expected.size() + 1);
    std::free(text);
  }
}

// The null pointer makes any read of the field crash. The result is still a block of its own that
// the caller frees.
TEST(StringF2C, ReadsNothingOfALengthZeroField) {
  char *text = _stringF2C(nullptr, 0);
  EXPECT_STREQ(text, "");
  std::free(text);
}

// EXPECT_EXIT runs its block in a child process, so the failing allocation does not reach the
// tests that follow.
TEST(StringF2C, ExhaustedMemoryEndsTheProgramWithAMessage) {
  EXPECT_EXIT(
      {
        heap_watch::fail_after(0);
        _stringF2C("Quit", 4);
      },
      ::testing::ExitedWithCode(1), "appwrap: out of memory while converting a Fortran text");
}

struct C2FCase {
  const char *text;
  int32_t length;
  std::string expected;
};

TEST(StringC2F, PadsWithBlanksOrCutsNeverWritesNul) {
  const C2FCase cases[] = {
      {"abc", 5, "abc  "}, {"abcdef", 3, "abc"}, {nullptr, 4, "    "},
      {"", 4, "    "},     {"abc", 3, "abc"},    {"a\tb", 4, "a\tb "},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text != nullptr ? c.text : "(null)");
    // A terminating NUL would show in the guard bytes: "abc" in a field of 3 must leave both '#'
    // as they were.
    std::string field(static_cast<std::size_t>(c.length) + 2, '#'); // guard bytes after the field
    _stringC2F(field.data(), c.text, c.length);
    EXPECT_EQ(field, c.expected + "##");
  }
}

TEST(StringC2F, LengthZeroLeavesTheFieldUntouched) {
  char field[2] = {'#', '#'};
  _stringC2F(field, "abc", 0);
  EXPECT_EQ(field[0], '#');
}

TEST(StringConversion, RoundTripLosesOnlyTrailingBlanksAndWhatTheFieldCuts) {
  const struct {
    const char *text;
    int32_t length;
    const char *back;
  } cases[] = {{"edit regel", 25, "edit regel"},
               {"edit regel   ", 25, "edit regel"},
               {"  lead", 10, "  lead"},
               {"longer than the field", 6, "longer"}};
  for (const auto &c : cases) {
    // Filled with '#', so that a byte left unpadded would turn up in the text read back. "edit
    // regel" takes 10 of the 25 characters and the other 15 must become blanks.
    std::string field(static_cast<std::size_t>(c.length), '#');
    _stringC2F(field.data(), c.text, c.length);
    char *back = _stringF2C(field.data(), c.length);
    EXPECT_STREQ(back, c.back);
    std::free(back);
  }
}

} // namespace
