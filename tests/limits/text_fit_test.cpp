// Cutting long texts: whole lines stay whole, cuts fall between UTF-8
// characters, and only the characters that reach into the room are kept.
#include "text_fit.h"

#include <gtest/gtest.h>

#include <string>

using apptk::fit_lines;
using apptk::TextSpan;
using apptk::visible_span;

namespace {

// Every character, of one byte or several, 10 pixels wide.
int ten(const char *, int) {
  return 10;
}

} // namespace

TEST(TextFit, LinesAreCutPastTheRoomOnlyWhenLongerThanKept) {
  struct {
    const char *text;
    int room, keep;
    std::string want;
  } cases[] = {
      {"abc", 25, 50, "abc"},                    // within keep: whole
      {"abcdefgh", 25, 50, "abc"},               // c is the one that passes 25
      {"ab\ncdefgh\nij", 25, 50, "ab\ncde\nij"}, // each line on its own
      {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 25, 50, "\xc3\xa9\xc3\xa9\xc3\xa9"},
      {"\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac", 25, 50,
       "\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac"},
      {"\xff\xc3\xe2\x82zzzzzz", 25, 50, "\xff\xc3\xe2"}, // broken sequences: a byte each
      {"", 25, 50, ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(fit_lines(c.text, c.room, c.keep, ten), c.want) << c.text;
}

TEST(TextFit, LinesPastTheMostAreLeftOut) {
  EXPECT_EQ(fit_lines("a\nb\nc\nd", 25, 50, ten, 2), "a\nb");
  EXPECT_EQ(fit_lines("a\nb", 25, 50, ten, 2), "a\nb");
  EXPECT_EQ(fit_lines("abcdefgh\nb\nc", 25, 50, ten, 1), "abc");
}

TEST(TextFit, ZeroWidthCharactersCannotMakeALineLong) {
  const std::string marks(300000, 'x');
  const std::string kept = fit_lines(marks.c_str(), 25, 50, [](const char *, int) { return 0; });
  EXPECT_LE(kept.size(), 4u * 50 + 256);
  EXPECT_GT(kept.size(), 0u);
}

TEST(TextFit, SpanHoldsTheCharactersThatReachIntoTheStretch) {
  const char *digits = "0123456789";                                      // 100 pixels
  const char *euros = "\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac"; // 4 of 3 bytes
  struct {
    const char *text;
    long long from, to;
    int margin;
    std::size_t first, last;
    long long travel;
  } cases[] = {
      {digits, 35, 62, 0, 3, 7, 30},    // 3 (30..40) to 6 (60..70)
      {digits, 35, 62, 10, 2, 8, 20},   // a margin of one character each side
      {digits, -50, 1000, 0, 0, 10, 0}, // all of it
      {digits, 150, 200, 0, 10, 10, 0}, // none: the text ends before the stretch
      {digits, -90, -20, 0, 0, 0, 0},   // none: the stretch ends before the text
      {euros, 15, 25, 0, 3, 9, 10},     // whole characters: bytes 3..9
  };
  for (const auto &c : cases) {
    const TextSpan s =
        visible_span(c.text, std::char_traits<char>::length(c.text), c.from, c.to, c.margin, ten);
    EXPECT_EQ(s.first, c.first) << c.text << " " << c.from << ".." << c.to;
    EXPECT_EQ(s.last, c.last) << c.text << " " << c.from << ".." << c.to;
    if (s.first < s.last) {
      EXPECT_EQ(s.travel, c.travel) << c.text << " " << c.from << ".." << c.to;
    }
  }
}
