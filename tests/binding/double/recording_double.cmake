# The recording double of app.h as the library app_recording_double, for
# every platform's test folder. Its records come from the toolkit's own low
# arena, as real handles do; RESERVE is the platform's reserve_*.cpp.
set(RECORDING_DOUBLE_DIR ${CMAKE_CURRENT_LIST_DIR})
function(add_recording_double reserve)
  set(common ${PROJECT_SOURCE_DIR}/toolkit/common)
  add_library(app_recording_double STATIC ${RECORDING_DOUBLE_DIR}/recording_toolkit.cpp
    ${common}/arena.cpp ${common}/report.cpp ${common}/${reserve})
  target_link_libraries(app_recording_double PUBLIC app_interface)
  target_include_directories(app_recording_double PRIVATE ${common})
  target_include_directories(app_recording_double PUBLIC ${RECORDING_DOUBLE_DIR}/..)
endfunction()
