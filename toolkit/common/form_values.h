// The values of a form dialog's fields: checked for their kind and split
// into their elements, the same on every platform.
#ifndef APPTK_FORM_VALUES_H
#define APPTK_FORM_VALUES_H

#include "app.h"

#include <string>
#include <vector>

namespace apptk {

// The field's values, trimmed and with r*v repeats expanded; false when a
// value is not of the field's kind or there are none or more than count.
bool form_values(const AppField &field, const std::string &text, std::vector<std::string> &out);

// Whether a check box starts on: a valid logical that is true (T, .TRUE.).
bool form_check_on(const AppField &field);

// The answers of the form dialog in app_ask_form's block; null when a
// value is not of its field's kind.
char *form_answer(const AppField *fields, const std::vector<std::string> &texts);

} // namespace apptk

#endif
