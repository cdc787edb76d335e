#include "safe_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace apptk {

namespace {

#ifdef _WIN32
// A new file beside path, opened for writing, with its name in temp.
int open_temp(const std::string &path, std::string &temp) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = path + "." + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter);
    const int fd =
        _open(temp.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd >= 0 || errno != EEXIST)
      return fd;
  }
  return -1;
}

bool sync_file(int fd) {
  return _commit(fd) == 0;
}

// The temporary file over the target, replacing it in one step.
bool replace(const std::string &temp, const std::string &path, std::string &why) {
  if (MoveFileExA(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  char text[256] = "";
  const DWORD error = GetLastError();
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                 text, sizeof text, nullptr);
  std::string reason = text;
  while (!reason.empty() &&
         (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
    reason.pop_back();
  why = "cannot replace " + path + ": " +
        (reason.empty() ? "error " + std::to_string(error) : reason);
  return false;
}
#else
int open_temp(const std::string &path, std::string &temp) {
  temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd >= 0) {
    // mkstemp makes the file private; give it the mode a new file gets.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
  }
  return fd;
}

bool sync_file(int fd) {
  return fsync(fd) == 0;
}

bool replace(const std::string &temp, const std::string &path, std::string &why) {
  if (std::rename(temp.c_str(), path.c_str()) == 0)
    return true;
  why = "cannot replace " + path + ": " + std::strerror(errno);
  return false;
}
#endif

} // namespace

bool write_whole_file(const std::string &path,
                      const std::function<bool(std::FILE *, std::string &)> &write,
                      std::string &why) {
  if (path.empty()) {
    why = "no file name given";
    return false;
  }
  std::string temp;
  const int fd = open_temp(path, temp);
  if (fd < 0) {
    why = "cannot create " + path + ": " + std::strerror(errno);
    return false;
  }
  std::FILE *out = fdopen(fd, "wb");
  if (!out) {
    why = "cannot write " + path + ": " + std::strerror(errno);
    close(fd);
    std::remove(temp.c_str());
    return false;
  }
  std::string reason;
  bool ok = write(out, reason);
  if (ok && (std::fflush(out) != 0 || !sync_file(fd))) {
    reason = std::strerror(errno);
    ok = false;
  }
  if (std::fclose(out) != 0 && ok) {
    reason = std::strerror(errno);
    ok = false;
  }
  if (!ok) {
    why = "cannot write " + path + ": " + reason;
    std::remove(temp.c_str());
    return false;
  }
  if (!replace(temp, path, why)) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

} // namespace apptk
