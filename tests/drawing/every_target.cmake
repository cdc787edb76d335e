# The drawing tests that every target runs, given the runner
# (tests/support/runners.cmake); drawing_tests_for(RUNNER) calls them.
# Pixels are read by the runner's png_probe, built for the machine that
# runs the tests. A Windows build's programs get the toolkit probe in place
# of wm_close: the client area's place in Wine's frame comes from it.
set(drawing_tests_dir ${CMAKE_CURRENT_LIST_DIR})

# Line styles, marker shapes and text sizes read back from styles.f's saves,
# and a value out of range for each refused by one line.
function(drawing_style_tests runner route)
  foreach(program styles bad_style)
    cmake_language(CALL f77_${route}_executable ${program}_${route}
      SOURCES ${drawing_tests_dir}/${program}.f
      INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
      LIBS appwrap apptoolkit)
    runner_program(${runner} ${program} ${program}_${route})
  endforeach()
  runner_test(${runner} NAME drawing_fortran_${route}_styles DISPLAY TIMEOUT 120
    COMMAND bash ${drawing_tests_dir}/styles_check.sh "${${runner}_exec} ${styles}"
            ${${runner}_png_probe})
  # (A ';' would split a pattern into two arguments on its way here.)
  drawing_refusal_tests(${runner} drawing_fortran_${route}_bad_style ${bad_style}
    "1|^appwrap: set_line_style: ISTYLE = 4: 0 solid, 1 dashed, 2 dotted or 3 dash-dot"
    "2|^appwrap: set_line_style: ISTYLE = -1: "
    "3|^appwrap: set_marker: ISHAPE = 6, ISIZE = 5: shapes are 0 to 5"
    "4|^appwrap: set_marker: ISHAPE = 1, ISIZE = 0: .* sizes 1 to 200 pixels"
    "5|^appwrap: set_text_size: ISIZE = 0: text sizes are 1 to 200 pixels"
    "6|^appwrap: set_text_size: ISIZE = 201: ")
endfunction()

# drawing_refusal_tests(RUNNER NAME PROGRAM "N|PATTERN"...): the test NAME_N
# runs PROGRAM N, which must end with status 1 and one line matching PATTERN.
function(drawing_refusal_tests runner name program)
  foreach(c ${ARGN})
    string(REPLACE "|" ";" c "${c}")
    list(GET c 0 n)
    list(GET c 1 pattern)
    runner_test(${runner} NAME ${name}_${n} DISPLAY TIMEOUT 60
      COMMAND bash ${PROJECT_SOURCE_DIR}/tests/binding/fortran/expect_failure.sh 1 "${pattern}"
              ${${runner}_exec} ${program} ${n})
  endforeach()
endfunction()

# Legend, grid, title, error bars, a scale fitted to the data and a log
# axis read back from decor.f's saves; the DOUBLE PRECISION forms draw the
# same picture; the log picture on screen and clicks on it; each misuse
# refused by one line.
function(drawing_decor_tests runner)
  runner_routes(${runner} routes f2c ff2c gfortran flang)
  foreach(route ${routes})
    drawing_decor_route_tests(${runner} ${route})
  endforeach()
endfunction()

function(drawing_decor_route_tests runner route)
  cmake_language(CALL f77_${route}_executable decor_${route}
    SOURCES ${drawing_tests_dir}/decor.f
    INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
    LIBS appwrap apptoolkit)
  runner_program(${runner} program decor_${route})
  runner_test(${runner} NAME drawing_fortran_${route}_decor DISPLAY TIMEOUT 120
    COMMAND bash ${drawing_tests_dir}/decor_check.sh "${${runner}_exec} ${program}"
            ${${runner}_png_probe} ${CMAKE_BINARY_DIR}/screenshots/${route})
  set(closer ${${runner}_wm_close})
  if(${runner}_windows)
    runner_program(${runner} closer toolkit_probe)
  endif()
  runner_test(${runner} NAME drawing_fortran_${route}_decor_tour DISPLAY TIMEOUT 120
    COMMAND bash ${drawing_tests_dir}/decor_tour.sh ${program} ${${runner}_png_probe}
            ${closer} ${CMAKE_BINARY_DIR}/screenshots/${route})
  drawing_refusal_tests(${runner} drawing_fortran_${route}_decor_refused ${program}
    "1|^appwrap: draw_legend: IPOS = 5: 1 upper right, 2 upper left, 3 lower left or 4 lower right$"
    "2|^appwrap: set_drawing_scale: a scale end is 0 or below on a log axis"
    "3|^appwrap: scale_to_data: N = 1: no point with finite X and Y"
    "4|^appwrap: set_log_scale: IXLOG = 2, IYLOG = 0: each 1 .log axis. or 0 .linear.$"
    "5|^appwrap: scale_to_data_d: N = 1: no point with finite X and Y .on a log axis: above 0.")
endfunction()

# Images of 2-D fields, colour maps, the colour bar and contours read back
# from images.f's saves, and each mistake refused by one line.
function(drawing_image_tests runner route)
  foreach(program images bad_image)
    cmake_language(CALL f77_${route}_executable ${program}_${route}
      SOURCES ${drawing_tests_dir}/${program}.f
      INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
      LIBS appwrap apptoolkit)
    runner_program(${runner} ${program} ${program}_${route})
  endforeach()
  runner_test(${runner} NAME drawing_fortran_${route}_images DISPLAY TIMEOUT 120
    COMMAND bash ${drawing_tests_dir}/images_check.sh "${${runner}_exec} ${images}"
            ${${runner}_png_probe} ${CMAKE_BINARY_DIR}/screenshots/images-${route})
  set(cases
    "1|^appwrap: set_color_map: no colour map 'jet': 'viridis', 'magma', 'gray' or 'coolwarm'$"
    "2|^appwrap: draw_image: ZMIN = 4, ZMAX = 4: ZMIN must be below ZMAX$"
    "3|^appwrap: draw_image: NX = 0, NY = 2: "
    "4|^appwrap: draw_color_bar: no image drawn: call DRAW_IMAGE before DRAW_COLOR_BAR$")
  foreach(c ${cases})
    string(REPLACE "|" ";" c "${c}")
    list(GET c 0 n)
    list(GET c 1 pattern)
    runner_test(${runner} NAME drawing_fortran_${route}_bad_image_${n} DISPLAY TIMEOUT 60
      COMMAND bash ${PROJECT_SOURCE_DIR}/tests/binding/fortran/expect_failure.sh 1 "${pattern}"
              ${${runner}_exec} ${bad_image} ${n})
  endforeach()
endfunction()

# drawing.f's window toured (screen, saved PNG and SVG, click, redraw), and
# ticks.f's tick values for a table of scales, by every route.
function(drawing_fortran_tests runner)
  runner_routes(${runner} routes f2c gfortran)
  set(closer ${${runner}_wm_close})
  if(${runner}_windows)
    runner_program(${runner} closer toolkit_probe)
  endif()
  foreach(route ${routes})
    foreach(program drawing ticks)
      cmake_language(CALL f77_${route}_executable ${program}_${route}
        SOURCES ${drawing_tests_dir}/${program}.f
        INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
        LIBS appwrap apptoolkit)
      runner_program(${runner} ${program} ${program}_${route})
    endforeach()
    runner_test(${runner} NAME drawing_fortran_${route}_tour DISPLAY TIMEOUT 180
      COMMAND bash ${drawing_tests_dir}/drawing_tour.sh ${drawing} ${${runner}_png_probe}
              ${closer} ${CMAKE_BINARY_DIR}/screenshots/${route})
    runner_test(${runner} NAME drawing_fortran_${route}_tick_values DISPLAY TIMEOUT 120
      COMMAND bash ${drawing_tests_dir}/ticks_check.sh "${${runner}_exec} ${ticks}")
    drawing_style_tests(${runner} ${route})
  endforeach()
  runner_routes(${runner} image_routes f2c ff2c gfortran flang)
  foreach(route ${image_routes})
    drawing_image_tests(${runner} ${route})
  endforeach()
endfunction()

# The README's plot example, as built in demos/.
function(drawing_readme_plot_test runner)
  if(NOT TARGET plot)
    return()
  endif()
  set(closer ${${runner}_wm_close})
  if(${runner}_windows)
    runner_program(${runner} closer toolkit_probe)
  endif()
  runner_program(${runner} program plot)
  runner_test(${runner} NAME drawing_readme_plot DISPLAY TIMEOUT 120
    COMMAND bash ${drawing_tests_dir}/plot_check.sh ${program}
            ${PROJECT_SOURCE_DIR}/demos/plot/plot.f ${PROJECT_SOURCE_DIR}/README.md
            ${${runner}_png_probe} ${closer} ${CMAKE_BINARY_DIR}/screenshots)
endfunction()

# Saves onto links, special files, unwritable and long names (a table of
# cases), and saves killed at random moments, by every route.
function(drawing_save_tests runner)
  runner_routes(${runner} routes f2c gfortran)
  set(kills 30)
  if(${runner}_windows)
    set(kills 12)
  endif()
  foreach(route ${routes})
    cmake_language(CALL f77_${route}_executable save_${route}
      SOURCES ${drawing_tests_dir}/save.f
      INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
      LIBS appwrap apptoolkit)
    runner_program(${runner} program save_${route})
    runner_test(${runner} NAME drawing_fortran_${route}_save_cases DISPLAY TIMEOUT 180
      COMMAND bash ${drawing_tests_dir}/save_check.sh ${program})
    runner_test(${runner} NAME drawing_fortran_${route}_killed_saves DISPLAY TIMEOUT 300
      COMMAND bash ${drawing_tests_dir}/save_kill_check.sh ${program} ${kills})
    # Its kills land in a save's few milliseconds: three of ctest's slots
    # keep a loaded machine from stretching the run past its waits.
    set_tests_properties(${${runner}_prefix}drawing_fortran_${route}_killed_saves
      PROPERTIES PROCESSORS 3)
  endforeach()
endfunction()

# DOUBLE PRECISION drawing against REAL drawing (doubles.f): the same
# picture byte for byte, and a narrow scale far from 0 in its places.
function(drawing_double_tests runner)
  runner_routes(${runner} routes f2c ff2c gfortran flang)
  foreach(route ${routes})
    cmake_language(CALL f77_${route}_executable doubles_${route}
      SOURCES ${drawing_tests_dir}/doubles.f
      INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
      LIBS appwrap apptoolkit)
    runner_program(${runner} program doubles_${route})
    runner_test(${runner} NAME drawing_fortran_${route}_doubles DISPLAY TIMEOUT 120
      COMMAND bash ${drawing_tests_dir}/doubles_check.sh "${${runner}_exec} ${program}"
              ${${runner}_png_probe})
  endforeach()
endfunction()

# SVG of long polylines (long_svg.f): in elements SVG readers take, the
# same picture as one element.
function(drawing_long_svg_test runner)
  f77_gfortran_executable(long_svg_gfortran
    SOURCES ${drawing_tests_dir}/long_svg.f
    INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
    LIBS appwrap apptoolkit)
  runner_program(${runner} program long_svg_gfortran)
  runner_test(${runner} NAME drawing_fortran_long_svg DISPLAY TIMEOUT 180
    COMMAND bash ${drawing_tests_dir}/long_svg_check.sh "${${runner}_exec} ${program}"
            ${${runner}_png_probe})
endfunction()

function(drawing_tests_for runner)
  drawing_fortran_tests(${runner})
  drawing_double_tests(${runner})
  drawing_long_svg_test(${runner})
  drawing_decor_tests(${runner})
  drawing_save_tests(${runner})
  drawing_readme_plot_test(${runner})
endfunction()
