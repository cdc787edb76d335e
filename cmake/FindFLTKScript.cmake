# FLTK for every target, found one way: its fltk-config script (a
# cross or 32-bit build names its own, e.g. -DFLTK_CONFIG=i686-linux-gnu-fltk-config).
# Gives the imported target apptk::fltk with FLTK's compile and link flags.
if(TARGET apptk::fltk)
  return()
endif()
find_program(FLTK_CONFIG fltk-config REQUIRED)
execute_process(COMMAND ${FLTK_CONFIG} --cxxflags OUTPUT_VARIABLE fltk_cxxflags
                OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${FLTK_CONFIG} --ldflags OUTPUT_VARIABLE fltk_ldflags
                OUTPUT_STRIP_TRAILING_WHITESPACE)
separate_arguments(fltk_cxxflags UNIX_COMMAND "${fltk_cxxflags}")
separate_arguments(fltk_ldflags UNIX_COMMAND "${fltk_ldflags}")
add_library(apptk::fltk INTERFACE IMPORTED GLOBAL)
set_target_properties(apptk::fltk PROPERTIES
  INTERFACE_COMPILE_OPTIONS "${fltk_cxxflags}"
  INTERFACE_LINK_LIBRARIES "${fltk_ldflags}")
