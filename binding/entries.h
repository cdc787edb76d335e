// The entry points' names, from the one list in appwrap.h: every report
// names its entry point by one of these, never by a typed string.
#ifndef APPWRAP_ENTRIES_H
#define APPWRAP_ENTRIES_H

#include "appwrap.h"

namespace appwrap {

// An entry point's name as a report gives it. Only entries below makes one
// with a name; Entry{} is "no entry point" (a fault found outside any).
class Entry {
public:
  constexpr Entry() = default;
  constexpr const char *name() const { return name_; }

private:
  friend struct entries;
  constexpr explicit Entry(const char *name) : name_(name) {}
  const char *name_ = nullptr;
};

// entries::new_window, ...: one constant per line of APPWRAP_ENTRY_POINTS.
struct entries {
#define APPWRAP_ENTRY_CONSTANT(result, name, params, args) static constexpr Entry name{#name};
  APPWRAP_ENTRY_POINTS(APPWRAP_ENTRY_CONSTANT, int)
#undef APPWRAP_ENTRY_CONSTANT
};

} // namespace appwrap

#endif
