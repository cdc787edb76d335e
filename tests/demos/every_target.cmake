# The demos' tests that every target runs, given the runner
# (tests/support/runners.cmake); demos_tests_for(RUNNER) calls them.
set(demos_tests_dir ${CMAKE_CURRENT_LIST_DIR})

# hookdemo and polldemo each worked by three tours, each ending one of the
# three ways (Ctrl+Q, File/Quit, closing the window), the trace checked line
# by line. On Linux each dialog is compared with the one show_message draws
# for the same text; tour.sh finds wm_close, the probe and line_buffered in
# the environment.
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
    endforeach()
  endforeach()
endfunction()

# The heat example saves both its pictures with --save: the field in the
# colour map's colours, the two cuts in theirs.
function(demos_heat_test runner)
  runner_program(${runner} program heat)
  runner_test(${runner} NAME demos_heat_saves DISPLAY TIMEOUT 120
    COMMAND bash ${demos_tests_dir}/heat_check.sh "${${runner}_exec} ${program}"
            ${${runner}_png_probe} ${CMAKE_BINARY_DIR}/screenshots)
endfunction()

function(demos_tests_for runner)
  demos_tour_tests(${runner})
  demos_heat_test(${runner})
endfunction()
