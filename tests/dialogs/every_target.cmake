# The dialog tests that every target runs, given the runner
# (tests/support/runners.cmake); dialogs_tests_for(RUNNER) calls them.
set(dialogs_tests_dir ${CMAKE_CURRENT_LIST_DIR})

# The namelist dialog, edited and cancelled through namelist.f, and the
# file dialogs through files.f, by every route.
function(dialogs_tests_for runner)
  runner_routes(${runner} routes f2c ff2c gfortran flang)
  foreach(route ${routes})
    cmake_language(CALL f77_${route}_executable dialogs_namelist_${route}
      SOURCES ${dialogs_tests_dir}/namelist.f
      INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
      LIBS appwrap apptoolkit)
    runner_program(${runner} program dialogs_namelist_${route})
    runner_test(${runner} NAME dialogs_fortran_${route}_namelist DISPLAY TIMEOUT 120
      COMMAND bash ${dialogs_tests_dir}/namelist_tour.sh ${program}
              ${CMAKE_BINARY_DIR}/screenshots/${route})
  endforeach()
  # A malformed file type text: one line naming the entry point, status 1.
  foreach(route ${routes})
    cmake_language(CALL f77_${route}_executable dialogs_badtypes_${route}
      SOURCES ${dialogs_tests_dir}/badtypes.f
      INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
      LIBS appwrap apptoolkit)
    runner_program(${runner} program dialogs_badtypes_${route})
    runner_test(${runner} NAME dialogs_fortran_${route}_malformed_file_types DISPLAY TIMEOUT 60
      COMMAND bash ${PROJECT_SOURCE_DIR}/tests/binding/fortran/expect_failure.sh 1
              "^appwrap: set_file_types: file type 2 is 'Text \\*.txt'. give a label"
              ${${runner}_exec} ${program})
  endforeach()
  # The file dialogs: filters, question, replacing, a fast-typed path.
  foreach(route ${routes})
    cmake_language(CALL f77_${route}_executable dialogs_files_${route}
      SOURCES ${dialogs_tests_dir}/files.f
      INCLUDE_DIRS ${APPWRAP_FORTRAN_INCLUDE_DIR}
      LIBS appwrap apptoolkit)
    runner_program(${runner} program dialogs_files_${route})
    runner_test(${runner} NAME dialogs_fortran_${route}_file_dialogs DISPLAY TIMEOUT 120
      COMMAND bash ${dialogs_tests_dir}/files_tour.sh ${program}
              ${CMAKE_BINARY_DIR}/screenshots/${route})
  endforeach()
endfunction()
