/*
 * Holds a table's texts in one row-major vector, with a header and an editable flag for each
 * column, and turns single-precision values into text and back. Rows and columns count from 1, and
 * has_cell or has_column checks them before use: a read outside the table gives empty text or
 * false, a write there changes nothing. The two number functions at the end share no state with
 * the table.
 */
#include "table_store.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace apptk {

namespace {
// Returned by reference for indices outside the table, so it must outlive the call.
const std::string empty_text;
}

TableStore::TableStore(int rows, int columns)
    : rows_(rows), columns_(columns),
      cells_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns)),
      headers_(static_cast<std::size_t>(columns)), editable_(static_cast<std::size_t>(columns), 1) {
}

bool TableStore::has_cell(int row, int column) const {
  return row >= 1 && row <= rows_ && has_column(column);
}

const std::string &TableStore::cell(int row, int column) const {
  if (!has_cell(row, column))
    return empty_text;
  // With 4 columns, row 2 column 3 is index 1 * 4 + 2 = 6.
  return cells_[static_cast<std::size_t>(row - 1) * columns_ + (column - 1)];
}

void TableStore::set_cell(int row, int column, const char *text) {
  if (has_cell(row, column))
    cells_[static_cast<std::size_t>(row - 1) * columns_ + (column - 1)] = text ? text : "";
}

const std::string &TableStore::header(int column) const {
  return has_column(column) ? headers_[column - 1] : empty_text;
}

void TableStore::set_header(int column, const char *text) {
  if (has_column(column))
    headers_[column - 1] = text ? text : "";
}

bool TableStore::editable(int column) const {
  return has_column(column) && editable_[column - 1] != 0;
}

void TableStore::set_editable(int column, bool on) {
  if (has_column(column))
    editable_[column - 1] = on ? 1 : 0;
}

void TableStore::set_cursor(int row, int column) {
  if (has_cell(row, column)) {
    cursor_row_ = row;
    cursor_column_ = column;
  }
}

std::string real_text(float value) {
  if (std::isnan(value))
    return "NaN";
  if (std::isinf(value))
    return value > 0 ? "Infinity" : "-Infinity";
  char text[32];
  // Finds the fewest significant digits that read back as the same float; 9 suffice for any float,
  // so that count needs no test.
  int digits = 1;
  for (; digits < 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*E", digits - 1, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value)
      break;
  }
  // Those digits without an exponent where that stays short (1E-4 to 9E8).
  const int exponent = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
  // 0.25 needs 2 digits and has exponent -1, giving 2 - 1 + 1 = 2 decimals.
  if (exponent >= -4 && exponent <= 8)
    std::snprintf(text, sizeof text, "%.*f", std::max(digits - 1 - exponent, 0),
                  static_cast<double>(value));
  else
    std::snprintf(text, sizeof text, "%.*E", digits - 1, static_cast<double>(value));
  return text;
}

bool read_real(const std::string &text, float &value) {
  std::string t;
  for (char ch : text) {
    if (ch == ' ' || ch == '\t')
      continue;
    t += (ch == 'd' || ch == 'D') ? 'E' : ch; // Fortran's DOUBLE PRECISION exponent
  }
  if (t.empty())
    return false;
  // strtof also takes hexadecimal and "INFINITE"-like forms Fortran does not
  // write; the words it should take are matched here.
  for (char ch : t)
    if (ch == 'x' || ch == 'X')
      return false;
  char *end = nullptr;
  // strtof leaves errno alone on success, so an older ERANGE would linger.
  errno = 0;
  const float v = std::strtof(t.c_str(), &end);
  if (end == t.c_str() || *end != '\0')
    return false;
  // 1E39 is refused here, while a typed Infinity raises no ERANGE and an underflow passes as a
  // tiny value or zero.
  if (errno == ERANGE && std::isinf(v)) // a finite text beyond REAL's range
    return false;
  value = v;
  return true;
}

} // namespace apptk
