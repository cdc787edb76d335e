// The cells of a table, kept apart from any display: texts by row and
// column from 1, the headers, which columns the user may edit, and the
// cell last edited or selected. Each backend's grid draws from it.
#ifndef APPTK_TABLE_STORE_H
#define APPTK_TABLE_STORE_H

#include <string>
#include <vector>

namespace apptk {

class TableStore {
public:
  TableStore(int rows, int columns);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  bool has_cell(int row, int column) const;
  bool has_column(int column) const { return column >= 1 && column <= columns_; }

  // The cell's text ("" until set); the store's own, valid until the cell
  // changes. Out of range: "".
  const std::string &cell(int row, int column) const;
  void set_cell(int row, int column, const char *text);
  const std::string &header(int column) const;
  void set_header(int column, const char *text);

  // Columns are editable until set otherwise.
  bool editable(int column) const;
  void set_editable(int column, bool on);

  // The cell last edited or selected; 0, 0 before any.
  int cursor_row() const { return cursor_row_; }
  int cursor_column() const { return cursor_column_; }
  void set_cursor(int row, int column);

private:
  int rows_, columns_;
  std::vector<std::string> cells_; // row by row
  std::vector<std::string> headers_;
  std::vector<char> editable_;
  int cursor_row_ = 0, cursor_column_ = 0;
};

// A REAL's text in a table: the fewest significant digits (1 to 9) that
// read back as the same float, written without an exponent from 1E-4 to
// below 1E9 ("0.1", "100000", "3.1415927") and with an E exponent beyond
// ("1.5E+20", "-2.5E-08"); NaN and the infinities as "NaN", "Infinity",
// "-Infinity". Fortran's READ takes every one of them.
std::string real_text(float value);
// A cell's text as a REAL: a number as Fortran writes or reads it (blanks
// round it, a D or E exponent), NaN or Infinity; false for anything else,
// a blank cell included.
bool read_real(const std::string &text, float &value);

} // namespace apptk

#endif
