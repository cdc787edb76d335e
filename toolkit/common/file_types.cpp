/*
 * Turns the program's filter text into labels and patterns and holds them for the file dialogs. A
 * new text is parsed into a local list that replaces the shared one only when every entry is well
 * formed, so a refused text leaves the earlier filters in force.
 */
#include "file_types.h"

#include "app.h"

#include <cstdio>

namespace apptk {
namespace {

std::vector<FileType> current;

std::string trimmed(const std::string &s) {
  std::size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

} // namespace

bool parse_file_types(const std::string &text, std::vector<FileType> &types, std::string &why) {
  types.clear();
  std::size_t start = 0;
  for (int n = 1;; ++n) {
    // For the last entry bar is npos, and bar - start still reaches past the end, so substr takes
    // the rest.
    std::size_t bar = text.find('|', start);
    const std::string entry = trimmed(text.substr(start, bar - start));
    const std::size_t open = entry.find('(');
    if (entry.empty() || open == std::string::npos || entry.back() != ')' ||
        entry.find('(', open + 1) != std::string::npos || open == 0) {
      why = "file type " + std::to_string(n) + " is '" + entry +
            "'; give a label and patterns in parentheses, as 'Data (*.dat *.txt)'";
      return false;
    }
    FileType type{entry, {}};
    // 'Data (*.dat;*.txt)' has 18 characters and open is 5, so the 11 from index 6 are taken:
    // '*.dat;*.txt'.
    std::string list = entry.substr(open + 1, entry.size() - open - 2);
    for (char &c : list)
      if (c == ';' || c == ',')
        c = ' ';
    std::size_t p = 0;
    while ((p = list.find_first_not_of(' ', p)) != std::string::npos) {
      std::size_t e = list.find(' ', p);
      type.patterns.push_back(list.substr(p, e - p));
      p = e;
    }
    if (type.patterns.empty()) {
      why = "file type " + std::to_string(n) + " ('" + entry + "') has no pattern";
      return false;
    }
    types.push_back(type);
    if (bar == std::string::npos)
      return true;
    // A text that ends in a bar yields one more entry, which is empty and refused.
    start = bar + 1;
  }
}

const std::vector<FileType> &file_types() {
  return current;
}

} // namespace apptk

using namespace apptk;

int app_set_file_types(App *app, const char *types, char *why, int why_size) {
  (void)app;
  std::vector<FileType> parsed;
  std::string reason;
  if (types == nullptr || *types == '\0') {
    current.clear();
    return 0;
  }
  if (!parse_file_types(types, parsed, reason)) {
    if (why && why_size > 0)
      std::snprintf(why, static_cast<std::size_t>(why_size), "%s", reason.c_str());
    return -1;
  }
  current = parsed;
  return 0;
}
