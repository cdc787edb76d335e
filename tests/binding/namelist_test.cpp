// Namelist groups as gfortran and libf2c really write them (copied from
// their output), read into variables and written back.
#include "namelist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace appwrap::namelist;

namespace {

// gfortran 12, WRITE(TEXT, NML=RUN) into one CHARACTER*400.
const std::string gfortran_one_record =
    "&RUN  N=10         ,  X=  1.50000000    ,  FLAG=T,  NAME=\"abc     \",  A=  1.00000000    "
    ",  2.00000000    , 3*0.00000000      ,  Z=(1.00000000,-2.50000000),  D=  "
    "2.2500000000000000     ,  K= 3*7          ,  /";

// Records of the given width run together, as an array of records holds them.
std::string records(const std::vector<std::string> &lines, std::size_t width, char fill = ' ') {
  // Each line must be no longer than width: the count of fill characters is an unsigned
  // subtraction, which would wrap to a huge number for a longer line. In f2c_records nine lines of
  // 40 make 360 characters, and the 40 NULs after them bring the text to 400.
  std::string out;
  for (const std::string &l : lines)
    out += l + std::string(width - l.size(), fill);
  return out;
}

// libf2c (WRITE(RECS, RUN) into CHARACTER*40 RECS(10)); the unwritten
// records of a static array stay NUL.
const std::string f2c_records =
    records({"&RUN", " N = 10,", " X =  1.5,", " FLAG = T,", " NAME = 'abc',",
             " A =  1.  2.  0.  0.  0.,", " Z = (1.,-2.5),", " D =  2.25,", " K = 7 7 7/"},
            40) +
    std::string(40, '\0');

// Values are compared as text, so a test also pins the form a number was written in: "1." and
// "1.00000000" are different here.
struct Expected {
  std::string name;
  Kind kind;
  std::vector<std::string> values;
};

// A failed ASSERT leaves only this function and the calling test runs on. It still has to come
// first, since the loop indexes g.variables by the size of want.
void expect_group(const Group &g, const std::vector<Expected> &want) {
  ASSERT_EQ(g.variables.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].name);
    EXPECT_EQ(g.variables[i].name, want[i].name);
    EXPECT_EQ(g.variables[i].kind, want[i].kind);
    EXPECT_EQ(g.variables[i].values, want[i].values);
  }
}

TEST(Namelist, ReadsGfortransOneRecord) {
  Group g;
  std::string error;
  // 400 characters, a multiple of the 5 before N: still one record
  std::string text = gfortran_one_record;
  // The blanks after the closing '/' must not disturb the parser, nor may the length make it see
  // several records.
  text.resize(400, ' ');
  ASSERT_TRUE(parse(text, g, error)) << error;
  EXPECT_EQ(g.name, "RUN");
  // Record 0 stands for a group held in one unbroken record. A group read from several records has
  // their width here, and write() lays its output out accordingly.
  EXPECT_EQ(g.record, 0u);
  // Repeat counts come out expanded, so 3*0.00000000 after two values gives A five in all and 3*7
  // gives K three. NAME loses the blanks that padded it inside its quotes.
  expect_group(
      g, {{"N", Kind::integer, {"10"}},
          {"X", Kind::real, {"1.50000000"}},
          {"FLAG", Kind::logical, {"T"}},
          {"NAME", Kind::string, {"abc"}},
          {"A", Kind::real, {"1.00000000", "2.00000000", "0.00000000", "0.00000000", "0.00000000"}},
          {"Z", Kind::complex, {"(1.00000000,-2.50000000)"}},
          {"D", Kind::real, {"2.2500000000000000"}},
          {"K", Kind::integer, {"7", "7", "7"}}});
}

TEST(Namelist, ReadsLibf2csRecords) {
  Group g;
  std::string error;
  ASSERT_TRUE(parse(f2c_records, g, error)) << error;
  EXPECT_EQ(g.name, "RUN");
  // The width is not passed to parse(), which has to find the 40 from the text itself.
  EXPECT_EQ(g.record, 40u);
  // Here blanks alone separate the values of A and K, and the comma inside the parentheses of Z
  // does not split it: a complex number is one value.
  expect_group(g, {{"N", Kind::integer, {"10"}},
                   {"X", Kind::real, {"1.5"}},
                   {"FLAG", Kind::logical, {"T"}},
                   {"NAME", Kind::string, {"abc"}},
                   {"A", Kind::real, {"1.", "2.", "0.", "0.", "0."}},
                   {"Z", Kind::complex, {"(1.,-2.5)"}},
                   {"D", Kind::real, {"2.25"}},
                   {"K", Kind::integer, {"7", "7", "7"}}});
}

// Each text is paired with the variables it must give. Logicals come out as T or F however they
// were spelled, a doubled quote becomes a single one, and 1d-3 keeps its Fortran exponent letter.
// The third case also opens with '$' and closes with &end instead of '/'.
TEST(Namelist, ReadsOtherFormsFortranAccepts) {
  struct Case {
    std::string text;
    std::vector<Expected> want;
  } cases[] = {
      // gfortran into an array of records: one item a record
      {records({"&RUN", " N=10         ,", " NAME=\"it's    \",", " A= 3*1.00000000      ,", " /"},
               30),
       {{"N", Kind::integer, {"10"}},
        {"NAME", Kind::string, {"it's"}},
        {"A", Kind::real, {"1.00000000", "1.00000000", "1.00000000"}}}},
      // flang 19: one record begun with a blank, strings without delimiters
      {" &RUN N= 10,NAME= abc     ,A= 1. 1.,K= 7 7/",
       {{"N", Kind::integer, {"10"}},
        {"NAME", Kind::string, {"abc"}},
        {"A", Kind::real, {"1.", "1."}},
        {"K", Kind::integer, {"7", "7"}}}},
      {"$grp t=.true., f=.F., s='a''b', e=1d-3 &end",
       {{"t", Kind::logical, {"T"}},
        {"f", Kind::logical, {"F"}},
        {"s", Kind::string, {"a'b"}},
        {"e", Kind::real, {"1d-3"}}}},
      // an integer among reals keeps its form; a real among integers makes
      // the variable real
      {"&G A=1.5, 2 B=1, 2.5, C=-Infinity, NaN /",
       {{"A", Kind::real, {"1.5", "2"}},
        {"B", Kind::real, {"1", "2.5"}},
        {"C", Kind::real, {"-Infinity", "NaN"}}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    Group g;
    std::string error;
    ASSERT_TRUE(parse(c.text, g, error)) << error;
    expect_group(g, c.want);
  }
}

// The exact message is part of what is tested. Once a variable's name has been read the message
// begins with it; before that it speaks of the group. In the case with 1e the exponent has no
// digits, so it is no number and is reported as a string among integers.
TEST(Namelist, RefusesWhatIsNoGroup) {
  const std::pair<std::string, std::string> cases[] = {
      {"RUN N=1 /", "the group does not begin with '&' and its name"},
      {"&  N=1 /", "the group has no name after '&'"},
      {"&RUN N=1, X=2", "the group has no end ('/' or &END)"},
      {"&RUN N 1 /", "N: '=' was expected after the name"},
      {"&RUN N= /", "N: no value"},
      {"&RUN N=1, 'a' /", "N: a string among values of an integer"},
      {"&RUN N=1, 1e /", "N: a string among values of an integer"},
      {"&RUN S='abc /", "S: a string without its closing quote"},
      {"&RUN N=200000*1 /", "N: too many values"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.first);
    Group g;
    std::string error;
    EXPECT_FALSE(parse(c.first, g, error));
    EXPECT_EQ(error, c.second);
  }
}

TEST(Namelist, WritesOneRecordOrRecordsOfTheWidthRead) {
  Group g;
  std::string error, out;
  ASSERT_TRUE(parse(gfortran_one_record, g, error)) << error;
  // Index 3 is NAME, the fourth variable in the text, as parse() keeps their order. The new value
  // holds an apostrophe, which write() must double to give 'it''s'.
  g.variables[3].values[0] = "it's";
  // The second argument is the size of the text to fill, and the result has exactly that length:
  // the group takes 171 characters here and 29 blanks follow.
  ASSERT_TRUE(write(g, 200, out, error)) << error;
  const std::string one = "&RUN N=10, X=1.50000000, FLAG=T, NAME='it''s', A=1.00000000, "
                          "2.00000000, 0.00000000, 0.00000000, 0.00000000, "
                          "Z=(1.00000000,-2.50000000), D=2.2500000000000000, K=7, 7, 7, /";
  EXPECT_EQ(out, one + std::string(200 - one.size(), ' '));

  // The group still holds the first text's variables, so this also shows that parse() replaces
  // what was there instead of adding to it.
  ASSERT_TRUE(parse(f2c_records, g, error)) << error;
  // With the fourth value " A=1., 2., 0., 0.," is 18 characters long, and a fifth " 0.," would
  // make 22, so it moves to the next record. The group then fills ten records of 20, which is 200
  // of the 240 characters asked for.
  g.record = 20; // narrower records: A's values continue on a second record
  ASSERT_TRUE(write(g, 240, out, error)) << error;
  EXPECT_EQ(out,
            records({"&RUN", " N=10,", " X=1.5,", " FLAG=T,", " NAME='abc',", " A=1., 2., 0., 0.,",
                     " 0.,", " Z=(1.,-2.5),", " D=2.25,", " K=7, 7, 7, /"},
                    20) +
                std::string(40, ' '));
  // The edited group read again gives the same variables.
  Group again;
  ASSERT_TRUE(parse(out, again, error)) << error;
  EXPECT_EQ(again.record, 20u);
  // The loop below indexes both groups by the size of one, so unequal sizes must end the test
  // here.
  ASSERT_EQ(again.variables.size(), g.variables.size());
  for (std::size_t i = 0; i < g.variables.size(); ++i)
    EXPECT_EQ(again.variables[i].values, g.variables[i].values);
}

// Two limits are tried in turn: the size of the whole text, then the width of one record.
TEST(Namelist, WriteSaysWhatDoesNotFit) {
  Group g;
  std::string error, out;
  ASSERT_TRUE(parse("&RUN S='a long string value', N=1 /", g, error)) << error;
  // The 36 counts the group as write() would lay it out, "&RUN S='a long string value', N=1, /",
  // with the comma it adds after the last value.
  EXPECT_FALSE(write(g, 20, out, error));
  EXPECT_EQ(error, "the group needs 36 characters; the text holds 20");
  // The text now has ample room with 400 characters, so only the record width can be the cause.
  // The item is 24 characters with its comma, and a single value is not split over records of 10.
  g.record = 10;
  EXPECT_FALSE(write(g, 400, out, error));
  EXPECT_EQ(error, "'S='a long string value',' is longer than a record of 10");
}

} // namespace
