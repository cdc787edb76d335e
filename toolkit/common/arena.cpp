// The low-address arena: every record a handle names lives here, so that
// its address fits a positive signed 32-bit integer.
#include "arena.h"
#include "report.h"

#include <cstdint>
#include <cstring>

namespace apptk {
namespace {

constexpr std::size_t ARENA_SIZE = std::size_t(64) << 20; // reserved, not committed

char *arena_base = nullptr;
std::size_t arena_used = 0;
bool arena_failed = false;

// Below 2^31, clear of the usual executables (0x400000) and of valgrind's
// own code near 0x58000000.
constexpr uintptr_t HINTS[] = {0x10000000, 0x20000000, 0x30000000, 0x40000000,
                               0x68000000, 0x08000000, 0x70000000, 0x02000000};

bool reserve() {
  for (uintptr_t hint : HINTS)
    if ((arena_base = static_cast<char *>(reserve_at(hint, ARENA_SIZE))))
      return true;
  report(nullptr, "no free address range below 2^31 for the toolkit's records "
                  "(handles must fit a 32-bit integer)");
  return false;
}

} // namespace

void *arena_alloc(std::size_t size) {
  if (!arena_base) {
    if (arena_failed)
      return nullptr;
    if (!reserve()) {
      arena_failed = true;
      return nullptr;
    }
  }
  size = (size + 15) & ~std::size_t(15);
  if (arena_used + size > ARENA_SIZE) {
    report(nullptr, "the record arena (%zu bytes) is full", ARENA_SIZE);
    return nullptr;
  }
  void *p = arena_base + arena_used;
  arena_used += size;
  std::memset(p, 0, size);
  return p;
}

void arena_release(void *record, std::size_t size) {
  if (record)
    std::memset(record, 0, size);
}

bool in_arena(const void *p, std::size_t size) {
  const uintptr_t a = reinterpret_cast<uintptr_t>(p),
                  base = reinterpret_cast<uintptr_t>(arena_base);
  return arena_base && a >= base && (a - base) % 16 == 0 && size <= arena_used &&
         a - base <= arena_used - size;
}

} // namespace apptk
