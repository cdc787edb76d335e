/*
 * Writes a file by filling a pending one and committing it only after the caller's write, the
 * flush and the sync have all succeeded. On failure the pending file is discarded and why gets the
 * reason. The device-name check stands apart: write_whole_file does not call it.
 */
#include "safe_file.h"

#include "safe_file_platform.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace apptk {

// Returns the upper-case device name, or an empty string: "out/aux.svg" gives "AUX", while
// "com10.txt" gives none, as its stem has five characters.
std::string reserved_device_name(const std::string &path) {
  const std::size_t slash = path.find_last_of("/\\:");
  std::string stem = path.substr(slash == std::string::npos ? 0 : slash + 1);
  // The system drops an extension and trailing blanks: "aux.svg", "NUL .png".
  stem = stem.substr(0, stem.find('.'));
  while (!stem.empty() && stem.back() == ' ')
    stem.pop_back();
  std::transform(stem.begin(), stem.end(), stem.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL")
    return stem;
  if (stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) &&
      stem[3] >= '1' && stem[3] <= '9')
    return stem;
  return "";
}

bool write_whole_file(const std::string &path,
                      const std::function<bool(std::FILE *, std::string &)> &write,
                      std::string &why) {
  if (path.empty()) {
    why = "no file name given";
    return false;
  }
  PendingFile file;
  if (!open_pending(path, file, why))
    return false;
  std::FILE *out = fdopen(file.fd, "wb");
  if (!out) {
    why = "cannot write " + path + ": " + std::strerror(errno);
    discard_pending(file);
    return false;
  }
  std::string reason;
  bool ok = write(out, reason);
  // The flush must come before the sync, which cannot reach bytes still in the stdio buffer.
  if (ok && (std::fflush(out) != 0 || !sync_pending(file))) {
    reason = std::strerror(errno);
    ok = false;
  }
  if (ok)
    ok = commit_pending(path, file, out, why);
  else {
    why = "cannot write " + path + ": " + reason;
    std::fclose(out);
  }
  // The stream took over the descriptor at fdopen, so discard_pending must not be handed it again.
  file.fd = -1;
  if (!ok)
    discard_pending(file);
  return ok;
}

} // namespace apptk
