# The headless backend (APPWRAP_DISPLAY=none): every row of the backend
# table without a display, drawing with the native renderer; text measured
# with cairo over fontconfig's face for FLTK's (Linux) or with GDI on a
# memory DC (Windows).
set(headless_files app button changes choice controls dialogs drawing form_dialog label
  list_box loop menu number_box radio_button table tabs text_box text_view timers
  value_controls widgetless window driver)
if(WIN32)
  list(APPEND headless_files fonts_gdi)
else()
  list(APPEND headless_files fonts)
  pkg_check_modules(HEADLESS_FONTS REQUIRED IMPORTED_TARGET cairo-ft fontconfig)
  target_link_libraries(apptoolkit PRIVATE PkgConfig::HEADLESS_FONTS)
endif()
list(TRANSFORM headless_files PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
list(TRANSFORM headless_files APPEND .cpp)
target_sources(apptoolkit PRIVATE ${headless_files})
target_include_directories(apptoolkit PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(apptoolkit PRIVATE APPTK_WITH_HEADLESS)
