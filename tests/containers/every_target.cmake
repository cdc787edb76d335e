# The rows and columns tests that every target runs, given the runner
# (tests/support/runners.cmake); containers_tests_for(RUNNER) calls them.
set(containers_tests_dir ${CMAKE_CURRENT_LIST_DIR})

# A window made only of rows and columns (form.f), by every route, at three
# scales, resized from outside to three sizes.
function(containers_tests_for runner)
  runner_routes(${runner} routes f2c ff2c gfortran flang)
  foreach(route ${routes})
    cmake_language(CALL f77_${route}_executable containers_form_${route}
      SOURCES ${containers_tests_dir}/form.f
      C_SOURCES ${containers_tests_dir}/areas.c
      INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
      LIBS appwrap apptoolkit)
    target_include_directories(containers_form_${route} PRIVATE ${PROJECT_SOURCE_DIR}/toolkit)
    runner_program(${runner} form containers_form_${route})
    foreach(scale 1 1.5 2)
      runner_test(${runner} NAME containers_fortran_${route}_scale_${scale} DISPLAY TIMEOUT 120
        COMMAND bash ${containers_tests_dir}/form_tour.sh ${form} ${scale} ${${runner}_x_wm_close}
                ${${runner}_png_probe} ${CMAKE_BINARY_DIR}/screenshots/${route})
    endforeach()
  endforeach()
  # The screen's DPI as X resources give it: an X display's, not Wine's.
  if(NOT ${runner}_windows)
    runner_test(${runner} NAME containers_scale_follows_xft_dpi DISPLAY TIMEOUT 120
      COMMAND bash ${containers_tests_dir}/dpi_check.sh ${form} ${${runner}_wm_close})
  endif()
endfunction()
