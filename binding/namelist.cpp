/*
 * Turns the text of one namelist group into a Group and a Group back into text. parse() moves a
 * Reader forward over the text; for each name variable() gathers the values, and value() tells a
 * value's kind by its form alone. parse() also works out from the blanks after the group's name
 * whether the text is an array of records, and write() uses that length to lay the pieces out the
 * same way. Failures come back as false with a reason in error, and no state is kept between
 * calls.
 */
#include "namelist.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace appwrap {
namespace namelist {
namespace {

// More values than this in one group is no namelist a dialog can show.
constexpr std::size_t most_values = 100000;

bool blank(char c) {
  // Unwritten records of a static array of records hold NULs.
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\0';
}

// The cast matters: the <cctype> functions are undefined for a negative char, which a letter
// beyond ASCII can be.
bool name_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string upper(std::string s) {
  for (char &c : s)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A cursor over the text. It keeps a reference, not a copy, so the text must outlive the Reader.
class Reader {
public:
  explicit Reader(const std::string &text) : s_(text) {}

  bool at_end() const { return i_ >= s_.size(); }
  // The end of the text and a stored NUL both give '\0' here; at_end() tells them apart.
  char peek() const { return at_end() ? '\0' : s_[i_]; }
  void skip_blanks() {
    while (!at_end() && blank(s_[i_]))
      ++i_;
  }
  void skip_separators() {
    while (!at_end() && (blank(s_[i_]) || s_[i_] == ','))
      ++i_;
  }
  std::string name() {
    std::size_t start = i_;
    if (!at_end() && std::isalpha(static_cast<unsigned char>(s_[i_])))
      while (!at_end() && name_char(s_[i_]))
        ++i_;
    return s_.substr(start, i_ - start);
  }
  // A name, blanks and '=' ahead: the next variable, not a value.
  bool variable_ahead() const {
    // Looks ahead with its own index, so the cursor stays put. Since a string may come without
    // quotes, only the '=' shows that B in "A=1 B=2" is a name and not another value of A.
    std::size_t j = i_;
    if (j >= s_.size() || !std::isalpha(static_cast<unsigned char>(s_[j])))
      return false;
    while (j < s_.size() && name_char(s_[j]))
      ++j;
    while (j < s_.size() && blank(s_[j]))
      ++j;
    return j < s_.size() && s_[j] == '=';
  }
  // A group's end: '/', or &END / $END.
  bool group_end() {
    if (peek() == '/') {
      ++i_;
      return true;
    }
    // substr() gives fewer than three characters near the end of the text, so a cut-off "&EN" just
    // fails to match.
    if ((peek() == '&' || peek() == '$') && upper(s_.substr(i_ + 1, 3)) == "END") {
      i_ += 4;
      return true;
    }
    return false;
  }
  bool take(char c) {
    if (peek() != c)
      return false;
    ++i_;
    return true;
  }
  // A repeat count r of r*c, or 1 (the position stays when there is none).
  long repeat() {
    // In "2*0.0" the star follows the digits, so 2 is returned and the cursor moves to "0.0". In
    // "12," there is no star, and the digits are left for token().
    std::size_t j = i_;
    while (j < s_.size() && std::isdigit(static_cast<unsigned char>(s_[j])))
      ++j;
    if (j == i_ || j >= s_.size() || s_[j] != '*')
      return 1;
    long r = std::strtol(s_.c_str() + i_, nullptr, 10);
    i_ = j + 1;
    return r;
  }
  // A quoted string; doubled quotes stand for one.
  bool quoted(std::string &out) {
    // The caller has already seen a quote at the cursor, so this read is within the text. The
    // other kind of quote is ordinary text inside; 'it''s' gives it's.
    const char q = s_[i_++];
    out.clear();
    while (!at_end()) {
      char c = s_[i_++];
      if (c != q) {
        out += c;
      } else if (peek() == q) {
        out += q;
        ++i_;
      } else {
        return true;
      }
    }
    return false;
  }
  // (re, im), blanks dropped.
  bool complex(std::string &out) {
    // The parentheses and the comma stay in the text: "( 1.0, 2.0 )" becomes "(1.0,2.0)", one
    // value that can be written back unchanged.
    out.clear();
    while (!at_end()) {
      char c = s_[i_++];
      if (!blank(c))
        out += c;
      if (c == ')')
        return true;
    }
    return false;
  }
  std::string token() {
    std::size_t start = i_;
    while (!at_end() && !blank(s_[i_]) && s_[i_] != ',' && s_[i_] != '/')
      ++i_;
    return s_.substr(start, i_ - start);
  }

private:
  const std::string &s_;
  std::size_t i_ = 0;
};

// Moves i past a run of digits; false when there was none, which lets the callers refuse a lone
// sign or an exponent without digits.
bool digits(const std::string &s, std::size_t &i) {
  std::size_t start = i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
    ++i;
  return i > start;
}

bool is_integer(const std::string &s) {
  std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  return digits(s, i) && i == s.size();
}

// Digits on one side of the point are enough: "1.", ".5" and "1.5D-3" pass, "." does not. A whole
// number passes too, so value() has to try is_integer() first.
bool is_real(const std::string &s) {
  std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  const std::string rest = upper(s.substr(i));
  if (rest == "INFINITY" || rest == "INF" || rest == "NAN")
    return true;
  bool whole = digits(s, i);
  bool fraction = false;
  if (i < s.size() && s[i] == '.') {
    ++i;
    fraction = digits(s, i);
  }
  if (!whole && !fraction)
    return false;
  if (i < s.size() && std::strchr("eEdD", s[i]) != nullptr) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
      ++i;
    if (!digits(s, i))
      return false;
  }
  return i == s.size();
}

bool is_logical(const std::string &s) {
  std::string u = upper(s);
  if (!u.empty() && u[0] == '.')
    u.erase(0, 1);
  return !u.empty() && (u[0] == 'T' || u[0] == 'F');
}

const char *kind_name(Kind k) {
  switch (k) {
  case Kind::integer:
    return "an integer";
  case Kind::real:
    return "a real";
  case Kind::complex:
    return "a complex";
  case Kind::logical:
    return "a logical";
  default:
    return "a string";
  }
}

// One value's kind and text; false when it has none of the forms.
bool value(Reader &r, Kind &kind, std::string &text) {
  kind = Kind::integer;
  if (r.peek() == '\'' || r.peek() == '"') {
    // Set before the string is read, because variable() chooses its message for a failure by the
    // kind.
    kind = Kind::string;
    if (!r.quoted(text))
      return false;
    while (!text.empty() && text.back() == ' ')
      text.pop_back();
    return true;
  }
  if (r.peek() == '(') {
    kind = Kind::complex;
    return r.complex(text);
  }
  text = r.token();
  // The order decides: "12" has the form of a real as well, and a word counts as a string only
  // after the other forms have failed.
  if (is_integer(text))
    kind = Kind::integer;
  else if (is_real(text))
    kind = Kind::real;
  else if (is_logical(text)) {
    kind = Kind::logical;
    text = logical_letter(text);
  } else if (!text.empty()) {
    // flang writes strings without delimiters: a word that is no other value
    kind = Kind::string;
  } else
    return false;
  return true;
}

bool variable(Reader &r, Variable &v, std::string &error) {
  v.name = r.name();
  if (v.name.empty()) {
    error = "a variable's name was expected";
    return false;
  }
  r.skip_blanks();
  if (!r.take('=')) {
    error = v.name + ": '=' was expected after the name";
    return false;
  }
  std::size_t total = 0;
  for (;;) {
    r.skip_separators();
    // The character that ends the list is not taken; parse() reads it next as the group's end or
    // the next name.
    if (r.at_end() || r.peek() == '/' || r.peek() == '&' || r.peek() == '$' || r.variable_ahead())
      break;
    const long count = r.repeat();
    Kind kind;
    std::string text;
    if (!value(r, kind, text)) {
      error = v.name + (kind == Kind::string ? ": a string without its closing quote"
                                             : ": '" + text + "' is no value");
      return false;
    }
    if (v.values.empty()) {
      // The first value sets the kind; later ones must match it, apart from the mixing of integers
      // and reals below.
      v.kind = kind;
    } else if (kind != v.kind) {
      if (kind == Kind::integer && v.kind == Kind::real) {
        // an integer among reals stays as written; READ takes it as a real
      } else if (kind == Kind::real && v.kind == Kind::integer) {
        // In "1, 2.5" the real makes the whole variable real; the text "1" already stored is left
        // alone.
        v.kind = Kind::real;
      } else {
        error = v.name + ": " + kind_name(kind) + " among values of " + kind_name(v.kind);
        return false;
      }
    }
    // Tested before anything is inserted, so a huge repeat count takes no memory: 60000*0 followed
    // by 60000*1 stops at a total of 120000.
    total += static_cast<std::size_t>(count);
    if (count < 1 || total > most_values) {
      error = v.name + ": too many values";
      return false;
    }
    v.values.insert(v.values.end(), static_cast<std::size_t>(count), text);
  }
  if (v.values.empty()) {
    error = v.name + ": no value";
    return false;
  }
  return true;
}

// Doubles the quotes inside, the reverse of Reader::quoted(): O'Brien becomes 'O''Brien'.
std::string quote(const std::string &s) {
  std::string out = "'";
  for (char c : s) {
    out += c;
    if (c == '\'')
      out += c;
  }
  return out + "'";
}

// Logicals are reduced to their letter again, since a value may have been edited after parse()
// stored it.
std::string written(const Variable &v, const std::string &value) {
  switch (v.kind) {
  case Kind::string:
    return quote(value);
  case Kind::logical:
    return logical_letter(value);
  default:
    return value;
  }
}

} // namespace

std::string logical_letter(const std::string &text) {
  std::string u = upper(text);
  if (!u.empty() && u[0] == '.')
    u.erase(0, 1);
  return !u.empty() && u[0] == 'T' ? "T" : "F";
}

bool parse(const std::string &text, Group &group, std::string &error) {
  // Starts from an empty group; after a failure it may hold the variables read so far.
  group = Group{};
  Reader r(text);
  r.skip_blanks();
  if (!r.take('&') && !r.take('$')) {
    error = "the group does not begin with '&' and its name";
    return false;
  }
  group.name = r.name();
  if (group.name.empty()) {
    error = "the group has no name after '&'";
    return false;
  }
  // libf2c writes the name alone in the first record: the first non-blank
  // after it starts the second record, one blank in. (gfortran's one record
  // has two blanks after the name, flang's one.)
  const std::size_t after_name = text.find_first_of("&$") + 1 + group.name.size();
  std::size_t next = after_name;
  while (next < text.size() && blank(text[next]))
    ++next;
  // With "&G" in records of 80, N stands at index 81, so record is 80, and a text of 240
  // characters is a multiple of it. In "&G  N=1" record is 3, below after_name + 2 = 4, so the
  // text is one record.
  const std::size_t record = next - 1;
  if (next < text.size() && record >= after_name + 2 && text.size() % record == 0)
    group.record = record;
  for (;;) {
    r.skip_separators();
    if (r.at_end()) {
      error = "the group has no end ('/' or &END)";
      return false;
    }
    if (r.group_end())
      return true;
    Variable v;
    if (!variable(r, v, error))
      return false;
    group.variables.push_back(std::move(v));
  }
}

bool write(const Group &group, std::size_t size, std::string &out, std::string &error) {
  // The records, each begun with a blank; one record when none is set.
  const std::size_t width = group.record;
  std::vector<std::string> records{"&" + group.name};
  // With a width set, each variable begins a record, and its later values fill the record while
  // they fit. At width 20, a record of 15 characters takes a piece of 4 after its blank (15 + 1 +
  // 4 = 20); a piece of 5 goes to a new one.
  auto add = [&](const std::string &piece, bool new_record) {
    if (width != 0 && (new_record || records.back().size() + 1 + piece.size() > width)) {
      if (1 + piece.size() > width) {
        error = "'" + piece + "' is longer than a record of " + std::to_string(width);
        return false;
      }
      records.push_back(" " + piece);
    } else {
      records.back() += " " + piece;
    }
    return true;
  };
  for (const Variable &v : group.variables) {
    for (std::size_t k = 0; k < v.values.size(); ++k) {
      std::string piece = written(v, v.values[k]) + ",";
      if (k == 0)
        piece = v.name + "=" + piece;
      if (!add(piece, k == 0))
        return false;
    }
  }
  if (!add("/", false))
    return false;
  out.clear();
  for (const std::string &rec : records)
    out += width ? rec + std::string(width - rec.size(), ' ') : rec;
  if (size == 0)
    return true;
  // The padding of the records counts: three records of 80 need 240 characters even when the last
  // holds only "/".
  if (out.size() > size) {
    error = "the group needs " + std::to_string(out.size()) + " characters; the text holds " +
            std::to_string(size);
    return false;
  }
  out.resize(size, ' ');
  return true;
}

} // namespace namelist
} // namespace appwrap
