// Prints appwrap.h's entry list as the compiler sees it, one line per entry
// point, for the table test:
//   name <TAB> result <TAB> argument <TAB> argument ...
// result: none, integer, logical or character; an argument is
// name:type:extent:intent, type integer, real, double, character, hook, any or
// length, extent 1, 4, n (an array of at least n) or grid (an array z(nx, ny)),
// intent in or inout.
// The types come from the declarations themselves; names, extents and the
// LOGICAL result from their spelling in the list.
#include "appwrap.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace {

template <typename T> const char *type_of() {
  if constexpr (std::is_same_v<T, const int32_t *> || std::is_same_v<T, int32_t *>)
    return "integer";
  else if constexpr (std::is_same_v<T, const float *> || std::is_same_v<T, float *>)
    return "real";
  else if constexpr (std::is_same_v<T, const double *> || std::is_same_v<T, double *>)
    return "double";
  else if constexpr (std::is_same_v<T, const char *> || std::is_same_v<T, char *>)
    return "character";
  else if constexpr (std::is_same_v<T, const void *>)
    return "any"; // a hook, told by its name
  else if constexpr (std::is_same_v<T, int32_t>)
    return "length";
  else
    static_assert(sizeof(T) == 0, "a parameter type the Fortran side has no word for");
}

template <typename T> const char *intent_of() {
  if constexpr (std::is_pointer_v<T>)
    return std::is_const_v<std::remove_pointer_t<T>> ? "in" : "inout";
  else
    return "in";
}

struct Parameter {
  std::string name, extent;
};

// "(const int32_t rect[4], const char *title, L title_len)": each one's last
// word, and its extent from a [..] after it.
std::vector<Parameter> spelled(const char *list) {
  std::vector<Parameter> out;
  std::string text(list);
  text = text.substr(1, text.size() - 2);
  if (text == "void")
    return out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos)
      end = text.size();
    std::string one = text.substr(start, end - start);
    std::string extent = "1";
    const size_t bracket = one.find('[');
    if (bracket != std::string::npos) {
      const std::string inside = one.substr(bracket + 1, one.find(']') - bracket - 1);
      extent = inside.empty() ? "n" : inside == "APPWRAP_GRID" ? "grid" : inside;
      one.erase(bracket);
    }
    while (!one.empty() && one.back() == ' ')
      one.pop_back();
    const size_t word = one.find_last_of(" *");
    out.push_back({one.substr(word + 1), extent});
    start = end + 1;
  }
  return out;
}

template <typename Result, typename... Params>
void describe(Result (*)(Params...), const char *name, const char *result, const char *params) {
  const std::vector<Parameter> names = spelled(params);
  const std::vector<std::string> types{type_of<Params>()...};
  const std::vector<std::string> intents{intent_of<Params>()...};
  if (names.size() != sizeof...(Params)) {
    std::fprintf(stderr, "%s: %zu names for %zu parameters\n", name, names.size(),
                 sizeof...(Params));
    std::exit(1);
  }
  std::string kind = std::is_void_v<Result>                        ? "none"
                     : std::strcmp(result, "appwrap_logical") == 0 ? "logical"
                                                                   : "integer";
  size_t first = 0;
  if (!names.empty() && names[0].name == "result") {
    kind = "character";
    first = 1;
  }
  std::printf("%s\t%s", name, kind.c_str());
  for (size_t i = first; i < names.size(); ++i) {
    // The result's own length is no argument a Fortran caller writes.
    if (first == 1 && names[i].name == "result_len")
      continue;
    const std::string type = types[i] == "any" && names[i].name == "hook" ? "hook" : types[i];
    std::printf("\t%s:%s:%s:%s", names[i].name.c_str(), type.c_str(), names[i].extent.c_str(),
                intents[i].c_str());
  }
  std::printf("\n");
}

} // namespace

int main() {
#define APPWRAP_DESCRIBE(result, name, params, args)                                               \
  describe(static_cast<decltype(&APPWRAP_ENTRY(name))>(nullptr), #name, #result, #params);
  APPWRAP_ENTRY_POINTS(APPWRAP_DESCRIBE, int32_t)
  return 0;
}
