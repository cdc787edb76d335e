// The web file dialogs' browsing checked against a small tree on disk:
// what a folder lists, and each request of the page followed, noted or
// refused as the native dialogs would allow it.
#include "file_browse.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace apptk;
using namespace apptk::web;
using nlohmann::json;

namespace {

// root/ holds data.dat, DATA2.DAT, notes.txt, .hidden.dat, a FIFO, a folder
// sub/ (with inner.dat), a link to it, a broken link and a name that is no
// UTF-8; outside/secret.dat lies beside root.
class FileBrowseTest : public ::testing::Test {
protected:
  // Builds a fresh tree for each test, so no test sees another's changes. The ASSERTs stop the
  // setup at the first step that fails.
  void SetUp() override {
    // mkdtemp writes the unique name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/file_browse_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    top = pattern;
    root = top + "/root";
    // Order matters: root has to exist before root/sub can be made in it.
    for (const std::string &d : {root, root + "/sub", top + "/outside"})
      ASSERT_EQ(mkdir(d.c_str(), 0700), 0);
    // Names are taken from root, so the last one climbs out and lands in top/outside. The byte
    // 0xff occurs in no valid UTF-8 text.
    for (const char *f : {"data.dat", "DATA2.DAT", "notes.txt", ".hidden.dat", "sub/inner.dat",
                          "bad\xff.dat", "../outside/secret.dat"})
      std::ofstream(root + "/" + f) << "x\n";
    // Its name matches *.dat, so only its being no regular file can keep it out of a listing.
    ASSERT_EQ(mkfifo((root + "/fifo.dat").c_str(), 0600), 0);
    // A relative link target is resolved from the folder holding the link, so "sub" means
    // root/sub.
    ASSERT_EQ(symlink("sub", (root + "/link").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", (root + "/broken.dat").c_str()), 0);
  }
  // rm removes symbolic links themselves and does not follow them.
  void TearDown() override { ASSERT_EQ(std::system(("rm -rf '" + top + "'").c_str()), 0); }
  // The order counts: a filter request names a type by its index, so 0 is Data, 1 is Text and 2 is
  // out of range.
  std::vector<FileType> data_types() const {
    return {{"Data (*.dat)", {"*.dat"}}, {"Text (*.txt)", {"*.txt"}}};
  }
  std::string top, root;
};

// Flattens a listing into one string, keeping its order, so that a single comparison checks names,
// order and kind. A folder gets a trailing slash, as in "sub/ data.dat".
std::string names(const std::vector<FolderEntry> &entries) {
  std::string out;
  for (const FolderEntry &e : entries)
    out += (out.empty() ? "" : " ") + e.name + (e.folder ? "/" : "");
  return out;
}

TEST_F(FileBrowseTest, ListsFoldersThenMatchingFilesByType) {
  FileBrowse b(FileBrowse::OPEN, root.c_str(), data_types());
  EXPECT_EQ(b.folder(), root);
  // Folders come first, a link to a folder among them. DATA2.DAT shows that the pattern ignores
  // case, and it sorts first because capitals precede small letters in byte order. The hidden
  // file, the FIFO, the broken link and the name that is not UTF-8 are left out.
  EXPECT_EQ(names(b.entries()), "link/ sub/ DATA2.DAT data.dat");
  std::string why;
  ASSERT_EQ(b.take(json{{"filter", 1}}, why), FileBrowse::SHOWN);
  EXPECT_EQ(names(b.entries()), "link/ sub/ notes.txt");
  // An empty type list filters nothing by pattern, yet the same four entries stay out.
  FileBrowse all(FileBrowse::OPEN, root.c_str(), {});
  EXPECT_EQ(names(all.entries()), "link/ sub/ DATA2.DAT data.dat notes.txt");
}

TEST_F(FileBrowseTest, StartsWhereTheDefaultPoints) {
  // Given a null buffer, getcwd allocates the result here, hence the free below.
  char *here = getcwd(nullptr, 0);
  const std::string cwd = here ? here : "";
  std::free(here);
  // A default naming a folder leaves the name empty; otherwise its last part becomes the name,
  // whether or not the file exists. A missing folder falls back to the working directory but keeps
  // the name.
  struct Case {
    std::string deflt, folder, name;
  } cases[] = {
      {root, root, ""},
      {root + "/sub/inner.dat", root + "/sub", "inner.dat"},
      {root + "/sub/new.dat", root + "/sub", "new.dat"},
      {root + "/link/../data.dat", root, "data.dat"},
      {root + "/missing/x.dat", cwd, "x.dat"},
      {"", cwd, ""},
  };
  for (const Case &c : cases) {
    FileBrowse b(FileBrowse::SAVE, c.deflt.c_str(), {});
    json d;
    b.describe(d);
    EXPECT_EQ(d["folder"], c.folder) << c.deflt;
    EXPECT_EQ(d["name"], c.name) << c.deflt;
  }
}

// One row of the table below: a dialog of the given purpose, the page's answer to it, and what
// must come of it.
struct Request {
  FileBrowse::Purpose purpose;
  json answer;
  FileBrowse::Outcome outcome;
  std::string then; // the path chosen, or the folder shown after (from top)
};

TEST_F(FileBrowseTest, EachRequestFollowedOnlyWhereTheNativeDialogAllowsIt) {
  const auto O = FileBrowse::OPEN, S = FileBrowse::SAVE;
  const auto SHOWN = FileBrowse::SHOWN, NOTED = FileBrowse::NOTED, CHOSEN = FileBrowse::CHOSEN,
             REFUSED = FileBrowse::REFUSED;
  // Names sent as "file" or "folder" must match an entry of the current listing, while a "path"
  // may lead anywhere, even past the type filter. A well-formed path that cannot be used is NOTED;
  // a malformed or unlisted request is REFUSED. In both cases the folder stays as it was.
  const Request requests[] = {
      // listed names: only as listed, of the kind listed
      {O, {{"file", "data.dat"}}, CHOSEN, "/root/data.dat"},
      {O, {{"file", "../outside/secret.dat"}}, REFUSED, "/root"},
      {O, {{"file", "notes.txt"}}, REFUSED, "/root"}, // filtered out
      {O, {{"file", ".hidden.dat"}}, REFUSED, "/root"},
      {O, {{"file", "sub"}}, REFUSED, "/root"},        // a folder where a file is asked
      {O, {{"folder", "data.dat"}}, REFUSED, "/root"}, // a file where a folder is asked
      {O, {{"folder", "sub/.."}}, REFUSED, "/root"},   // a name with '/'
      {O, {{"folder", ".."}}, REFUSED, "/root"},
      {O, {{"folder", "sub"}}, SHOWN, "/root/sub"},
      {O, {{"folder", "link"}}, SHOWN, "/root/sub"},
      {O, {{"up", true}}, SHOWN, ""},
      // typed paths: what the user could type natively
      {O, {{"path", "notes.txt"}}, CHOSEN, "/root/notes.txt"},
      {O, {{"path", "../outside/secret.dat"}}, CHOSEN, "/outside/secret.dat"},
      {O, {{"path", "link/inner.dat"}}, CHOSEN, "/root/sub/inner.dat"},
      {O, {{"path", "sub"}}, SHOWN, "/root/sub"},
      {O, {{"path", "sub/"}}, SHOWN, "/root/sub"},
      {O, {{"path", "sub/.."}}, SHOWN, "/root"},
      {O, {{"path", "missing.dat"}}, NOTED, "/root"},
      {O, {{"path", "fifo.dat"}}, NOTED, "/root"},
      {O, {{"path", "broken.dat"}}, NOTED, "/root"},
      {O, {{"path", "nofolder/x.dat"}}, NOTED, "/root"},
      {O, {{"path", "data.dat/x"}}, NOTED, "/root"},
      {S, {{"path", "new.dat"}}, CHOSEN, "/root/new.dat"},
      {S, {{"path", "sub/new.dat"}}, CHOSEN, "/root/sub/new.dat"},
      {S, {{"path", "fifo.dat"}}, NOTED, "/root"},
      {S, {{"path", "nofolder/new.dat"}}, NOTED, "/root"},
      // not requests at all
      {O, {{"path", std::string("a\0b", 3)}}, REFUSED, "/root"},
      {O, {{"path", ""}}, REFUSED, "/root"},
      {O, {{"path", 5}}, REFUSED, "/root"},
      {O, {{"path", std::string(5000, 'a')}}, REFUSED, "/root"},
      {O, {{"filter", 2}}, REFUSED, "/root"},
      {O, {{"filter", -1}}, REFUSED, "/root"},
      {O, {{"filter", "1"}}, REFUSED, "/root"},
      {O, {{"replace", true}}, REFUSED, "/root"},
      {O, {{"what", 1}}, REFUSED, "/root"},
      {O, json::array(), REFUSED, "/root"},
      {O, {{"cancel", true}}, FileBrowse::CANCELLED, "/root"},
  };
  for (const Request &r : requests) {
    // A new dialog for each row, so a folder change in one cannot affect the next.
    FileBrowse b(r.purpose, root.c_str(), data_types());
    std::string why;
    const auto outcome = b.take(r.answer, why);
    EXPECT_EQ(outcome, r.outcome) << r.answer.dump() << ": " << why;
    const std::string then = outcome == CHOSEN ? b.path() : b.folder();
    // An empty "then" means top itself, which is where "up" from root leads.
    EXPECT_EQ(then, top + r.then) << r.answer.dump();
    // A reason is given exactly when the request did not succeed.
    EXPECT_EQ(why.empty(),
              outcome == SHOWN || outcome == CHOSEN || outcome == FileBrowse::CANCELLED)
        << r.answer.dump() << ": " << why;
    json d;
    b.describe(d);
    // Only NOTED leaves a note in the description; a refusal is told through why alone.
    EXPECT_EQ(d["note"] != "", outcome == NOTED) << r.answer.dump();
  }
}

TEST_F(FileBrowseTest, SavingOverAFileIsAskedFirst) {
  FileBrowse b(FileBrowse::SAVE, root.c_str(), data_types());
  std::string why;
  // An existing file is not chosen at once: the dialog holds its path until a "replace" answer
  // arrives.
  ASSERT_EQ(b.take({{"file", "data.dat"}}, why), FileBrowse::ASK_REPLACE);
  json d;
  b.describe(d);
  EXPECT_EQ(d["replace"], root + "/data.dat");
  // While it is asked nothing else is taken.
  EXPECT_EQ(b.take({{"path", "new.dat"}}, why), FileBrowse::REFUSED);
  ASSERT_EQ(b.take({{"replace", false}}, why), FileBrowse::SHOWN);
  // The same d is filled again, so the empty "replace" checked below shows that describe
  // overwrites the earlier path.
  b.describe(d);
  EXPECT_EQ(d["name"], "data.dat");
  EXPECT_EQ(d["replace"], "");
  // A typed path to an existing file leads to the same question as a listed name.
  ASSERT_EQ(b.take({{"path", "data.dat"}}, why), FileBrowse::ASK_REPLACE);
  ASSERT_EQ(b.take({{"replace", true}}, why), FileBrowse::CHOSEN);
  EXPECT_EQ(b.path(), root + "/data.dat");
}

} // namespace
