// dlopen of civetweb by its soname, every function looked up once.
#include "civetweb_library.h"

#include <dlfcn.h>
#include <mutex>

namespace apptk::web {

const Civetweb *load_civetweb(std::string &why) {
  static Civetweb functions;
  static const Civetweb *loaded = nullptr;
  static std::string failed;
  static std::once_flag once;
  // The lambda counts as run even when it returns early, so a failed load is final: later calls
  // give the same reason without trying again.
  std::call_once(once, [] {
    // RTLD_NOW makes an unresolved function fail here instead of at its first call.
    void *library = dlopen("libcivetweb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      failed = dlerror();
      return;
    }
#define APPTK_CIVETWEB_LOOK_UP(name)                                                               \
  functions.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));                     \
  if (!functions.name) {                                                                           \
    failed = "libcivetweb.so.1 has no " #name;                                                     \
    return;                                                                                        \
  }
    // A missing name leaves the lambda before loaded is set, so a partly filled table is never
    // handed out.
    APPTK_CIVETWEB_FUNCTIONS(APPTK_CIVETWEB_LOOK_UP)
#undef APPTK_CIVETWEB_LOOK_UP
    loaded = &functions;
  });
  if (!loaded)
    why = failed;
  return loaded;
}

} // namespace apptk::web
