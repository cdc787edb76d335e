/*
 * Keeps a table of live C heap blocks and their sizes, and can make allocations fail on demand.
 * The wrapped malloc and realloc first ask may_allocate, then call the real function and record
 * the block, and free removes it again. The queries read the same table under the same lock.
 */
#include "heap_watch.h"

#include <cstdlib>
#include <mutex>
#include <unordered_map>

extern "C" {
void *__real_malloc(std::size_t size);
void *__real_realloc(void *block, std::size_t size);
void __real_free(void *block);
}

namespace {
// Filled through operator new, which libstdc++ serves without passing
// through the wrapped malloc, so the bookkeeping never recurses.
std::unordered_map<const void *, std::size_t> &blocks() {
  static auto *b = new std::unordered_map<const void *, std::size_t>;
  return *b;
}
std::mutex &lock() {
  static auto *m = new std::mutex;
  return *m;
}
int allowed = -1;

bool may_allocate() {
  if (allowed < 0)
    return true;
  // The count stays at 0, so after fail_after(1) one allocation succeeds and all later ones fail
  // until it is set again.
  if (allowed == 0)
    return false;
  --allowed;
  return true;
}
} // namespace

namespace heap_watch {
bool live(const void *block) {
  std::lock_guard<std::mutex> g(lock());
  return blocks().count(block) != 0;
}
std::size_t size_of(const void *block) {
  std::lock_guard<std::mutex> g(lock());
  auto it = blocks().find(block);
  return it == blocks().end() ? 0 : it->second;
}
void fail_after(int n) {
  allowed = n;
}
} // namespace heap_watch

extern "C" {
void *__wrap_malloc(std::size_t size) {
  if (!may_allocate())
    return nullptr;
  void *p = __real_malloc(size);
  std::lock_guard<std::mutex> g(lock());
  blocks()[p] = size;
  return p;
}

void *__wrap_realloc(void *block, std::size_t size) {
  if (!may_allocate())
    return nullptr;
  void *p = __real_realloc(block, size);
  std::lock_guard<std::mutex> g(lock());
  // Erase before insert: a block resized in place keeps its address, and the other order would
  // drop the new entry.
  blocks().erase(block);
  blocks()[p] = size;
  return p;
}

void __wrap_free(void *block) {
  {
    std::lock_guard<std::mutex> g(lock());
    blocks().erase(block);
  }
  __real_free(block);
}
}
