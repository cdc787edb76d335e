# The headless backend (APPWRAP_DISPLAY=none): every row of the backend
# table without a display, drawing with the native renderer and measuring
# text with cairo over fontconfig's face for the native one.
if(NOT WIN32)
  set(headless_files app button changes choice controls dialogs drawing fonts form_dialog label
    list_box loop menu number_box radio_button table tabs text_box text_view timers
    value_controls widgetless window driver)
  list(TRANSFORM headless_files PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
  list(TRANSFORM headless_files APPEND .cpp)
  pkg_check_modules(HEADLESS_FONTS REQUIRED IMPORTED_TARGET cairo-ft fontconfig)
  target_sources(apptoolkit PRIVATE ${headless_files})
  target_include_directories(apptoolkit PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(apptoolkit PRIVATE PkgConfig::HEADLESS_FONTS)
  target_compile_definitions(apptoolkit PRIVATE APPTK_WITH_HEADLESS)
endif()
