// Saving on Windows: the content goes to a temporary file beside the target
// that the system deletes if the program dies while it is written (its
// deletion is pending from the start); once complete and flushed the deletion
// is withdrawn and MoveFileEx puts it over the target. Only a kill in that
// last step can leave the temporary file.
#include "safe_file.h"
#include "safe_file_platform.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace apptk {
namespace {

// A system error as a line: the C library's words for the usual ones, as on
// Linux, else the system's message.
std::string reason_of(DWORD error) {
  switch (error) {
  case ERROR_FILE_NOT_FOUND:
  case ERROR_PATH_NOT_FOUND:
  case ERROR_INVALID_DRIVE:
    return std::strerror(ENOENT);
  case ERROR_ACCESS_DENIED:
  case ERROR_SHARING_VIOLATION:
    return std::strerror(EACCES);
  case ERROR_FILENAME_EXCED_RANGE:
    return std::strerror(ENAMETOOLONG);
  case ERROR_DISK_FULL:
  case ERROR_HANDLE_DISK_FULL:
    return std::strerror(ENOSPC);
  default:
    break;
  }
  char text[256] = "";
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                 text, sizeof text, nullptr);
  std::string reason = text;
  while (!reason.empty() &&
         (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
    reason.pop_back();
  return reason.empty() ? "error " + std::to_string(error) : reason;
}

// The file an existing name leads to through links: the final name of the
// file it opens ("C:\\data\\plot.png"), or path itself.
std::string final_name(const std::string &path) {
  HANDLE h = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE)
    return path;
  char name[4 * MAX_PATH];
  const DWORD n = GetFinalPathNameByHandleA(h, name, sizeof name, FILE_NAME_NORMALIZED);
  CloseHandle(h);
  if (n == 0 || n >= sizeof name)
    return path;
  std::string final(name, n);
  if (final.rfind("\\\\?\\UNC\\", 0) == 0)
    return "\\\\" + final.substr(8);
  return final.rfind("\\\\?\\", 0) == 0 ? final.substr(4) : final;
}

bool set_pending_deletion(HANDLE h, bool pending) {
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = pending ? TRUE : FALSE;
  return SetFileInformationByHandle(h, FileDispositionInfo, &disposition, sizeof disposition);
}

} // namespace

bool open_pending(const std::string &path, PendingFile &file, std::string &why) {
  const std::string device = reserved_device_name(path);
  if (!device.empty()) {
    why = "cannot save to " + path + ": " + device + " is a device name reserved by Windows";
    return false;
  }
  // What stands at the end of any links: the file to replace.
  file.replaces = GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  file.target = file.replaces ? final_name(path) : path;
  DWORD attributes = GetFileAttributesA(file.target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES)
    attributes = GetFileAttributesA(path.c_str());
  if (file.replaces && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    why = "cannot save over " + path + ": it is a folder";
    return false;
  }
  if (file.replaces && (attributes & FILE_ATTRIBUTE_READONLY)) {
    why = "cannot save over " + path + ": the file is read-only";
    return false;
  }
  const std::size_t slash = file.target.find_last_of("/\\:");
  const std::string prefix = slash == std::string::npos ? "" : file.target.substr(0, slash + 1);
  static unsigned counter = 0;
  HANDLE h = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 100 && h == INVALID_HANDLE_VALUE; ++attempt) {
    file.temp =
        prefix + ".save-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter);
    h = CreateFileA(file.temp.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
      break;
  }
  if (h == INVALID_HANDLE_VALUE) {
    why = "cannot create " + path + ": " + reason_of(GetLastError());
    file.temp.clear();
    return false;
  }
  // From here a death of the program closes the handle and removes the file.
  if (!set_pending_deletion(h, true)) {
    why = "cannot create " + path + ": " + reason_of(GetLastError());
    CloseHandle(h);
    DeleteFileA(file.temp.c_str());
    file.temp.clear();
    return false;
  }
  file.fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
  if (file.fd < 0) {
    why = "cannot create " + path + ": " + std::strerror(errno);
    CloseHandle(h); // the pending deletion removes the file
    file.temp.clear();
    return false;
  }
  return true;
}

bool sync_pending(PendingFile &file) {
  return _commit(file.fd) == 0;
}

bool commit_pending(const std::string &path, PendingFile &file, std::FILE *out, std::string &why) {
  HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(file.fd));
  const bool kept = set_pending_deletion(h, false);
  const DWORD error = GetLastError();
  std::fclose(out); // MoveFileEx needs the file closed
  file.fd = -1;
  if (!kept) {
    why = "cannot create " + path + ": " + reason_of(error);
    file.temp.clear(); // still pending: closing removed it
    return false;
  }
  // ReplaceFile gives the new file the old one's attributes and security;
  // where it could not move the new file in, the old one is gone already.
  const char *target = file.target.c_str(), *temp = file.temp.c_str();
  if ((file.replaces &&
       ReplaceFileA(target, temp, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) ||
      MoveFileExA(temp, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    file.temp.clear();
    return true;
  }
  why = (file.replaces ? "cannot replace " : "cannot create ") + path + ": " +
        reason_of(GetLastError());
  return false;
}

void discard_pending(PendingFile &file) {
  if (file.fd >= 0)
    _close(file.fd); // a pending deletion removes the file here
  file.fd = -1;
  if (!file.temp.empty())
    DeleteFileA(file.temp.c_str());
}

} // namespace apptk
