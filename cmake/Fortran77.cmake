# Fortran built with the project's compilers. Fixed-form Fortran 77 programs
# three ways: translated by f2c and compiled as C against Debian's libf2c
# (whose main() calls MAIN__); compiled by gfortran with its own conventions
# (the binding's name_ entry points); or by gfortran -ff2c, which takes f2c's
# (name__, and REAL functions return a C double). Free-form programs with
# gfortran, and the free-form module that the binding library carries.
# A toolchain file's APPWRAP_MACHINE_FLAGS (-m32 for i386) reach gfortran.

# Cross builds for Windows have no libf2c: there the toolchain file names
# mingw-w64's gfortran (APPWRAP_GFORTRAN) and only the gfortran route exists.
if(APPWRAP_GFORTRAN)
  set(GFORTRAN_EXECUTABLE ${APPWRAP_GFORTRAN})
else()
  find_program(F2C_EXECUTABLE f2c REQUIRED)
  find_program(GFORTRAN_EXECUTABLE gfortran)
  find_library(F2C_LIBRARY f2c REQUIRED)
endif()

# LLVM flang (flang-new), a third compiler on 64-bit Linux: gfortran's link
# names and size_t hidden lengths, LOGICAL 4 bytes with .TRUE. 1. Its
# programs link through the C++ compiler with flang's run-time libraries,
# as gfortran's do, so the sanitizer builds link them too.
if(NOT APPWRAP_GFORTRAN AND NOT APPWRAP_MACHINE_FLAGS)
  find_program(FLANG_EXECUTABLE NAMES flang-new-19 flang-new)
endif()
if(FLANG_EXECUTABLE)
  get_filename_component(_flang_real ${FLANG_EXECUTABLE} REALPATH)
  get_filename_component(_flang_bin ${_flang_real} DIRECTORY)
  get_filename_component(FLANG_LIBRARY_DIR ${_flang_bin}/../lib ABSOLUTE)
  set(FLANG_RUNTIME_LIBRARIES ${FLANG_LIBRARY_DIR}/libFortranRuntime.a
      ${FLANG_LIBRARY_DIR}/libFortranDecimal.a)
endif()

# f77_flang_executable(target SOURCES a.f [C_SOURCES x.c] [INCLUDE_DIRS d] [LIBS l])
function(f77_flang_executable target)
  _flang_build(${target} "-ffixed-form" ${ARGN})
endfunction()

# f90_flang_executable(target ... [DEPENDS m.mod]): free form with flang.
function(f90_flang_executable target)
  _flang_build(${target} "-ffree-form" ${ARGN})
endfunction()

function(_flang_build target form_flags)
  if(NOT FLANG_EXECUTABLE)
    message(FATAL_ERROR "flang-new is needed to build ${target}")
  endif()
  _fortran_program(${target} flang "${FLANG_EXECUTABLE};-c;${form_flags};-g;-module-dir;OUT_DIR"
    "${FLANG_RUNTIME_LIBRARIES};m" ${ARGN})
endfunction()

# _fortran_program(target suffix compile link-libs SOURCES ... [C_SOURCES ...]
#                  [INCLUDE_DIRS ...] [LIBS ...] [DEPENDS ...]): each source
# compiled by the list compile (OUT_DIR in it names the target's object and
# module folder), linked through the C++ compiler with link-libs.
function(_fortran_program target suffix compile link_libs)
  cmake_parse_arguments(A "" "" "SOURCES;C_SOURCES;INCLUDE_DIRS;LIBS;DEPENDS" ${ARGN})
  set(objs)
  set(inc_flags)
  set(inc_files)
  foreach(d ${A_INCLUDE_DIRS})
    list(APPEND inc_flags -I${d})
    file(GLOB d_inc_files ${d}/*.inc)
    list(APPEND inc_files ${d_inc_files})
  endforeach()
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}.${suffix})
  string(REPLACE OUT_DIR ${out_dir} compile "${compile}")
  list(GET compile 0 compiler)
  get_filename_component(compiler ${compiler} NAME)
  foreach(src ${A_SOURCES})
    get_filename_component(abs ${src} ABSOLUTE)
    get_filename_component(stem ${src} NAME_WE)
    set(obj ${out_dir}/${stem}.o)
    add_custom_command(OUTPUT ${obj}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${compile} ${inc_flags} -o ${obj} ${abs}
      DEPENDS ${abs} ${inc_files} ${A_DEPENDS}
      COMMENT "${compiler} ${src}" VERBATIM)
    list(APPEND objs ${obj})
  endforeach()
  set_source_files_properties(${objs} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
  add_executable(${target} ${objs} ${A_C_SOURCES})
  target_link_libraries(${target} PRIVATE ${A_LIBS} ${link_libs})
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
endfunction()

# flang_module_object(target SOURCE m.f90 MODULE_DIR dir): the module
# compiled by flang into target's objects beside gfortran's (their symbols
# differ), its .mod, which only flang reads, into dir.
function(flang_module_object target)
  cmake_parse_arguments(A "" "SOURCE;MODULE_DIR" "" ${ARGN})
  get_filename_component(abs ${A_SOURCE} ABSOLUTE)
  get_filename_component(stem ${A_SOURCE} NAME_WE)
  set(obj ${CMAKE_CURRENT_BINARY_DIR}/${stem}.flang.o)
  add_custom_command(OUTPUT ${obj} ${A_MODULE_DIR}/${stem}.mod
    COMMAND ${CMAKE_COMMAND} -E make_directory ${A_MODULE_DIR}
    COMMAND ${FLANG_EXECUTABLE} -c -O2 -g -fPIC -module-dir ${A_MODULE_DIR} -o ${obj} ${abs}
    DEPENDS ${abs}
    COMMENT "flang module ${A_SOURCE}" VERBATIM)
  set_source_files_properties(${obj} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
  target_sources(${target} PRIVATE ${obj})
endfunction()

# f77_f2c_executable(target SOURCES a.f b.f [C_SOURCES x.c] [INCLUDE_DIRS d] [LIBS l])
function(f77_f2c_executable target)
  cmake_parse_arguments(A "" "" "SOURCES;C_SOURCES;INCLUDE_DIRS;LIBS" ${ARGN})
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}.f2c)
  file(MAKE_DIRECTORY ${out_dir})
  set(c_files)
  set(inc_flags)
  set(inc_files)
  foreach(d ${A_INCLUDE_DIRS})
    list(APPEND inc_flags -I${d})
    # Translate again when an included file changes.
    file(GLOB d_inc_files ${d}/*.inc)
    list(APPEND inc_files ${d_inc_files})
  endforeach()
  foreach(src ${A_SOURCES})
    get_filename_component(abs ${src} ABSOLUTE)
    get_filename_component(stem ${src} NAME_WE)
    set(c_file ${out_dir}/${stem}.c)
    # f2c writes the C file beside its -d folder; -A: ANSI C, -a: automatic locals.
    add_custom_command(OUTPUT ${c_file}
      COMMAND ${F2C_EXECUTABLE} -A -a -w ${inc_flags} -d${out_dir} ${abs}
      DEPENDS ${abs} ${inc_files}
      COMMENT "f2c ${src}" VERBATIM)
    list(APPEND c_files ${c_file})
  endforeach()
  add_executable(${target} ${c_files} ${A_C_SOURCES})
  # Generated C: silence the warnings f2c's output always raises. f2c defines
  # a COMMON block in every file that names it, as a common symbol: the
  # linker must merge them (GCC's default is -fno-common).
  set_source_files_properties(${c_files} PROPERTIES COMPILE_OPTIONS "-w;-fcommon")
  target_link_libraries(${target} PRIVATE ${A_LIBS} ${F2C_LIBRARY} m)
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
endfunction()

# f77_gfortran_executable(target SOURCES a.f [C_SOURCES x.c] [INCLUDE_DIRS d] [LIBS l])
function(f77_gfortran_executable target)
  _gfortran_build(${target} "-ffixed-form;-std=legacy" ${ARGN})
endfunction()

# f77_ff2c_executable(target ...): the same, compiled with gfortran -ff2c.
function(f77_ff2c_executable target)
  _gfortran_build(${target} "-ff2c;-ffixed-form;-std=legacy" ${ARGN})
endfunction()

# f90_gfortran_executable(target ... [DEPENDS m.mod]): free form; gfortran
# finds the modules it uses in INCLUDE_DIRS, and DEPENDS names their files.
function(f90_gfortran_executable target)
  _gfortran_build(${target} "-ffree-form;-std=f2008" ${ARGN})
endfunction()

function(_gfortran_build target form_flags)
  if(NOT GFORTRAN_EXECUTABLE)
    message(FATAL_ERROR "gfortran is needed to build ${target}")
  endif()
  _gfortran_sanitize_flags(san_flags)
  set(libs gfortran m)
  if(WIN32)
    set(libs gfortran quadmath)
  endif()
  _fortran_program(${target} gf
    "${GFORTRAN_EXECUTABLE};-c;${form_flags};-g;${APPWRAP_MACHINE_FLAGS};${san_flags};-JOUT_DIR"
    "${libs}" ${ARGN})
endfunction()

# gfortran_module_object(target SOURCE m.f90 MODULE_DIR dir): compiles a
# free-form module with gfortran into target's objects, its .mod into dir.
# The object joins a C++ library without making it a Fortran one, so C and
# C++ programs that link the library need no Fortran run-time.
function(gfortran_module_object target)
  cmake_parse_arguments(A "" "SOURCE;MODULE_DIR" "" ${ARGN})
  get_filename_component(abs ${A_SOURCE} ABSOLUTE)
  get_filename_component(stem ${A_SOURCE} NAME_WE)
  set(obj ${CMAKE_CURRENT_BINARY_DIR}/${stem}.f90.o)
  _gfortran_sanitize_flags(san_flags)
  set(pic_flag)
  if(NOT WIN32) # all code is position-independent there
    set(pic_flag -fPIC)
  endif()
  add_custom_command(OUTPUT ${obj} ${A_MODULE_DIR}/${stem}.mod
    COMMAND ${CMAKE_COMMAND} -E make_directory ${A_MODULE_DIR}
    COMMAND ${GFORTRAN_EXECUTABLE} -c -std=f2008 -Wall -Wextra -O2 -g ${pic_flag}
            ${APPWRAP_MACHINE_FLAGS} ${san_flags}
            -J${A_MODULE_DIR} -o ${obj} ${abs}
    DEPENDS ${abs}
    COMMENT "gfortran module ${A_SOURCE}" VERBATIM)
  set_source_files_properties(${obj} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
  target_sources(${target} PRIVATE ${obj})
endfunction()

function(_gfortran_sanitize_flags out)
  set(flags)
  if(APPWRAP_SANITIZE)
    set(flags -fsanitize=address,undefined)
  endif()
  set(${out} ${flags} PARENT_SCOPE)
endfunction()
