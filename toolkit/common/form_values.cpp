/*
 * Checks what was typed into a form's fields and packs the accepted values into one block.
 * form_values does the work for both other entry points: it cuts a list field into elements,
 * expands repeats and tests each value with the small parsers above it. Those share an index that
 * each moves past what it accepted, and a value passes only if the index ends at the end of the
 * string.
 */
#include "form_values.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace apptk {
namespace {

// More elements than this in one list is a typing accident.
constexpr long most_values = 100000;

std::string trimmed(const std::string &s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
    ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
    --e;
  return s.substr(b, e - b);
}

bool digits(const std::string &s, std::size_t &i) {
  std::size_t start = i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
    ++i;
  return i > start;
}

// The sign is optional, so this succeeds either way and can stand in a chain of && tests.
bool sign(const std::string &s, std::size_t &i) {
  if (i < s.size() && (s[i] == '+' || s[i] == '-'))
    ++i;
  return true;
}

bool integer(const std::string &s) {
  std::size_t i = 0;
  return sign(s, i) && digits(s, i) && i == s.size();
}

// A real as Fortran reads it: 1, 1., .5, 1.5e3, 1.5d-3.
bool real(const std::string &s) {
  // For 1.5d-3 the index goes to 1 after the whole part, 3 after the fraction, 5 after the
  // exponent's sign and 6 at the end. A lone point has digits on neither side and is refused.
  std::size_t i = 0;
  sign(s, i);
  bool whole = digits(s, i), fraction = false;
  if (i < s.size() && s[i] == '.') {
    ++i;
    fraction = digits(s, i);
  }
  if (!whole && !fraction)
    return false;
  if (i < s.size() && std::strchr("eEdD", s[i]) != nullptr) {
    ++i;
    sign(s, i);
    if (!digits(s, i))
      return false;
  }
  return i == s.size();
}

// The shortest form is (1,2), five characters. The split is at the first comma, so a second one
// lands in the imaginary part and fails there.
bool complex(const std::string &s) {
  if (s.size() < 5 || s.front() != '(' || s.back() != ')')
    return false;
  std::size_t comma = s.find(',');
  return comma != std::string::npos && real(trimmed(s.substr(1, comma - 1))) &&
         real(trimmed(s.substr(comma + 1, s.size() - comma - 2)));
}

bool logical(const std::string &s) {
  std::string u;
  for (char c : s)
    u += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u == "T" || u == "F" || u == ".TRUE." || u == ".FALSE." || u == ".T." || u == ".F.";
}

bool of_kind(int kind, const std::string &s) {
  switch (kind) {
  case APP_FIELD_INTEGER:
    return integer(s);
  case APP_FIELD_REAL:
    return real(s);
  case APP_FIELD_COMPLEX:
    return complex(s);
  case APP_FIELD_LOGICAL:
    return logical(s);
  default:
    return true;
  }
}

// The comma list's elements; commas inside (re, im) belong to the value.
std::vector<std::string> elements(const std::string &text) {
  std::vector<std::string> out;
  std::string cur;
  // Only commas at depth 0 separate: '(1,2),(3,4)' gives two elements. An empty text gives one
  // empty element, not none.
  int depth = 0;
  for (char c : text) {
    if (c == '(')
      ++depth;
    else if (c == ')')
      --depth;
    if (c == ',' && depth == 0) {
      out.push_back(trimmed(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(trimmed(cur));
  return out;
}

} // namespace

bool form_values(const AppField &field, const std::string &text, std::vector<std::string> &out) {
  out.clear();
  if (field.count <= 1) {
    // A single text value keeps its blanks as typed; other kinds are trimmed before the check.
    std::string v = field.kind == APP_FIELD_TEXT ? text : trimmed(text);
    if (!of_kind(field.kind, v))
      return false;
    out.push_back(v);
    return true;
  }
  for (const std::string &e : elements(text)) {
    std::string v = e;
    long repeat = 1;
    std::size_t star = e.find('*');
    // With count 4, '1, 2*5, 7' becomes 1, 5, 5, 7. Without an unsigned integer before the star,
    // the element is tested whole.
    if (star != std::string::npos && integer(e.substr(0, star)) && e[0] != '-' && e[0] != '+') {
      repeat = std::strtol(e.c_str(), nullptr, 10);
      v = trimmed(e.substr(star + 1));
    }
    // strtol returns LONG_MAX for a number too large, so that is refused here too, before anything
    // is inserted.
    if (repeat < 1 || repeat > most_values || !of_kind(field.kind, v))
      return false;
    if (out.size() + static_cast<std::size_t>(repeat) > static_cast<std::size_t>(field.count))
      return false;
    out.insert(out.end(), static_cast<std::size_t>(repeat), v);
  }
  return true;
}

bool form_check_on(const AppField &field) {
  std::vector<std::string> v;
  if (!form_values(field, field.value ? field.value : "", v))
    return false;
  // Skips the leading point of .TRUE. or .T. to reach the deciding letter.
  const char c = v[0][0] == '.' ? v[0][1] : v[0][0];
  return c == 'T' || c == 't';
}

char *form_answer(const AppField *fields, const std::vector<std::string> &texts) {
  std::string block;
  std::vector<std::string> values;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!form_values(fields[i], texts[i], values))
      return nullptr;
    // Tabs part the values of a field and a NUL ends each field; the byte copied beyond
    // block.size() is the string's own terminator, a further NUL that ends the block.
    for (std::size_t k = 0; k < values.size(); ++k)
      block += (k ? "\t" : "") + values[k];
    block += '\0';
  }
  // Allocated with malloc, so it must be released with free; null also means that this allocation
  // failed.
  char *out = static_cast<char *>(std::malloc(block.size() + 1));
  if (out)
    std::memcpy(out, block.data(), block.size() + 1);
  return out;
}

} // namespace apptk
