# The choice, radio button, number box, live slider and text view tests that
# every target runs, given the runner (tests/support/runners.cmake);
# controls_tests_for(RUNNER) calls them.
set(controls_tests_dir ${CMAKE_CURRENT_LIST_DIR})

# choices.f by every route, in rows and columns and by rectangles, driven by
# mouse and keyboard.
function(controls_tests_for runner)
  runner_routes(${runner} routes f2c ff2c gfortran flang)
  runner_program(${runner} probe toolkit_probe)
  foreach(route ${routes})
    cmake_language(CALL f77_${route}_executable controls_choices_${route}
      SOURCES ${controls_tests_dir}/choices.f
      C_SOURCES ${PROJECT_SOURCE_DIR}/tests/containers/areas.c
      INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
      LIBS appwrap apptoolkit)
    target_include_directories(controls_choices_${route} PRIVATE ${PROJECT_SOURCE_DIR}/toolkit)
    runner_program(${runner} program controls_choices_${route})
    foreach(mode rows rects)
      runner_test(${runner} NAME controls_fortran_${route}_${mode} DISPLAY TIMEOUT 180
        COMMAND bash ${controls_tests_dir}/choices_tour.sh ${program} ${probe} ${mode}
                ${${runner}_x_wm_close} ${CMAKE_BINARY_DIR}/screenshots/${route})
    endforeach()
  endforeach()
endfunction()
