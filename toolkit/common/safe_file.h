// Writing a file whole or not at all: the content goes to a temporary file
// beside the target, which is renamed over the target only once complete.
// A failure leaves no partial file and never touches an existing one.
#ifndef APPTK_SAFE_FILE_H
#define APPTK_SAFE_FILE_H

#include <cstdio>
#include <functional>
#include <string>

namespace apptk {

// write fills the open stream, returning false (with a reason) on failure.
// Returns false with one line in why ("cannot create PATH: reason").
bool write_whole_file(const std::string &path,
                      const std::function<bool(std::FILE *, std::string &)> &write,
                      std::string &why);

} // namespace apptk

#endif
