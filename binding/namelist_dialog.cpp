// ASK_NAMELIST: a namelist group's variables as the fields of the toolkit's
// form dialog, and the edited group written back.
#include "application.h"
#include "appwrap.h"
#include "namelist.h"
#include "report.h"
#include "text.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace appwrap {
namespace {

int field_kind(namelist::Kind kind) {
  switch (kind) {
  case namelist::Kind::integer:
    return APP_FIELD_INTEGER;
  case namelist::Kind::real:
    return APP_FIELD_REAL;
  case namelist::Kind::complex:
    return APP_FIELD_COMPLEX;
  case namelist::Kind::logical:
    return APP_FIELD_LOGICAL;
  default:
    return APP_FIELD_TEXT;
  }
}

// One field a variable (a comma list for an array), but one field an
// element for an array of strings, whose values may hold commas.
struct Field {
  std::size_t variable, element; // element: the first value the field holds
  bool whole;                    // the field holds all the variable's values
  std::string label, value;
};

std::vector<Field> fields_of(const namelist::Group &g) {
  std::vector<Field> out;
  for (std::size_t v = 0; v < g.variables.size(); ++v) {
    const namelist::Variable &var = g.variables[v];
    if (var.kind == namelist::Kind::string && var.values.size() > 1) {
      for (std::size_t k = 0; k < var.values.size(); ++k)
        out.push_back({v, k, false, var.name + "(" + std::to_string(k + 1) + ")", var.values[k]});
      continue;
    }
    std::string list;
    for (std::size_t k = 0; k < var.values.size(); ++k)
      list += (k ? ", " : "") + var.values[k];
    out.push_back({v, 0, true, var.name, list});
  }
  return out;
}

// The edited group, or null when cancelled (or when it no longer fits).
char *edited_group(const char *title, const char *text, ftnlen title_len, std::size_t text_len,
                   std::size_t size) {
  const Entry entry = entries::ask_namelist;
  need_running_app(entry);
  namelist::Group group;
  std::string error;
  if (!namelist::parse(std::string(text, text_len), group, error))
    report_and_exit(entry, "the text holds no namelist group: %s", error.c_str());
  std::vector<Field> fields = fields_of(group);
  std::vector<AppField> form;
  for (const Field &f : fields) {
    const namelist::Variable &var = group.variables[f.variable];
    form.push_back({f.label.c_str(), field_kind(var.kind),
                    f.whole ? static_cast<int>(var.values.size()) : 1, f.value.c_str()});
  }
  char *t = _stringF2C(title, title_len);
  char *answers = app_ask_form(gapp, t, form.data(), static_cast<int>(form.size()));
  std::free(t);
  if (answers == nullptr)
    return nullptr;
  // Each answer: its values separated by tabs; a shorter list leaves the
  // variable's later values as they were, as READ does.
  const char *a = answers;
  for (const Field &f : fields) {
    std::vector<std::string> &values = group.variables[f.variable].values;
    std::size_t k = f.element;
    for (const char *p = a;; ++k) {
      const char *end = std::strchr(p, '\t');
      if (end == nullptr)
        end = p + std::strlen(p);
      if (k < values.size())
        values[k] = std::string(p, end);
      if (*end == '\0')
        break;
      p = end + 1;
    }
    a += std::strlen(a) + 1;
  }
  std::free(answers);
  std::string out;
  if (!namelist::write(group, size, out, error)) {
    report(entry, "%s; the text is left as it was", error.c_str());
    return nullptr;
  }
  char *block = static_cast<char *>(std::malloc(out.size() + 1));
  if (block == nullptr)
    out_of_memory("ask_namelist");
  std::memcpy(block, out.c_str(), out.size() + 1);
  return block;
}

} // namespace
} // namespace appwrap

using namespace appwrap;

appwrap_logical FORTRAN_ENTRY(ask_namelist)(const char *title, char *text, ftnlen title_len,
                                            ftnlen text_len) {
  const std::size_t size = text_len > 0 ? static_cast<std::size_t>(text_len) : 0;
  char *group = edited_group(title, text, title_len, size, size);
  if (group == nullptr)
    return -1;
  std::memcpy(text, group, size);
  std::free(group);
  return 0;
}

char *appwrap_ask_namelist(const char *title, const char *text, gfc_charlen title_len,
                           gfc_charlen text_len) {
  const Entry entry = entries::ask_namelist;
  return edited_group(title, text, narrow_length(entry, title_len),
                      static_cast<std::size_t>(narrow_length(entry, text_len)), 0);
}
