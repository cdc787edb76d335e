// The file dialogs' filters, set by app_set_file_types and read by each
// backend's file dialogs.
#ifndef APPTK_FILE_TYPES_H
#define APPTK_FILE_TYPES_H

#include <string>
#include <vector>

namespace apptk {

struct FileType {
  std::string label;                 // as given: "Data (*.dat *.txt)"
  std::vector<std::string> patterns; // "*.dat", "*.txt"
};

// Reads "Label (p p)|Label (p)"; false and one line why when malformed.
bool parse_file_types(const std::string &text, std::vector<FileType> &types, std::string &why);

// The filters set last; empty for all files.
const std::vector<FileType> &file_types();

} // namespace apptk

#endif
