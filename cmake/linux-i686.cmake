# 32-bit Linux (i386) on an x86_64 Debian machine: the multilib compilers
# with -m32, and Debian's :i386 development packages.
#   cmake -S . -B build-i386 -DCMAKE_TOOLCHAIN_FILE=cmake/linux-i686.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
# The same flag for the compiler commands the project runs itself: gfortran
# (cmake/Fortran77.cmake) and a user's build in the install test.
set(APPWRAP_MACHINE_FLAGS -m32)
set(FLTK_CONFIG i686-linux-gnu-fltk-config CACHE FILEPATH "FLTK's config script for i386")
set(PKG_CONFIG_EXECUTABLE i686-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for the i386 libraries (cairo)")
