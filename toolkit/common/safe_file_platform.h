// What each system gives write_whole_file (safe_file_posix.cpp,
// safe_file_win32.cpp): a temporary file checked against the target and the
// step that puts it in the target's place.
#ifndef APPTK_SAFE_FILE_PLATFORM_H
#define APPTK_SAFE_FILE_PLATFORM_H

#include <cstdio>
#include <string>

namespace apptk {

struct PendingFile {
  int fd = -1;           // the temporary file, open for writing
  std::string target;    // the name it replaces, symbolic links followed
  std::string temp;      // its own name while it has one, else ""
  bool replaces = false; // a file stands at target
};

// Refuses a target that cannot be saved over (one line in why), else opens
// the temporary file for it, carrying the old file's mode and owner.
bool open_pending(const std::string &path, PendingFile &file, std::string &why);

// Makes the written content durable.
bool sync_pending(PendingFile &file);

// Gives the complete file the target's name and closes out, the stream over
// the descriptor, at the moment the system needs.
bool commit_pending(const std::string &path, PendingFile &file, std::FILE *out, std::string &why);

// Closes the descriptor if still open and removes what a failed save made.
void discard_pending(PendingFile &file);

} // namespace apptk

#endif
