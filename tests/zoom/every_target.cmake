# The zoom and pan tests that every target runs, given the runner
# (tests/support/runners.cmake); zoom_tests_for(RUNNER) calls them.
set(zoom_tests_dir ${CMAKE_CURRENT_LIST_DIR})

# zoom.f's area zoomed by the wheel, panned by a drag and returned by Home
# and a double click, with its readout; GET_DRAWING_VIEW before a scale.
function(zoom_tests_for runner)
  runner_routes(${runner} routes f2c gfortran)
  set(closer ${${runner}_wm_close})
  if(${runner}_windows)
    runner_program(${runner} closer toolkit_probe)
  endif()
  foreach(route ${routes})
    cmake_language(CALL f77_${route}_executable zoom_${route}
      SOURCES ${zoom_tests_dir}/zoom.f
      INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
      LIBS appwrap apptoolkit)
    runner_program(${runner} zoom zoom_${route})
    runner_test(${runner} NAME zoom_fortran_${route}_tour DISPLAY TIMEOUT 180
      COMMAND bash ${zoom_tests_dir}/zoom_tour.sh ${zoom} ${${runner}_png_probe} ${closer}
              ${CMAKE_BINARY_DIR}/screenshots/${route})
    runner_test(${runner} NAME zoom_fortran_${route}_view_needs_a_scale DISPLAY TIMEOUT 60
      COMMAND bash ${PROJECT_SOURCE_DIR}/tests/binding/fortran/expect_failure.sh 1
              "^appwrap: get_drawing_view: no scale set: call SET_DRAWING_SCALE first"
              ${${runner}_exec} ${zoom} bad)
    # The same tour in a browser (APPWRAP_DISPLAY=web), where the runner has one.
    runner_test(${runner} NAME zoom_fortran_${route}_web_tour BROWSER TIMEOUT 180
      COMMAND node ${zoom_tests_dir}/web_tour.js ${zoom} ${${runner}_png_probe}
              ${CMAKE_BINARY_DIR}/screenshots/${route})
  endforeach()
endfunction()
