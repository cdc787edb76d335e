# Shared by the mingw-w64 toolchain files: compilers by triplet, the
# target's own libraries only, and programs that need no mingw runtime DLL.
set(CMAKE_C_COMPILER ${APPWRAP_MINGW_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${APPWRAP_MINGW_TRIPLET}-g++)
set(CMAKE_RC_COMPILER ${APPWRAP_MINGW_TRIPLET}-windres)
set(APPWRAP_GFORTRAN ${APPWRAP_MINGW_TRIPLET}-gfortran)
set(APPWRAP_OBJDUMP ${APPWRAP_MINGW_TRIPLET}-objdump)
set(CMAKE_FIND_ROOT_PATH /usr/${APPWRAP_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# The C99 printf of mingw-w64 (%zu and the like), not msvcrt's.
set(CMAKE_C_FLAGS_INIT "-D__USE_MINGW_ANSI_STDIO=1")
set(CMAKE_CXX_FLAGS_INIT "-D__USE_MINGW_ANSI_STDIO=1")
# libgcc, libstdc++ (and libgfortran) linked in: a program runs from a
# folder holding only itself and apptoolkit.dll.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
# Tests run the programs under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
