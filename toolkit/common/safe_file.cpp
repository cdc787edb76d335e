#include "safe_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace apptk {

bool write_whole_file(const std::string &path,
                      const std::function<bool(std::FILE *, std::string &)> &write,
                      std::string &why) {
  if (path.empty()) {
    why = "no file name given";
    return false;
  }
  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) {
    why = "cannot create " + path + ": " + std::strerror(errno);
    return false;
  }
  // mkstemp makes the file private; give it the mode a new file gets.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  std::FILE *out = fdopen(fd, "wb");
  if (!out) {
    why = "cannot write " + path + ": " + std::strerror(errno);
    close(fd);
    unlink(temp.c_str());
    return false;
  }
  std::string reason;
  bool ok = write(out, reason);
  if (ok && (std::fflush(out) != 0 || fsync(fd) != 0)) {
    reason = std::strerror(errno);
    ok = false;
  }
  if (std::fclose(out) != 0 && ok) {
    reason = std::strerror(errno);
    ok = false;
  }
  if (!ok) {
    why = "cannot write " + path + ": " + reason;
    unlink(temp.c_str());
    return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    why = "cannot replace " + path + ": " + std::strerror(errno);
    unlink(temp.c_str());
    return false;
  }
  return true;
}

} // namespace apptk
