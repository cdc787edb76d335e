// The page's files, embedded in the library at build time (page_files.cpp
// is generated from toolkit/web/page/ by embed_page.cmake).
#ifndef APPTK_WEB_PAGE_FILES_H
#define APPTK_WEB_PAGE_FILES_H

#include <cstddef>

namespace apptk::web {

struct PageFile {
  const char *path; // as requested: "/app.js"; the index is "/" and "/index.html"
  const char *type; // its Content-Type
  const unsigned char *data;
  size_t size;
};

// The file served at exactly this path; null for any other path.
const PageFile *find_page_file(const char *path);

} // namespace apptk::web

#endif
