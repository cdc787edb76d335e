# The binding's tests that every target runs, one function each, given the
# runner (tests/support/runners.cmake); binding_tests_for(RUNNER) calls them.
# Each Fortran 77 program is built by every route of the runner's, and its
# tests are named by the route: binding_fortran_ROUTE_...
set(binding_tests_dir ${CMAKE_CURRENT_LIST_DIR})

# conventions.f against the recording toolkit: what it gets back, and what
# reaches the toolkit. (Under Wine a text dialog's answer comes back with
# '\' for '/': tests/wine/conventions.sh.)
function(binding_conventions_tests runner)
  set(check ${binding_tests_dir}/fortran/expect_output.sh)
  if(${runner}_windows)
    set(check bash ${PROJECT_SOURCE_DIR}/tests/wine/conventions.sh)
  endif()
  runner_routes(${runner} routes f2c ff2c gfortran flang)
  foreach(route ${routes})
    cmake_language(CALL f77_${route}_executable binding_${route}_conventions
      SOURCES ${binding_tests_dir}/fortran/conventions.f
      INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
      LIBS appwrap app_recording_double)
    runner_test(${runner} NAME binding_fortran_${route}_conventions TIMEOUT 120
      COMMAND ${check} ${binding_tests_dir}/fortran/conventions.out
              ${binding_tests_dir}/fortran/conventions.trace
              $<TARGET_FILE:binding_${route}_conventions>
      ENVIRONMENT "APPWRAP_DOUBLE_EVENTS=  About||Quit,  About|None|Proc|show text||end"
                  "APPWRAP_DOUBLE_LOOP=Quit,Proc")
  endforeach()
endfunction()

# A hook that is neither 0, -1 nor a procedure is reported.
function(binding_bad_hook_tests runner)
  runner_routes(${runner} routes f2c ff2c gfortran flang)
  foreach(route ${routes})
    cmake_language(CALL f77_${route}_executable binding_${route}_badhook
      SOURCES ${binding_tests_dir}/fortran/badhook.f
      INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
      LIBS appwrap app_recording_double)
    # (A ';' would split the pattern into two arguments on its way here.)
    runner_test(${runner} NAME binding_fortran_${route}_bad_hook_is_reported
      COMMAND bash ${binding_tests_dir}/fortran/expect_failure.sh 1
              "^appwrap: new_button: the hook holds the integer 5. give 0"
              ${${runner}_exec} $<TARGET_FILE:binding_${route}_badhook>)
  endforeach()
endfunction()

# Controls changed after creation, the controls that hold a value, a
# computation answering through check_event, and the close box's hook; the
# tour ends by the close box (asked twice) or by Quit (del_app in a hook).
function(binding_controls_tour_tests runner)
  runner_routes(${runner} routes f2c ff2c gfortran flang)
  runner_program(${runner} probe toolkit_probe)
  foreach(route ${routes})
    cmake_language(CALL f77_${route}_executable binding_${route}_controls
      SOURCES ${binding_tests_dir}/fortran/controls.f
      INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR} ${binding_tests_dir}/fortran
      LIBS appwrap apptoolkit)
    runner_program(${runner} program binding_${route}_controls)
    foreach(end close quit)
      runner_test(${runner} NAME binding_fortran_${route}_controls_tour_${end} DISPLAY
        TIMEOUT 180 ENVIRONMENT "WM_CLOSE=${${runner}_wm_close}"
        COMMAND bash ${binding_tests_dir}/fortran/controls_tour.sh ${program} ${probe}
                ${CMAKE_BINARY_DIR}/screenshots/${route} ${end})
    endforeach()
  endforeach()
endfunction()

# Calls before NEW_APP or after the end, a closed window's handles, a full
# record space, windows made and closed in a loop (50,000; 1,000 under Wine,
# where each costs some 28 ms), a close in its own hook. The sanitizers hold
# freed memory back (quarantine): the resident size is compared in the
# plain builds only.
function(binding_lifecycle_tests runner)
  runner_routes(${runner} routes f2c ff2c gfortran flang)
  set(rss checked)
  if(APPWRAP_SANITIZE)
    set(rss unchecked)
  endif()
  set(cycles)
  if(${runner}_windows)
    set(cycles 1000)
  endif()
  foreach(route ${routes})
    cmake_language(CALL f77_${route}_executable binding_${route}_lifecycle
      SOURCES ${binding_tests_dir}/fortran/lifecycle.f
      INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
      LIBS appwrap apptoolkit)
    runner_program(${runner} program binding_${route}_lifecycle)
    runner_test(${runner} NAME binding_fortran_${route}_lifecycle DISPLAY TIMEOUT 300
      ENVIRONMENT "WM_CLOSE=${${runner}_x_wm_close}" "LIFECYCLE_RSS=${rss}" "NO_STOP_MESSAGE=1"
      COMMAND bash ${binding_tests_dir}/fortran/lifecycle.sh ${program} ${cycles})
  endforeach()
endfunction()

# Timers through the loops, timed by a wall clock, and bad intervals.
function(binding_timer_tests runner)
  runner_routes(${runner} routes f2c ff2c gfortran flang)
  foreach(route ${routes})
    cmake_language(CALL f77_${route}_executable binding_${route}_timers
      SOURCES ${binding_tests_dir}/fortran/timers.f
      C_SOURCES ${binding_tests_dir}/fortran/wall_clock.c
      INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
      LIBS appwrap apptoolkit)
    runner_program(${runner} program binding_${route}_timers)
    runner_test(${runner} NAME binding_fortran_${route}_timers DISPLAY TIMEOUT 120
      COMMAND bash ${binding_tests_dir}/fortran/timers.sh ${program})
  endforeach()
endfunction()

# Changes made by a hook show while it goes on computing.
function(binding_shows_at_once_tests runner)
  runner_routes(${runner} routes f2c ff2c gfortran flang)
  foreach(route ${routes})
    cmake_language(CALL f77_${route}_executable binding_${route}_shows
      SOURCES ${binding_tests_dir}/fortran/shows.f
      C_SOURCES ${binding_tests_dir}/fortran/wall_clock.c
      INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
      LIBS appwrap apptoolkit)
    runner_program(${runner} program binding_${route}_shows)
    runner_test(${runner} NAME binding_fortran_${route}_shows_at_once DISPLAY TIMEOUT 120
      COMMAND bash ${binding_tests_dir}/fortran/shows_tour.sh ${program}
              ${CMAKE_BINARY_DIR}/screenshots/${route})
  endforeach()
endfunction()

function(binding_tests_for runner)
  binding_conventions_tests(${runner})
  binding_bad_hook_tests(${runner})
  binding_controls_tour_tests(${runner})
  binding_lifecycle_tests(${runner})
  binding_timer_tests(${runner})
  binding_shows_at_once_tests(${runner})
endfunction()
