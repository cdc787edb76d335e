// Shared by the headless backend's own files: every row it gives, and the
// helpers behind its widgetless records.
#ifndef APPTK_HEADLESS_INTERNAL_H
#define APPTK_HEADLESS_INTERNAL_H

#include "backend.h"
#include "fonts.h"
#include "records.h"
#include "widgetless.h"

#include <string>
#include <vector>

namespace apptk::headless {

// Hangs a new Widgetless from record c of window (a window, row, column,
// tab set or page), then lays the window out again; null when memory is short.
Widgetless *add_to_window(Control *window, Control *c);

// dialogs.cpp: text (null: "") on one line, each line break written as \n.
std::string one_line(const char *text);

// Every row of the backend table.
APPTK_DECLARE_BACKEND_OPERATIONS()

} // namespace apptk::headless

#endif
