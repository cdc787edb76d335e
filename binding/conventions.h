// How Fortran code meets the binding: the INTEGER and hidden-length types,
// the link names, and handles.
#ifndef APPWRAP_CONVENTIONS_H
#define APPWRAP_CONVENTIONS_H

#include "entries.h"

#include <cstddef>
#include <cstdint>

namespace appwrap {

// Fortran INTEGER and LOGICAL (f2c's integer and logical).
using fint = std::int32_t;
// Hidden length of a CHARACTER argument: f2c's ftnlen, which the
// implementations take. gfortran passes a size_t: its own names take that and
// check it fits; under -ff2c it calls the f2c names, where on x86_64 the
// 32-bit parameter reads the size_t's low half (lengths below 2^31;
// on i386 both are 32 bits).
using ftnlen = std::int32_t;
using gfc_charlen = std::size_t;

// A gfortran length as the implementations take it; one above 2^31 - 1 is
// reported, naming the entry point, and ends the process with status 1.
ftnlen narrow_length(Entry entry, gfc_charlen length);

// A handle is a toolkit record's address as a signed 32-bit integer; the
// toolkit keeps its records below 2^31. The conversions go through uint32_t
// so a handle is never sign-extended into a pointer.
inline fint handle_of(const void *record) {
  return static_cast<fint>(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(record)));
}
template <typename T> T *record_of(fint handle) {
  return reinterpret_cast<T *>(static_cast<std::uintptr_t>(static_cast<std::uint32_t>(handle)));
}

} // namespace appwrap

// Link name of an entry point's implementation: the rule lives with the
// declarations. gfortran_names.cpp gives each its second name.
#include "appwrap.h"
#define FORTRAN_ENTRY(name) APPWRAP_ENTRY(name)

#endif
