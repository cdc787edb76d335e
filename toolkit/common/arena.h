// The low-address arena that holds every record a handle names.
#ifndef APPTK_ARENA_H
#define APPTK_ARENA_H

#include <cstddef>
#include <cstdint>

namespace apptk {

// Zeroed, 16-byte aligned records at addresses in (1, 2^31).
// Returns null (after one line on stderr) when no low region can be had.
void *arena_alloc(std::size_t size);
// Zeroes a record and keeps its space for the next record of its size; a
// stale handle to it reads as no live record until then.
void arena_release(void *record, std::size_t size);
// True when [p, p + size) lies in the arena's used part at a record's
// alignment: only then may p be read as a record.
bool in_arena(const void *p, std::size_t size);
// reserve_*.cpp, one per platform: size bytes of zeroed, writable memory
// exactly at address at, or null when that range is not free.
void *reserve_at(std::uintptr_t at, std::size_t size);

} // namespace apptk

#endif
