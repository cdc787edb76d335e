# The tables and tab pages tests that every target runs, given the runner
# (tests/support/runners.cmake); tables_tests_for(RUNNER) calls them.
set(tables_tests_dir ${CMAKE_CURRENT_LIST_DIR})

# A table of 100,000 rows and two tab pages (tables.f), by every route,
# worked with mouse and keyboard; and the caller's mistakes, each one line.
function(tables_tests_for runner)
  runner_routes(${runner} routes f2c ff2c gfortran flang)
  runner_program(${runner} probe toolkit_probe)
  foreach(route ${routes})
    cmake_language(CALL f77_${route}_executable tables_${route}
      SOURCES ${tables_tests_dir}/tables.f
      INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
      LIBS appwrap apptoolkit)
    runner_program(${runner} program tables_${route})
    runner_test(${runner} NAME tables_fortran_${route}_tour DISPLAY TIMEOUT 180
      ENVIRONMENT "WM_CLOSE=${${runner}_x_wm_close}"
      COMMAND bash ${tables_tests_dir}/tables_tour.sh ${program} ${probe}
              ${CMAKE_BINARY_DIR}/screenshots/${route})
    cmake_language(CALL f77_${route}_executable tables_mistakes_${route}
      SOURCES ${tables_tests_dir}/mistakes.f
      INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
      LIBS appwrap apptoolkit)
    runner_program(${runner} mistakes tables_mistakes_${route})
    runner_test(${runner} NAME tables_fortran_${route}_mistakes DISPLAY TIMEOUT 120
      COMMAND bash ${tables_tests_dir}/mistakes.sh ${mistakes})
  endforeach()
endfunction()
