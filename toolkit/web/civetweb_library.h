// civetweb, loaded when the web backend starts its server and not before:
// a program that never asks for the web backend does not load it at all.
#ifndef APPTK_WEB_CIVETWEB_LIBRARY_H
#define APPTK_WEB_CIVETWEB_LIBRARY_H

#include <civetweb.h>

#include <string>

namespace apptk::web {

// The functions the server calls, each looked up by its own name.
#define APPTK_CIVETWEB_FUNCTIONS(X)                                                                \
  X(mg_init_library)                                                                               \
  X(mg_exit_library)                                                                               \
  X(mg_start)                                                                                      \
  X(mg_stop)                                                                                       \
  X(mg_set_websocket_handler)                                                                      \
  X(mg_get_server_ports)                                                                           \
  X(mg_get_context)                                                                                \
  X(mg_get_user_data)                                                                              \
  X(mg_get_request_info)                                                                           \
  X(mg_get_header)                                                                                 \
  X(mg_get_var)                                                                                    \
  X(mg_get_response_code_text)                                                                     \
  X(mg_write)                                                                                      \
  X(mg_printf)                                                                                     \
  X(mg_strcasecmp)                                                                                 \
  X(mg_websocket_write)                                                                            \
  X(mg_set_user_connection_data)                                                                   \
  X(mg_get_user_connection_data)

struct Civetweb {
#define APPTK_CIVETWEB_POINTER(name) decltype(&::name) name;
  APPTK_CIVETWEB_FUNCTIONS(APPTK_CIVETWEB_POINTER)
#undef APPTK_CIVETWEB_POINTER
};

// Loads libcivetweb.so.1 by its soname the first time (it stays loaded);
// null, with why, when it or one of its functions is missing.
const Civetweb *load_civetweb(std::string &why);

} // namespace apptk::web

#endif
