# FLTK for every target, found one way: its fltk-config script. A cross or
# 32-bit build names its own: cmake/linux-i686.cmake sets FLTK_CONFIG; on the
# command line give the path (-DFLTK_CONFIG=/usr/bin/i686-linux-gnu-fltk-config),
# as CMake takes a bare name there for a file in the current folder.
# Gives the imported target apptk::fltk with FLTK's compile and link flags.
if(TARGET apptk::fltk)
  return()
endif()
find_program(FLTK_CONFIG fltk-config REQUIRED)
foreach(what cxxflags ldflags)
  execute_process(COMMAND ${FLTK_CONFIG} --${what} OUTPUT_VARIABLE fltk_${what}
                  RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed)
    message(FATAL_ERROR "${FLTK_CONFIG} --${what} failed (${failed}): "
                        "is FLTK's development package for this target installed?")
  endif()
  separate_arguments(fltk_${what} UNIX_COMMAND "${fltk_${what}}")
endforeach()
add_library(apptk::fltk INTERFACE IMPORTED GLOBAL)
set_target_properties(apptk::fltk PROPERTIES
  INTERFACE_COMPILE_OPTIONS "${fltk_cxxflags}"
  INTERFACE_LINK_LIBRARIES "${fltk_ldflags}")
