// How Fortran 77 code compiled by f2c or gfortran -ff2c meets the binding:
// the INTEGER and hidden-length types, the link names, and handles.
#ifndef APPWRAP_CONVENTIONS_H
#define APPWRAP_CONVENTIONS_H

#include <cstdint>

namespace appwrap {

// Fortran INTEGER and LOGICAL (f2c's integer and logical).
using fint = std::int32_t;
// Hidden length of a CHARACTER argument: f2c's ftnlen. gfortran passes a
// size_t; on x86_64 a 32-bit parameter reads its low half, which serves for
// every length below 2^31 (on i386 both are 32 bits).
using ftnlen = std::int32_t;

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

// Link name of an entry point: the rule lives with the declarations.
#include "appwrap.h"
#define FORTRAN_ENTRY(name) APPWRAP_ENTRY(name)

#endif
