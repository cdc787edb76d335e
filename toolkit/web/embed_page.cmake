# Writes OUT, a C++ file holding the page's files (FILES, full paths) as
# byte arrays and the table find_page_file looks names up in. Run as
# cmake -DOUT=... -DFILES=... -P embed_page.cmake at build time.
set(arrays "")
set(rows "")
set(index 0)
foreach(file ${FILES})
  get_filename_component(name "${file}" NAME)
  if(name MATCHES "\\.html$")
    set(type "text/html; charset=utf-8")
  elseif(name MATCHES "\\.js$")
    set(type "text/javascript; charset=utf-8")
  elseif(name MATCHES "\\.css$")
    set(type "text/css; charset=utf-8")
  elseif(name MATCHES "\\.svg$")
    set(type "image/svg+xml")
  elseif(name MATCHES "\\.png$")
    set(type "image/png")
  else()
    message(FATAL_ERROR "page file ${name}: no Content-Type known for it")
  endif()
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){20})" "\\1\n  " bytes "${bytes}")
  # One byte more, so that an empty file is an array too.
  string(APPEND arrays "const unsigned char file${index}[] = {\n  ${bytes}0};\n")
  string(APPEND rows "    {\"/${name}\", \"${type}\", file${index}, ${size}},\n")
  if(name STREQUAL "index.html")
    string(APPEND rows "    {\"/\", \"${type}\", file${index}, ${size}},\n")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUT}.new" "// Generated from toolkit/web/page/ by embed_page.cmake: do not edit.
#include \"page_files.h\"

#include <cstring>

namespace apptk::web {

namespace {
${arrays}
const PageFile files[] = {
${rows}};
} // namespace

const PageFile *find_page_file(const char *path) {
  for (const PageFile &file : files)
    if (std::strcmp(file.path, path) == 0)
      return &file;
  return nullptr;
}

} // namespace apptk::web
")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
