# The Windows package: one ZIP per target (cmake --build DIR --target package)
# with the DLL, the binding, its headers, the demos and how to build with
# mingw-w64's gfortran.
install(FILES ${PROJECT_SOURCE_DIR}/docs/windows-package.txt DESTINATION . RENAME README.txt)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(APPWRAP_PACKAGE_TARGET win64)
else()
  set(APPWRAP_PACKAGE_TARGET win32)
endif()
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME appwrap)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME appwrap-${PROJECT_VERSION}-${APPWRAP_PACKAGE_TARGET})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON) # debug information stays in the build tree
include(CPack)
