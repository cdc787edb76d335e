// A namelist group as Fortran writes it into a text (WRITE(TEXT, NML=G)),
// read into variables and written back in a form READ(TEXT, NML=G) accepts.
// Display-free: the namelist dialog builds its fields from a Group.
#ifndef APPWRAP_NAMELIST_H
#define APPWRAP_NAMELIST_H

#include <string>
#include <vector>

namespace appwrap {
namespace namelist {

// A variable's kind, told by the form of its first value.
enum class Kind { integer, real, complex, logical, string };

struct Variable {
  std::string name;
  Kind kind = Kind::integer;
  // One text a value, repeats (r*c) expanded: numbers as written, logicals
  // "T" or "F", strings without their quotes and trailing blanks.
  std::vector<std::string> values;
};

struct Group {
  std::string name;
  std::vector<Variable> variables;
  // The length of one record when the text holds several run together (an
  // array of records, as f2c's library needs), else 0: one record.
  std::size_t record = 0;
};

// Reads one group: gfortran's form (&G N=1, A=1.0, 2*0.0, S="x", /) and
// libf2c's (&G, then " N = 1," a record, the last ending in "/"); "&END"
// or "$END" end a group too. On failure false and a one-line reason.
bool parse(const std::string &text, Group &group, std::string &error);

// The group in namelist form, padded with blanks to size characters (0:
// as long as it needs), in
// records of group.record when that is set (no value cut across records).
// False and a reason when it does not fit.
bool write(const Group &group, std::size_t size, std::string &out, std::string &error);

// A logical value's letter: "T" for T, .TRUE., .T. or true (any case), else "F".
std::string logical_letter(const std::string &text);

} // namespace namelist
} // namespace appwrap

#endif
