// With every free address range below 2^31 taken, the toolkit cannot give
// handles that fit a 32-bit integer: app_new_app must say so and return NULL.
// Needs a display (the display is checked first).
#include "app.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

#ifndef MAP_FIXED_NOREPLACE
#define MAP_FIXED_NOREPLACE 0x100000
#endif

namespace {

// Takes every free MiB between 1 MiB and 2 GiB; what is already mapped stays.
void occupy_low_memory() {
  const uintptr_t step = uintptr_t(1) << 20;
  for (uintptr_t at = step; at < 0x80000000u; at += step)
#ifdef _WIN32
    VirtualAlloc(reinterpret_cast<void *>(at), step, MEM_RESERVE, PAGE_NOACCESS);
#else
    mmap(reinterpret_cast<void *>(at), step, PROT_NONE,
         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED_NOREPLACE, -1, 0);
#endif
}

// Runs f with standard error caught in a temporary file; returns what it wrote.
template <typename F> std::string stderr_of(F f) {
  std::fflush(stderr);
  FILE *caught = std::tmpfile();
  int saved = dup(2);
  dup2(fileno(caught), 2);
  f();
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::string text;
  std::rewind(caught);
  char buf[512];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, caught)) > 0)
    text.append(buf, n);
  std::fclose(caught);
  return text;
}

} // namespace

int main() {
  occupy_low_memory();
  App *app = reinterpret_cast<App *>(1);
  std::string said = stderr_of([&] { app = app_new_app(0, nullptr); });
  std::printf("app_new_app said: %s", said.c_str());
  if (app != nullptr) {
    std::printf("FAIL: app_new_app returned %p without low memory\n", static_cast<void *>(app));
    return 1;
  }
  if (said.find("no free address range below 2^31") == std::string::npos) {
    std::printf("FAIL: no clear message on standard error\n");
    return 1;
  }
  std::printf("passed: NULL and one clear line\n");
  return 0;
}
