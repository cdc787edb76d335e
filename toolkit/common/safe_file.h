// Writing a file whole or not at all: the content goes to a temporary file
// beside the target (beside the file a symbolic link names), which takes the
// target's name only once complete and synced. A failure, or a kill at any
// moment, leaves the old file or the new one and nothing else; a target that
// is not a regular file, or that the user may not write, is refused as it is.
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

// The device a file name stands for on Windows whatever its folder and
// extension ("AUX" for "out/aux.svg", "COM1" for "com1"), or "" for a name
// that is a file.
std::string reserved_device_name(const std::string &path);

} // namespace apptk

#endif
