# The web backend's server (over Debian's civetweb) and the page's files
# embedded in it: a static library of its own, linked into the toolkit and
# into the server's security tests.
find_path(APPTK_CIVETWEB_INCLUDE civetweb.h REQUIRED)
find_library(APPTK_CIVETWEB_LIBRARY NAMES civetweb REQUIRED)
file(GLOB apptk_page_files LIST_DIRECTORIES false CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/page/*)
list(SORT apptk_page_files)
set(apptk_page_cpp ${CMAKE_CURRENT_BINARY_DIR}/web/page_files.cpp)
add_custom_command(OUTPUT ${apptk_page_cpp}
  COMMAND ${CMAKE_COMMAND} "-DOUT=${apptk_page_cpp}" "-DFILES=${apptk_page_files}"
    -P ${CMAKE_CURRENT_LIST_DIR}/embed_page.cmake
  DEPENDS ${apptk_page_files} ${CMAKE_CURRENT_LIST_DIR}/embed_page.cmake
  COMMENT "Embedding the web page's files" VERBATIM)
add_library(apptk_web_server STATIC
  ${CMAKE_CURRENT_LIST_DIR}/server.cpp
  ${CMAKE_CURRENT_LIST_DIR}/server_token.cpp
  ${apptk_page_cpp})
target_include_directories(apptk_web_server PUBLIC ${CMAKE_CURRENT_LIST_DIR}
  PRIVATE ${APPTK_CIVETWEB_INCLUDE})
target_link_libraries(apptk_web_server PRIVATE ${APPTK_CIVETWEB_LIBRARY})
set_target_properties(apptk_web_server PROPERTIES POSITION_INDEPENDENT_CODE ON
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
