// The exported app_ operations that backends give: each calls the chosen
// backend's row (app_new_app, which chooses it, is in backend_choice.cpp).
#include "backend.h"

#define APPTK_EXPORTED_ROW(result, name, params, args)                                             \
  result app_##name params {                                                                       \
    return apptk::backend().name args;                                                             \
  }
#define APPTK_INTERNAL_ROW(result, name, params, args)

APPTK_BACKEND_OPERATIONS(APPTK_EXPORTED_ROW, APPTK_INTERNAL_ROW)
