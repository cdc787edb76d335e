// Watches the C heap of the test program: it is linked with
// -Wl,--wrap=malloc,--wrap=realloc,--wrap=free, so every block the binding
// (and the recording toolkit) takes or gives back passes through here.
#ifndef HEAP_WATCH_H
#define HEAP_WATCH_H

#include <cstddef>

namespace heap_watch {

// True while block is allocated and not yet freed.
bool live(const void *block);
// Size asked for a live block (0 when not live).
std::size_t size_of(const void *block);
// The next n allocations succeed, the one after fails (returns null); -1: none fails.
void fail_after(int n);

} // namespace heap_watch

#endif
