/* Compiled with -m32: app.h asserts the records' byte offsets in 32-bit builds. */
#include "app.h"

#if UINTPTR_MAX != 0xffffffffu
#error "compile this check with -m32"
#endif

int record_layout_checked;
