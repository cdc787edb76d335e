# The demos' tests that every target runs, given the runner
# (tests/support/runners.cmake); demos_tests_for(RUNNER) calls them.
set(demos_tests_dir ${CMAKE_CURRENT_LIST_DIR})

# hookdemo and polldemo each worked by three tours, each ending one of the
# three ways (Ctrl+Q, File/Quit, closing the window), the trace checked line
# by line, under Xvfb and in the browser. On Linux each dialog is compared
# with the one show_message draws for the same text; tour.sh finds wm_close,
# the probe and line_buffered in the environment.
function(demos_tour_tests runner)
  # test name:the steps of its tour
  set(demo_tours menus:menus,quit-key listbox:listbox,close button:button,quit-menu)
  set(options --shots ${CMAKE_BINARY_DIR}/screenshots)
  set(env)
  if(${runner}_windows)
    list(APPEND options --wine)
  else()
    list(APPEND options --reference $<TARGET_FILE:show_message>)
    set(env "WM_CLOSE=$<TARGET_FILE:wm_close>" "TOOLKIT_PROBE=$<TARGET_FILE:toolkit_probe>"
            "LINE_BUFFERED=$<TARGET_FILE:line_buffered>")
  endif()
  foreach(demo hookdemo polldemo)
    runner_program(${runner} program ${demo})
    foreach(entry ${demo_tours})
      string(REPLACE ":" ";" parts "${entry}")
      list(POP_FRONT parts tour_name)
      string(REPLACE "," ";" parts "${parts}")
      runner_test(${runner} NAME demos_${demo}_${tour_name} DISPLAY TIMEOUT 180
        ENVIRONMENT ${env}
        COMMAND bash ${demos_tests_dir}/tour.sh ${options} ${program} ${parts})
      # The same tour in the browser (Linux only), the button's with a reload
      # and a new page.
      string(REPLACE "button;" "button;reload;" web_parts "${parts}")
      runner_test(${runner} NAME demos_${demo}_web_${tour_name} BROWSER TIMEOUT 180
        ENVIRONMENT "LINE_BUFFERED=$<TARGET_FILE:line_buffered>"
        COMMAND bash ${demos_tests_dir}/web_tour.sh --shots ${CMAKE_BINARY_DIR}/screenshots
                ${program} ${web_parts})
    endforeach()
  endforeach()
  # The montecarlo example in the browser: Cancel taken by CHECK_EVENT.
  runner_program(${runner} program montecarlo)
  runner_test(${runner} NAME demos_montecarlo_web_cancel BROWSER TIMEOUT 180
    ENVIRONMENT "LINE_BUFFERED=$<TARGET_FILE:line_buffered>"
    COMMAND bash ${demos_tests_dir}/montecarlo_web_tour.sh ${program}
            ${CMAKE_BINARY_DIR}/screenshots)
endfunction()

# The heat example saves both its pictures with --save: the field in the
# colour map's colours, the two cuts in theirs.
function(demos_heat_test runner)
  runner_program(${runner} program heat)
  runner_test(${runner} NAME demos_heat_saves DISPLAY TIMEOUT 120
    COMMAND bash ${demos_tests_dir}/heat_check.sh "${${runner}_exec} ${program}"
            ${${runner}_png_probe} ${CMAKE_BINARY_DIR}/screenshots)
endfunction()

# The montecarlo example end to end, ending by the close box (asked, then
# saved) or by File > Quit (del_app inside its hook), by the demos' route.
# Its tour finds the controls by the areas the toolkit gives them, written
# by montecarlo_areas.c once the window is shown; the close tour saves the
# screenshots.
function(demos_montecarlo_tests runner)
  if(${runner}_windows)
    set(route ff2c)
  else()
    set(route f2c)
  endif()
  set(sources ${PROJECT_SOURCE_DIR}/demos/montecarlo)
  cmake_language(CALL f77_${route}_executable demos_montecarlo_areas
    SOURCES ${sources}/montecarlo.f ${sources}/run.f ${sources}/sample.f ${sources}/files.f
    C_SOURCES ${demos_tests_dir}/montecarlo_areas.c ${PROJECT_SOURCE_DIR}/tests/containers/areas.c
    INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR} ${sources}
    LIBS appwrap apptoolkit)
  target_include_directories(demos_montecarlo_areas PRIVATE ${PROJECT_SOURCE_DIR}/toolkit
                             ${PROJECT_SOURCE_DIR}/tests/containers)
  target_link_options(demos_montecarlo_areas PRIVATE -Wl,--wrap=show_window__)
  runner_program(${runner} program demos_montecarlo_areas)
  runner_program(${runner} probe toolkit_probe)
  set(env "WM_CLOSE=${${runner}_x_wm_close}" "TOOLKIT_PROBE=${probe}"
          "PNG_PROBE=${${runner}_png_probe}")
  if(NOT ${runner}_windows)
    list(APPEND env "LINE_BUFFERED=$<TARGET_FILE:line_buffered>")
  endif()
  foreach(end close quit)
    set(shots_option)
    if(end STREQUAL close)
      set(shots_option --shots ${CMAKE_BINARY_DIR}/screenshots)
    endif()
    runner_test(${runner} NAME demos_montecarlo_${end} DISPLAY TIMEOUT 180
      ENVIRONMENT ${env}
      COMMAND bash ${demos_tests_dir}/montecarlo_tour.sh ${shots_option} ${program} ${end})
  endforeach()
endfunction()

function(demos_tests_for runner)
  demos_tour_tests(${runner})
  demos_heat_test(${runner})
  demos_montecarlo_tests(${runner})
endfunction()
