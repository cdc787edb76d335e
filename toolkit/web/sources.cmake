# The web backend (APPWRAP_DISPLAY=web or web:PORT): headless's records and
# state shown on a page in a browser, over the server of server.cmake. Linux
# only: the server's library is not built for Windows.
if(NOT WIN32)
  find_package(nlohmann_json 3 REQUIRED)
  # the framework: application, windows, menus, loops, timers, dialogs, the
  # page's descriptions and messages; buttons, labels, text boxes, value
  # controls, list boxes
  set(web_files app button changes controls dialogs driver kinds label list_box loop menu
    messages page_sync text_box timers value_controls window)
  # choices, radio buttons, number boxes, text views, tab pages, tables;
  # the form and file dialogs
  list(APPEND web_files choice radio_button number_box text_view tabs table form_dialog
    file_dialog file_browse)
  list(TRANSFORM web_files PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
  list(TRANSFORM web_files APPEND .cpp)
  target_sources(apptoolkit PRIVATE ${web_files})
  target_include_directories(apptoolkit PRIVATE ${CMAKE_CURRENT_LIST_DIR}
    ${CMAKE_CURRENT_LIST_DIR}/../headless)
  target_link_libraries(apptoolkit PRIVATE nlohmann_json::nlohmann_json)
  target_compile_definitions(apptoolkit PRIVATE APPTK_WITH_WEB)
  # drawing areas: their pictures painted by the native renderer and sent
  # as PNG (the drawing library's encoder)
  target_sources(apptoolkit PRIVATE ${CMAKE_CURRENT_LIST_DIR}/drawing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drawing_render.cpp ${CMAKE_CURRENT_LIST_DIR}/drawing_image.cpp)
endif()
