// The low-address arena: every record a handle names lives here, so that
// its address fits a positive signed 32-bit integer.
#include "arena.h"
#include "report.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <new>
#include <vector>

namespace apptk {
namespace {

constexpr std::size_t ARENA_SIZE = std::size_t(64) << 20; // reserved, not committed

char *arena_base = nullptr;
std::size_t arena_used = 0;
bool arena_failed = false;

// Released records by size, reused oldest first, so that a stale handle
// names no live record for as long as possible. A program that releases
// nothing gets the same addresses as one without reuse.
struct FreeList {
  std::size_t size;
  std::deque<char *> records;
};
std::vector<FreeList> free_lists;

std::deque<char *> &free_list(std::size_t size) {
  for (FreeList &f : free_lists)
    if (f.size == size)
      return f.records;
  free_lists.push_back(FreeList{size, {}});
  return free_lists.back().records;
}

std::size_t rounded(std::size_t size) {
  return (size + 15) & ~std::size_t(15);
}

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
  size = rounded(size);
  std::deque<char *> &reusable = free_list(size);
  char *p;
  if (!reusable.empty()) {
    p = reusable.front();
    reusable.pop_front();
  } else if (arena_used + size > ARENA_SIZE) {
    return nullptr; // full: the caller says so, naming what it was making
  } else {
    p = arena_base + arena_used;
    arena_used += size;
  }
  std::memset(p, 0, size);
  return p;
}

void arena_release(void *record, std::size_t size) {
  if (!record)
    return;
  size = rounded(size);
  std::memset(record, 0, size);
  // Kept for reuse only when the list has room: a record zeroed and not
  // listed is simply never handed out again.
  std::deque<char *> &reusable = free_list(size);
  try {
    reusable.push_back(static_cast<char *>(record));
  } catch (const std::bad_alloc &) {
  }
}

bool in_arena(const void *p, std::size_t size) {
  const uintptr_t a = reinterpret_cast<uintptr_t>(p),
                  base = reinterpret_cast<uintptr_t>(arena_base);
  return arena_base && a >= base && (a - base) % 16 == 0 && size <= arena_used &&
         a - base <= arena_used - size;
}

} // namespace apptk
