# The toolkit's tests that every target runs, one function each, given the
# runner (tests/support/runners.cmake); toolkit_tests_for(RUNNER) calls them.
set(toolkit_tests_dir ${CMAKE_CURRENT_LIST_DIR})
include(GoogleTest)
include(${toolkit_tests_dir}/window_tests.cmake)

# The probe's window worked step by step (window_tests.cmake).
function(toolkit_window_tests runner)
  runner_program(${runner} probe toolkit_probe)
  foreach(entry ${toolkit_window_tests})
    string(REPLACE "=" ";" parts "${entry}")
    string(REPLACE "," ";" parts "${parts}")
    list(POP_FRONT parts name)
    set(env)
    if(${runner}_windows)
      set(env PROBE_RUNNER=wine)
    endif()
    runner_test(${runner} NAME toolkit_${name} DISPLAY TIMEOUT 180 ENVIRONMENT ${env}
      COMMAND bash ${toolkit_tests_dir}/probe_window.sh ${probe} ${${runner}_wm_close}
              ${CMAKE_BINARY_DIR}/screenshots ${parts})
  endforeach()
endfunction()

# Each dialog answered by Return and by Escape.
function(toolkit_dialog_tests runner)
  runner_program(${runner} probe toolkit_probe)
  set(env)
  if(${runner}_windows)
    set(env PROBE_RUNNER=wine)
  endif()
  foreach(how return escape)
    runner_test(${runner} NAME toolkit_dialogs_${how} DISPLAY TIMEOUT 180 ENVIRONMENT ${env}
      COMMAND bash ${toolkit_tests_dir}/probe_dialogs.sh ${probe}
              ${CMAKE_BINARY_DIR}/screenshots ${how})
  endforeach()
endfunction()

# No address range below 2^31 left for the records: a clear line, no
# application. (A 32-bit Windows process has nothing above it to use.)
function(toolkit_no_low_memory_test runner)
  if(${runner}_windows AND NOT CMAKE_SIZEOF_VOID_P EQUAL 8)
    return()
  endif()
  add_executable(toolkit_no_low_memory ${toolkit_tests_dir}/no_low_memory.cpp)
  target_link_libraries(toolkit_no_low_memory PRIVATE apptoolkit)
  runner_program(${runner} program toolkit_no_low_memory)
  runner_test(${runner} NAME toolkit_no_low_memory DISPLAY
    COMMAND ${${runner}_exec} ${program})
endfunction()

# The rules in toolkit/common/ (keys, layout, the list area, the list box's
# record) without a display: the common sources with a stand-in for what a
# backend gives (headless_backend.cpp). Not in Windows builds: Debian has no
# GoogleTest for mingw-w64, and its sources need std::mutex, which
# mingw-w64's win32-thread compilers lack.
function(toolkit_common_rules_test runner)
  if(${runner}_windows)
    return()
  endif()
  set(common ${PROJECT_SOURCE_DIR}/toolkit/common)
  add_executable(toolkit_common_rules_test ${toolkit_tests_dir}/common_rules_test.cpp
    ${toolkit_tests_dir}/box_layout_test.cpp ${common}/box_layout.cpp ${common}/containers.cpp
    ${toolkit_tests_dir}/headless_backend.cpp ${common}/arena.cpp ${common}/changes.cpp
    ${common}/drawing_records.cpp ${common}/fonts.cpp ${common}/keys.cpp ${common}/layout.cpp
    ${common}/list_area.cpp ${common}/records.cpp ${common}/report.cpp ${common}/reserve_mmap.cpp
    ${toolkit_tests_dir}/number_box_test.cpp ${common}/number_box.cpp
    ${toolkit_tests_dir}/tables_test.cpp ${common}/table_store.cpp ${common}/tables.cpp
    # the form dialog's values and the file dialogs' filters
    ${toolkit_tests_dir}/form_values_test.cpp ${common}/form_values.cpp ${common}/file_types.cpp)
  target_link_libraries(toolkit_common_rules_test PRIVATE apptoolkit_private apptk_drawing
                                                          GTest::gtest_main)
  gtest_discover_tests(toolkit_common_rules_test TEST_PREFIX toolkit_common_ DISCOVERY_TIMEOUT 60)
endfunction()

function(toolkit_tests_for runner)
  toolkit_window_tests(${runner})
  toolkit_dialog_tests(${runner})
  toolkit_no_low_memory_test(${runner})
  toolkit_common_rules_test(${runner})
endfunction()
