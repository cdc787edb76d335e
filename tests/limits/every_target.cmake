# The limits tests that every target runs, given the runner
# (tests/support/runners.cmake); limits_tests_for(RUNNER) calls them.
set(limits_tests_dir ${CMAKE_CURRENT_LIST_DIR})

# Texts of any length shown and drawn (longtext.f), and the limits of
# sizes and shortcuts, one run a case (limits.f), by every route.
function(limits_fortran_tests runner)
  runner_routes(${runner} routes f2c gfortran)
  runner_program(${runner} probe toolkit_probe)
  foreach(route ${routes})
    # (program, its source) pairs
    foreach(pair longtext:longtext sizes:limits)
      string(REPLACE ":" ";" pair ${pair})
      list(GET pair 0 program)
      list(GET pair 1 source)
      cmake_language(CALL f77_${route}_executable limits_${program}_${route}
        SOURCES ${limits_tests_dir}/${source}.f
        INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
        LIBS appwrap apptoolkit)
      runner_program(${runner} ${program} limits_${program}_${route})
    endforeach()
    runner_test(${runner} NAME limits_fortran_${route}_long_texts DISPLAY TIMEOUT 180
      COMMAND bash ${limits_tests_dir}/longtext_tour.sh ${longtext} ${${runner}_png_probe}
              ${probe} ${${runner}_wm_close} ${CMAKE_BINARY_DIR}/screenshots/${route})
    runner_test(${runner} NAME limits_fortran_${route}_sizes_and_keys DISPLAY TIMEOUT 180
      COMMAND bash ${limits_tests_dir}/limits_check.sh ${sizes} ${${runner}_png_probe})
  endforeach()
endfunction()

function(limits_tests_for runner)
  limits_fortran_tests(${runner})
endfunction()
