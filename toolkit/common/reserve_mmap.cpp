// The arena's address range on POSIX systems: an anonymous mapping,
// reserved without backing store until touched.
#include "arena.h"

#include <cstdint>
#include <initializer_list>
#include <sys/mman.h>

#ifndef MAP_FIXED_NOREPLACE
#define MAP_FIXED_NOREPLACE 0x100000
#endif

namespace apptk {

// MAP_FIXED_NOREPLACE lands exactly at the hint or fails. Kernels (and
// valgrind versions) that do not know the flag take it as a plain hint, so
// the address is checked either way; the second try omits the flag.
void *reserve_at(uintptr_t at, std::size_t size) {
  for (int flags : {MAP_FIXED_NOREPLACE, 0}) {
    void *p = mmap(reinterpret_cast<void *>(at), size, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | flags, -1, 0);
    if (p == MAP_FAILED)
      continue;
    if (reinterpret_cast<uintptr_t>(p) == at)
      return p;
    munmap(p, size);
  }
  return nullptr;
}

} // namespace apptk
