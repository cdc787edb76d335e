// Saving on Linux: the content goes to an unnamed file (O_TMPFILE) in the
// target's folder, which gets a short name of its own only once complete and
// synced and is renamed over the target at once. A child process in a
// session of its own does that link and rename, so a kill of the program (or
// of its process group) between the two cannot leave the short name behind.
#include "safe_file_platform.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace apptk {
namespace {

// The name a save writes: path with every symbolic link followed, a relative
// link read from the folder of the link.
bool follow_links(const std::string &path, std::string &target, std::string &why) {
  target = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
      return true;
    std::string to(PATH_MAX, '\0');
    const ssize_t n = readlink(target.c_str(), to.data(), to.size());
    if (n <= 0 || n == static_cast<ssize_t>(to.size())) {
      why = "cannot save to " + path + ": " + std::strerror(n < 0 ? errno : ENAMETOOLONG);
      return false;
    }
    to.resize(n);
    const std::size_t slash = target.rfind('/');
    target = to[0] == '/' || slash == std::string::npos ? to : target.substr(0, slash + 1) + to;
  }
  why = "cannot save to " + path + ": " + std::strerror(ELOOP);
  return false;
}

const char *what_is(mode_t mode) {
  if (S_ISDIR(mode))
    return "it is a folder";
  if (S_ISFIFO(mode))
    return "it is a FIFO, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode))
    return "it is a device, not a regular file";
  if (S_ISSOCK(mode))
    return "it is a socket, not a regular file";
  return "it is not a regular file";
}

// The target's folder as a prefix of names: "" or ending in '/'.
std::string folder_prefix(const std::string &target) {
  const std::size_t slash = target.rfind('/');
  return slash == std::string::npos ? "" : target.substr(0, slash + 1);
}

// What the link and rename need, prepared before the child starts: under
// vfork the child shares this memory and must not allocate.
struct Commit {
  int fd;
  bool unnamed;
  char proc[32];
  char *temp; // ends in six characters the child varies until a name is free
  const char *target;
  unsigned seed;
  int error; // 0 or an errno value once done
};

void next_temp_name(Commit &c) {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  char *end = c.temp + std::strlen(c.temp) - 6;
  for (int i = 0; i < 6; ++i) {
    c.seed = c.seed * 1103515245u + 12345u;
    end[i] = letters[(c.seed >> 16) % 36];
  }
}

void link_and_rename(Commit &c) {
  c.error = 0;
  if (c.unnamed)
    for (int attempt = 0;; ++attempt) {
      next_temp_name(c);
      // AT_EMPTY_PATH needs CAP_DAC_READ_SEARCH; /proc/self/fd serves everyone else.
      if (linkat(c.fd, "", AT_FDCWD, c.temp, AT_EMPTY_PATH) == 0 ||
          linkat(AT_FDCWD, c.proc, AT_FDCWD, c.temp, AT_SYMLINK_FOLLOW) == 0)
        break;
      if (errno != EEXIST || attempt == 99) {
        c.error = errno;
        return;
      }
    }
  if (rename(c.temp, c.target) != 0) {
    c.error = errno;
    if (c.unnamed)
      unlink(c.temp);
  }
}

} // namespace

bool open_pending(const std::string &path, PendingFile &file, std::string &why) {
  if (!follow_links(path, file.target, why))
    return false;
  struct stat old;
  file.replaces = stat(file.target.c_str(), &old) == 0;
  if (file.replaces) {
    if (!S_ISREG(old.st_mode)) {
      why = "cannot save over " + path + ": " + what_is(old.st_mode);
      return false;
    }
    if (faccessat(AT_FDCWD, file.target.c_str(), W_OK, AT_EACCESS) != 0) {
      why = "cannot save over " + path + ": " + std::strerror(errno);
      return false;
    }
  }
  const std::string prefix = folder_prefix(file.target);
  file.fd = open(prefix.empty() ? "." : prefix.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (file.fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    // A filesystem without unnamed files: a named one from the start, which
    // only a kill while it is written can leave behind.
    file.temp = prefix + ".save-XXXXXX";
    file.fd = mkostemp(file.temp.data(), O_CLOEXEC);
    if (file.fd >= 0) {
      const mode_t mask = umask(0); // mkostemp makes the file private
      umask(mask);
      fchmod(file.fd, 0666 & ~mask);
    } else {
      file.temp.clear();
    }
  }
  if (file.fd < 0 && file.replaces && errno == EACCES) {
    // Writing the file in place would lose it to a failure or a kill midway.
    why = "cannot save over " + path + ": its folder is not writable";
    return false;
  }
  if (file.fd < 0) {
    why = "cannot create " + path + ": " + std::strerror(errno);
    return false;
  }
  // The owner first, since a change of owner clears set-id bits. A
  // filesystem without owners or modes keeps its own.
  if (file.replaces && geteuid() == 0 && fchown(file.fd, old.st_uid, old.st_gid) != 0)
    errno = 0;
  if (file.replaces && fchmod(file.fd, old.st_mode & 07777) != 0)
    errno = 0;
  return true;
}

bool sync_pending(PendingFile &file) {
  return fsync(file.fd) == 0;
}

bool commit_pending(const std::string &path, PendingFile &file, std::FILE *out, std::string &why) {
  const bool unnamed = file.temp.empty();
  std::string temp = unnamed ? folder_prefix(file.target) + ".save-XXXXXX" : file.temp;
  Commit c{file.fd,
           unnamed,
           "",
           temp.data(),
           file.target.c_str(),
           static_cast<unsigned>(getpid()) ^ static_cast<unsigned>(std::time(nullptr)) ^
               static_cast<unsigned>(std::clock()),
           -1};
  std::snprintf(c.proc, sizeof c.proc, "/proc/self/fd/%d", file.fd);
  // The child reports by its exit status: under a tool that turns vfork
  // into fork (valgrind) it shares no memory with the program.
  const pid_t child = vfork();
  if (child == 0) {
    setsid(); // out of the program's process group: a signal to the group passes it by
    link_and_rename(c);
    _exit(c.error);
  }
  if (child < 0) {
    link_and_rename(c);
  } else {
    int status = 0;
    pid_t waited;
    while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    c.error = waited == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Whatever the child could tell, the target is ours if it is this file.
  struct stat ours, now;
  const bool in_place = fstat(file.fd, &ours) == 0 && stat(file.target.c_str(), &now) == 0 &&
                        ours.st_dev == now.st_dev && ours.st_ino == now.st_ino;
  // Synced and named (or not): closing cannot lose anything now.
  std::fclose(out);
  file.fd = -1;
  if (in_place) {
    file.temp.clear();
    return true;
  }
  why = (file.replaces ? "cannot replace " : "cannot create ") + path + ": " +
        (c.error > 0 ? std::strerror(c.error) : "the step that renames the file was stopped");
  return false;
}

void discard_pending(PendingFile &file) {
  if (file.fd >= 0)
    close(file.fd);
  file.fd = -1;
  if (!file.temp.empty())
    unlink(file.temp.c_str());
}

} // namespace apptk
