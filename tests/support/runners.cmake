# Runners: how a target's tests are named, launched, and find their programs.
# A test that runs on every target is registered by one function taking the
# runner's name (linux or wine), called once by each target's test folder
# (tests/CMakeLists.txt, tests/wine/CMakeLists.txt). A runner NAME is a set of
# variables:
#   NAME_prefix          put before every test name ("" or "wine_")
#   NAME_launch          the command line a program runs under (empty on Linux)
#   NAME_display_launch  the same on a private Xvfb
#   NAME_browser_launch  the same beside a private headless browser, empty
#                        where the web backend is not built (Windows)
#   NAME_exec            put before a program the test runs itself ("" or wine)
#   NAME_routes          the Fortran 77 routes the target can build
#   NAME_fixtures        the fixtures every test needs
#   NAME_windows         ON for a Windows build
#   NAME_wm_close        wm_close, or "none" where the close box is clicked
#   NAME_png_probe       png_probe built for the machine that runs the tests
#   NAME_x_wm_close      wm_close built for the machine that runs the tests

# runner_define_linux(): the tests of a Linux build.
macro(runner_define_linux)
  set(linux_prefix "")
  set(linux_launch)
  set(linux_display_launch ${PROJECT_SOURCE_DIR}/tests/support/with-xvfb.sh)
  set(linux_browser_launch ${PROJECT_SOURCE_DIR}/tests/support/with-browser.sh)
  set(linux_exec)
  set(linux_routes f2c ff2c gfortran)
  if(FLANG_EXECUTABLE)
    list(APPEND linux_routes flang) # LLVM flang, on 64-bit Linux
  endif()
  set(linux_fixtures)
  set(linux_windows OFF)
  set(linux_wm_close $<TARGET_FILE:wm_close>)
  set(linux_png_probe $<TARGET_FILE:png_probe>)
  set(linux_x_wm_close $<TARGET_FILE:wm_close>)
endmacro()

# runner_define_wine(TEMPLATE PNG_PROBE WM_CLOSE): the tests of a Windows
# build, under Wine on a private Xvfb, each in its own copy of the prefix
# TEMPLATE.
macro(runner_define_wine template png_probe x_wm_close)
  set(wine_prefix wine_)
  set(wine_launch bash ${PROJECT_SOURCE_DIR}/tests/wine/with-wine.sh ${template})
  set(wine_display_launch ${PROJECT_SOURCE_DIR}/tests/support/with-xvfb.sh ${wine_launch})
  set(wine_browser_launch)
  set(wine_exec wine)
  # Debian has no libf2c for mingw-w64: gfortran's routes only.
  set(wine_routes ff2c gfortran)
  set(wine_fixtures wine)
  set(wine_windows ON)
  set(wine_wm_close none)
  set(wine_png_probe ${png_probe})
  set(wine_x_wm_close ${x_wm_close})
endmacro()

# runner_test(RUNNER NAME name [DISPLAY|BROWSER] COMMAND ... [ENVIRONMENT ...]
#             [TIMEOUT seconds]): the test RUNNER_prefix + name, its command
# launched by the runner (on a private Xvfb with DISPLAY, beside a private
# headless browser with BROWSER: not registered where the runner has none).
function(runner_test runner)
  cmake_parse_arguments(A "DISPLAY;BROWSER" "NAME;TIMEOUT" "COMMAND;ENVIRONMENT" ${ARGN})
  set(launch ${${runner}_launch})
  if(A_DISPLAY)
    set(launch ${${runner}_display_launch})
  elseif(A_BROWSER)
    if(NOT ${runner}_browser_launch)
      return()
    endif()
    set(launch ${${runner}_browser_launch})
  endif()
  set(name ${${runner}_prefix}${A_NAME})
  add_test(NAME ${name} COMMAND ${launch} ${A_COMMAND})
  if(A_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT})
  endif()
  if(A_ENVIRONMENT)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${A_ENVIRONMENT}")
  endif()
  if(${runner}_fixtures)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${${runner}_fixtures}")
  endif()
endfunction()

# runner_program(RUNNER VAR TARGET): in VAR the path the runner runs TARGET
# by. A Windows program runs from one folder that holds only the programs
# and apptoolkit.dll (runner_program_folder() makes it).
function(runner_program runner var target)
  if(${runner}_windows)
    set_property(GLOBAL APPEND PROPERTY APPWRAP_WINE_BIN_TARGETS ${target})
    set(${var} ${CMAKE_BINARY_DIR}/wine-bin/${target}.exe PARENT_SCOPE)
  else()
    set(${var} $<TARGET_FILE:${target}> PARENT_SCOPE)
  endif()
endfunction()

# runner_routes(RUNNER VAR ROUTE...): in VAR the ROUTEs the runner can build.
function(runner_routes runner var)
  set(routes)
  foreach(route ${ARGN})
    if(route IN_LIST ${runner}_routes)
      list(APPEND routes ${route})
    endif()
  endforeach()
  set(${var} ${routes} PARENT_SCOPE)
endfunction()

# runner_program_folder(): the folder of runner_program(), filled by the
# target wine_bin once every test has named its programs.
function(runner_program_folder)
  get_property(targets GLOBAL PROPERTY APPWRAP_WINE_BIN_TARGETS)
  list(REMOVE_DUPLICATES targets)
  set(files $<TARGET_FILE:apptoolkit>)
  foreach(target ${targets})
    list(APPEND files $<TARGET_FILE:${target}>)
  endforeach()
  set(folder ${CMAKE_BINARY_DIR}/wine-bin)
  add_custom_target(wine_bin ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${files} ${folder}
    DEPENDS apptoolkit ${targets})
endfunction()
