// The low-address arena: every record a handle names lives here, so that
// its address fits a positive signed 32-bit integer.
#include "arena.h"
#include "report.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <sys/mman.h>

#ifndef MAP_FIXED_NOREPLACE
#define MAP_FIXED_NOREPLACE 0x100000
#endif

namespace apptk {
namespace {

constexpr std::size_t ARENA_SIZE = std::size_t(64) << 20; // reserved, not committed
constexpr uintptr_t LIMIT = 0x80000000u;

char *arena_base = nullptr;
std::size_t arena_used = 0;
bool arena_failed = false;

bool fits(const void *p, std::size_t size) {
  uintptr_t a = reinterpret_cast<uintptr_t>(p);
  return a > 1 && a + size <= LIMIT;
}

// MAP_FIXED_NOREPLACE lands exactly at the hint or fails. Kernels (and
// valgrind versions) that do not know the flag take it as a plain hint, so
// the address is checked either way; the second try omits the flag.
char *map_at(uintptr_t hint, int extra_flags) {
  void *p = mmap(reinterpret_cast<void *>(hint), ARENA_SIZE, PROT_READ | PROT_WRITE,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | extra_flags, -1, 0);
  if (p == MAP_FAILED)
    return nullptr;
  if (reinterpret_cast<uintptr_t>(p) != hint || !fits(p, ARENA_SIZE)) {
    munmap(p, ARENA_SIZE);
    return nullptr;
  }
  return static_cast<char *>(p);
}

bool reserve() {
  // Below 2^31, clear of the usual executable (0x400000) and of valgrind's
  // own code near 0x58000000.
  static const uintptr_t hints[] = {0x10000000, 0x20000000, 0x30000000, 0x40000000,
                                    0x68000000, 0x08000000, 0x70000000, 0x02000000};
  for (int flags : {MAP_FIXED_NOREPLACE, 0})
    for (uintptr_t hint : hints)
      if ((arena_base = map_at(hint, flags)))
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
