/*
 * Walks the local file system on behalf of a page: a start path picks the first folder, then each
 * answer moves to another folder, changes the filter or settles on a file. Folder changes go
 * through open_folder, which resolves the path, lists it and only then replaces the shown state.
 * Listed files and typed paths meet in choose, which tests them against the purpose. When saving
 * over an existing file, asking_ and path_ hold the pending choice until the next answer settles
 * it. describe reports the resulting state.
 */
#include "file_browse.h"
#include "utf8.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

namespace apptk {
namespace web {
namespace {

constexpr std::size_t LONGEST_PATH = 4096;

std::string parent_of(const std::string &folder) {
  const std::size_t slash = folder.rfind('/');
  // "/a/b" gives "/a"; "/a" has its slash at 0 and gives "/", and so does "/" itself, so going up
  // stops at the root.
  return slash == 0 || slash == std::string::npos ? "/" : folder.substr(0, slash);
}

std::string joined(const std::string &folder, const std::string &name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

std::string working_directory() {
  char *cwd = getcwd(nullptr, 0);
  // getcwd returns null when the directory is gone or unreachable; the root stands in, and free
  // accepts the null.
  std::string out = cwd ? cwd : "/";
  std::free(cwd);
  return out;
}

bool is_folder(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A text from the page that could name a file: a string, not empty, no NUL.
bool path_text(const nlohmann::json &value, std::string &out) {
  if (!value.is_string())
    return false;
  out = value.get<std::string>();
  // The system calls take C strings, so text after a NUL would be checked here but dropped there.
  return !out.empty() && out.size() <= LONGEST_PATH && out.find('\0') == std::string::npos;
}

} // namespace

bool list_folder(const std::string &folder, const std::vector<std::string> &patterns,
                 std::vector<FolderEntry> &out, std::string &why) {
  out.clear();
  DIR *dir = opendir(folder.c_str());
  if (!dir) {
    why = folder + ": " + std::strerror(errno);
    return false;
  }
  // The descriptor belongs to dir and ends with closedir, so it must not be closed separately.
  const int fd = dirfd(dir);
  while (const dirent *e = readdir(dir)) {
    // A name that is no UTF-8 could not be shown, nor sent back as it is.
    if (e->d_name[0] == '.' || utf8_text(e->d_name) != e->d_name)
      continue;
    struct stat st;
    // Flag 0 follows links, so a link to a folder is listed as a folder.
    if (fstatat(fd, e->d_name, &st, 0) != 0) // a broken link names nothing to open
      continue;
    if (S_ISDIR(st.st_mode)) {
      out.push_back({e->d_name, true});
      continue;
    }
    if (!S_ISREG(st.st_mode))
      continue;
    const bool matches = patterns.empty() ||
                         std::any_of(patterns.begin(), patterns.end(), [&](const std::string &p) {
                           // Case is ignored: "*.txt" also takes "NOTE.TXT".
                           return fnmatch(p.c_str(), e->d_name, FNM_CASEFOLD) == 0;
                         });
    if (matches)
      out.push_back({e->d_name, false});
  }
  closedir(dir);
  std::sort(out.begin(), out.end(), [](const FolderEntry &a, const FolderEntry &b) {
    // Names compare by byte value, so "Z" comes before "a".
    return a.folder != b.folder ? a.folder : a.name < b.name;
  });
  return true;
}

bool resolved_folder(const std::string &path, std::string &out, std::string &why) {
  // realpath allocates the result, which is freed here once copied.
  char *real = realpath(path.c_str(), nullptr);
  if (!real) {
    why = path + ": " + std::strerror(errno);
    return false;
  }
  out = real;
  std::free(real);
  if (!is_folder(out)) {
    why = path + " is not a folder";
    return false;
  }
  return true;
}

FileBrowse::FileBrowse(Purpose purpose, const char *deflt, const std::vector<FileType> &types)
    : purpose_(purpose), types_(types) {
  std::string start = deflt ? deflt : "";
  if (!start.empty() && start[0] != '/')
    start = joined(working_directory(), start);
  std::string why;
  if (!start.empty() && !is_folder(start)) {
    const std::size_t slash = start.rfind('/');
    name_ = start.substr(slash + 1);
    // "/tmp/a.txt" leaves "/tmp" and the name "a.txt"; for "/a.txt" the slash is at 0, and keeping
    // at least one character leaves "/".
    start = start.substr(0, std::max<std::size_t>(slash, 1));
  }
  if (start.empty() || !open_folder(start, why))
    if (!open_folder(working_directory(), why) && !open_folder("/", why))
      note_ = why;
}

// The members change only after both steps succeed, so a failure keeps the old folder and listing.
// Success also clears the last note.
bool FileBrowse::open_folder(const std::string &folder, std::string &why) {
  std::string real;
  std::vector<FolderEntry> listing;
  const std::vector<std::string> none;
  if (!resolved_folder(folder, real, why) ||
      !list_folder(real, types_.empty() ? none : types_[type_].patterns, listing, why))
    return false;
  folder_ = real;
  entries_ = std::move(listing);
  note_.clear();
  return true;
}

const FolderEntry *FileBrowse::listed(const std::string &name) const {
  for (const FolderEntry &e : entries_)
    if (e.name == name)
      return &e;
  return nullptr;
}

// A path the user gave: a folder opens; else a file in an existing folder,
// as the purpose asks.
FileBrowse::Outcome FileBrowse::choose(const std::string &path, std::string &why) {
  const std::size_t slash = path.rfind('/');
  const std::string base = path.substr(slash + 1);
  // A path ending in "/", "." or ".." can only mean a folder, so it is never tried as a file name,
  // even when the folder is missing.
  if (base.empty() || base == "." || base == ".." || is_folder(path)) {
    if (!open_folder(path, why))
      return note_ = why, NOTED;
    return SHOWN;
  }
  std::string folder;
  // Only the folder part must exist, since a file to save may be new: "/tmp/../tmp/new.txt"
  // becomes "/tmp/new.txt".
  if (!resolved_folder(path.substr(0, std::max<std::size_t>(slash, 1)), folder, why))
    return note_ = why, NOTED;
  const std::string full = joined(folder, base);
  struct stat st;
  const bool exists = stat(full.c_str(), &st) == 0;
  if (purpose_ == OPEN) {
    if (!exists)
      why = full + ": no such file";
    else if (!S_ISREG(st.st_mode))
      why = full + " is not a file";
    else if (access(full.c_str(), R_OK) != 0)
      why = full + " cannot be read";
    else
      return path_ = full, CHOSEN;
    return note_ = why, NOTED;
  }
  if (exists && !S_ISREG(st.st_mode))
    return why = full + " is not a file", note_ = why, NOTED;
  path_ = full;
  if (!exists)
    return CHOSEN;
  // path_ is already set but not final: take returns CHOSEN on a yes and clears it on a no.
  asking_ = true;
  return ASK_REPLACE;
}

// REFUSED leaves the dialog's state as it was, while NOTED also stores the reason in note_ for
// describe.
FileBrowse::Outcome FileBrowse::take(const nlohmann::json &answer, std::string &why) {
  why.clear();
  if (!answer.is_object())
    return why = "an answer that is no object", REFUSED;
  if (answer.contains("cancel"))
    return CANCELLED;
  std::string text;
  // While the question stands, only "cancel" or "replace" is accepted, so path_ cannot change
  // under it.
  if (asking_) {
    const auto replace = answer.find("replace");
    if (replace == answer.end() || !replace->is_boolean())
      return why = "an answer other than the replace question's while it is asked", REFUSED;
    asking_ = false;
    if (replace->get<bool>())
      return CHOSEN;
    // After a no, the name is offered again for editing.
    name_ = path_.substr(path_.rfind('/') + 1);
    path_.clear();
    return SHOWN;
  }
  if (answer.contains("up")) {
    if (!open_folder(parent_of(folder_), why))
      return note_ = why, NOTED;
    return SHOWN;
  }
  if (answer.contains("filter")) {
    const auto &type = answer["filter"];
    if (!type.is_number_integer() || type.get<long long>() < 0 ||
        type.get<long long>() >= static_cast<long long>(types_.size()))
      return why = "a file type that is not offered", REFUSED;
    // open_folder filters by type_, so the new index is set first and put back if the listing
    // fails.
    const std::size_t before = type_;
    type_ = type.get<std::size_t>();
    if (!open_folder(folder_, why))
      return type_ = before, note_ = why, NOTED;
    return SHOWN;
  }
  for (const char *key : {"folder", "file"}) {
    if (!answer.contains(key))
      continue;
    const FolderEntry *e = path_text(answer[key], text) ? listed(text) : nullptr;
    // The second letter tells the keys apart, "o" in "folder" and "i" in "file", so an entry sent
    // under the wrong key is refused.
    if (!e || e->folder != (key[1] == 'o'))
      return why = std::string("a ") + key + " that is not listed in " + folder_, REFUSED;
    // e points into entries_, which open_folder replaces, so it must not be used after this call.
    if (e->folder)
      return open_folder(joined(folder_, e->name), why) ? SHOWN : (note_ = why, NOTED);
    // The file may have changed or gone since the listing, so it is checked again like a typed
    // path.
    return choose(joined(folder_, e->name), why);
  }
  if (answer.contains("path")) {
    if (!path_text(answer["path"], text))
      return why = "a typed path that is no text", REFUSED;
    return choose(text[0] == '/' ? text : joined(folder_, text), why);
  }
  return why = "an answer the file dialog does not know", REFUSED;
}

void FileBrowse::describe(nlohmann::json &out) const {
  out["folder"] = folder_;
  out["name"] = name_;
  nlohmann::json entries = nlohmann::json::array();
  for (const FolderEntry &e : entries_)
    entries.push_back({{"name", e.name}, {"folder", e.folder}});
  out["entries"] = std::move(entries);
  // The page gets labels only; a label's position here is the number it sends back as "filter".
  nlohmann::json types = nlohmann::json::array();
  for (const FileType &t : types_)
    types.push_back(t.label);
  out["types"] = std::move(types);
  out["filter"] = type_;
  out["note"] = note_;
  out["replace"] = asking_ ? path_ : "";
}

} // namespace web
} // namespace apptk
