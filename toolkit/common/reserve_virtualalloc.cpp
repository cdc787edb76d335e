// The arena's address range on Windows: VirtualAlloc at the address asked
// for, which it gives exactly or not at all. Committed memory is only
// backed by pages once touched.
#include "records.h"

#include <cstdint>
#include <windows.h>

namespace apptk {

void *reserve_at(uintptr_t at, std::size_t size) {
  void *p =
      VirtualAlloc(reinterpret_cast<void *>(at), size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (p && reinterpret_cast<uintptr_t>(p) != at) {
    VirtualFree(p, 0, MEM_RELEASE);
    return nullptr;
  }
  return p;
}

} // namespace apptk
