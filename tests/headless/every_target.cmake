# Runs without a display (APPWRAP_DISPLAY=none) that every target with the
# headless backend runs, given the runner (tests/support/runners.cmake).
set(headless_tests_dir ${CMAKE_CURRENT_LIST_DIR})

# values.f by every route: the values kept (as on the display), the loops
# returning, no timer tick, the dialogs' lines and answers.
function(headless_values_tests runner)
  runner_routes(${runner} routes f2c ff2c gfortran flang)
  foreach(route ${routes})
    cmake_language(CALL f77_${route}_executable headless_${route}_values
      SOURCES ${headless_tests_dir}/values.f
      C_SOURCES ${PROJECT_SOURCE_DIR}/tests/binding/fortran/wall_clock.c
      INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
      LIBS appwrap apptoolkit)
    runner_program(${runner} program headless_${route}_values)
    runner_test(${runner} NAME headless_${route}_values DISPLAY TIMEOUT 120
      COMMAND bash ${headless_tests_dir}/values.sh ${program}
              ${headless_tests_dir}/values.out ${headless_tests_dir}/values.err)
  endforeach()
endfunction()

# The plot and heat examples' PNG files the same with and without a display;
# both demos ending by themselves.
function(headless_demos_tests runner)
  runner_program(${runner} plot plot)
  runner_program(${runner} heat heat)
  runner_test(${runner} NAME headless_same_pixels DISPLAY TIMEOUT 120
    COMMAND bash ${headless_tests_dir}/same_pixels.sh ${plot} ${heat} ${${runner}_x_wm_close})
  foreach(demo hookdemo polldemo)
    runner_program(${runner} program ${demo})
    runner_test(${runner} NAME headless_${demo} TIMEOUT 60
      COMMAND bash ${headless_tests_dir}/demos.sh ${program})
  endforeach()
endfunction()

function(headless_tests_for runner)
  headless_values_tests(${runner})
  headless_demos_tests(${runner})
endfunction()
