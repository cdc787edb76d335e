// gfortran's default link names (name_, hidden lengths as size_t): one thin
// wrapper per entry point, generated from the list in appwrap.h. Each checks
// that its lengths fit the implementation's 32-bit ones and calls name__.
// Plain functions, so the same source serves ELF and PE-COFF alike.
#include "appwrap.h"
#include "conventions.h"
#include "report.h"

#include <limits>
#include <type_traits>

namespace appwrap {

ftnlen narrow_length(Entry entry, gfc_charlen length) {
  constexpr ftnlen longest = std::numeric_limits<ftnlen>::max();
  if (length > static_cast<gfc_charlen>(longest))
    report_and_exit(entry, "a text of %llu characters is longer than the binding takes (%d)",
                    static_cast<unsigned long long>(length), static_cast<int>(longest));
  return static_cast<ftnlen>(length);
}

namespace {

// One argument on its way from a gfortran name to the implementation: a
// hidden length is checked and narrowed, anything else passes unchanged.
template <typename Param, typename Arg> Param pass(Entry entry, Arg arg) {
  if constexpr (std::is_same_v<Arg, gfc_charlen>) {
    static_assert(std::is_same_v<Param, ftnlen>, "a size_t length meets a 32-bit length");
    return narrow_length(entry, arg);
  } else {
    return arg;
  }
}

template <typename Result, typename... Params> struct Forward {
  Result (*implementation)(Params...);
  Entry entry;
  template <typename... Args> Result operator()(Args... args) const {
    static_assert(sizeof...(Args) == sizeof...(Params), "the two names differ in arguments");
    return implementation(pass<Params>(entry, args)...);
  }
};

template <typename Result, typename... Params>
Forward<Result, Params...> forward(Result (*implementation)(Params...), Entry entry) {
  return {implementation, entry};
}

} // namespace
} // namespace appwrap

extern "C" {
#define APPWRAP_DEFINE_GFORTRAN(result, name, params, args)                                        \
  result APPWRAP_GFORTRAN_ENTRY(name) params {                                                     \
    return appwrap::forward(&APPWRAP_ENTRY(name), appwrap::entries::name) args;                    \
  }
APPWRAP_ENTRY_POINTS(APPWRAP_DEFINE_GFORTRAN, appwrap::gfc_charlen)
}
