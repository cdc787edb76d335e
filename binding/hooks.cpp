#include "application.h"
#include "report.h"

#include <cstdio>
#include <cstring>
#ifdef _WIN32
#include <windows.h>
#endif

namespace appwrap {
namespace {

// True when address lies in executable memory, so it can be a procedure's
// entry; integers live in data, read-only data or the stack. This catches the
// usual mistakes, not every one (read-only data may share an executable
// segment in some links). Where the memory map cannot be read the hook is trusted.
bool is_code_address(const void *address) {
#ifdef __linux__
  std::FILE *maps = std::fopen("/proc/self/maps", "r");
  if (maps == nullptr)
    return true;
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  bool code = false, found = false;
  char line[512];
  while (!found && std::fgets(line, sizeof line, maps) != nullptr) {
    unsigned long lo = 0, hi = 0;
    char perms[5] = {0};
    if (std::sscanf(line, "%lx-%lx %4s", &lo, &hi, perms) == 3 && lo <= at && at < hi) {
      found = true;
      code = perms[2] == 'x';
    }
    // A line longer than the buffer: skip the rest of it.
    while (std::strchr(line, '\n') == nullptr && std::fgets(line, sizeof line, maps) != nullptr) {
    }
  }
  std::fclose(maps);
  return code;
#elif defined(_WIN32)
  MEMORY_BASIC_INFORMATION info;
  if (VirtualQuery(address, &info, sizeof info) == 0)
    return true;
  const DWORD executable =
      PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
  return info.State == MEM_COMMIT && (info.Protect & executable) != 0;
#else
  (void)address;
  return true;
#endif
}

} // namespace

MenuAction get_hook(const void *hook, Entry entry) {
  fint word;
  std::memcpy(&word, hook, sizeof word); // a procedure's first code word, or the integer
  if (word == 0)
    return callback;
  if (word == -1)
    return nullptr;
  if (!is_code_address(hook)) {
    report_and_exit(entry,
                    "the hook holds the integer %d; give 0 (record the handle for wait_event), "
                    "-1 (no action) or an EXTERNAL procedure",
                    static_cast<int>(word));
  }
  return reinterpret_cast<MenuAction>(const_cast<void *>(hook));
}

} // namespace appwrap

using namespace appwrap;

fint FORTRAN_ENTRY(handle_of)(const void *object) {
  // A hook's dummy argument sits at the activated record itself; anything
  // else is an ordinary variable, whose address names nothing.
  if (app_kind_of(object) == APP_KIND_NONE)
    report_and_exit(entries::handle_of,
                    "the argument at %p is no toolkit record; give it the dummy argument of a "
                    "procedure hook",
                    object);
  return handle_of(object);
}
