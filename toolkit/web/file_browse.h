// The file dialogs' browsing of the program's machine, kept apart from the
// page: the folder shown, what it lists (filtered by the file types), and
// every request of the page checked before it is followed. A request names
// a listed entry or carries a typed path; the dialog only ever lists a
// folder the user could open in the native dialog, and only returns a file
// the native dialog would: for opening an existing readable file, for
// saving a name in an existing folder (one that exists asked about first).
#ifndef APPTK_WEB_FILE_BROWSE_H
#define APPTK_WEB_FILE_BROWSE_H

#include "file_types.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace apptk {
namespace web {

struct FolderEntry {
  std::string name; // a plain name, no '/'
  bool folder;
};

// The folder's sub-folders, then its files that match one of patterns (all
// when there are none), each group by name; names starting with '.' are
// left out, as the native dialogs show them. False with why when the folder
// cannot be read.
bool list_folder(const std::string &folder, const std::vector<std::string> &patterns,
                 std::vector<FolderEntry> &out, std::string &why);

// An absolute path with ".", ".." and doubled '/' taken out, the links in
// its folders followed; false with why when a folder on the way is missing.
bool resolved_folder(const std::string &path, std::string &out, std::string &why);

class FileBrowse {
public:
  enum Purpose { OPEN, SAVE };
  // What a request of the page came to.
  enum Outcome {
    SHOWN,       // a new folder or filter: its listing is to be sent
    NOTED,       // the user's mistake (why): the listing stays, the note is shown
    CHOSEN,      // path() is the answer
    ASK_REPLACE, // path() exists: saving over it is asked first
    CANCELLED,
    REFUSED // not a request the dialog could have made: ignored (why)
  };

  // Starts where the native dialogs do: in deflt when it is a folder, else
  // in its folder with its name preset; in the working directory when
  // deflt is empty or its folder is missing.
  FileBrowse(Purpose purpose, const char *deflt, const std::vector<FileType> &types);

  // The dialog's fields for the page: "folder", "name", "entries"
  // ([{"name","folder"}]), "types" (labels), "filter" (the type in use),
  // "note" (the last mistake, "" for none), "replace" (the path asked about).
  void describe(nlohmann::json &out) const;

  // One answer of the page: {"cancel":true}, {"up":true}, {"folder":NAME}
  // (a listed folder), {"file":NAME} (a listed file), {"path":TEXT} (typed:
  // absolute or from the folder shown; a folder opens), {"filter":N},
  // {"replace":BOOL} (while ASK_REPLACE stands).
  Outcome take(const nlohmann::json &answer, std::string &why);

  const std::string &folder() const { return folder_; }
  const std::vector<FolderEntry> &entries() const { return entries_; }
  const std::string &path() const { return path_; }

private:
  bool open_folder(const std::string &folder, std::string &why);
  Outcome choose(const std::string &path, std::string &why);
  const FolderEntry *listed(const std::string &name) const;

  Purpose purpose_;
  std::vector<FileType> types_;
  std::size_t type_ = 0;
  std::string folder_, name_, note_, path_;
  std::vector<FolderEntry> entries_;
  bool asking_ = false; // the replace question stands for path_
};

} // namespace web
} // namespace apptk

#endif
