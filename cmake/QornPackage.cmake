# cpack: a .tar.gz and a .deb of what `cmake --install` installs (library, headers, CMake
# package, qorn.pc, programs). The `package` preset builds it the Debian way: prefix /usr,
# so the library goes to the multiarch directory (lib/x86_64-linux-gnu), and libqorn.so.
set(CPACK_PACKAGE_NAME qorn)
set(CPACK_PACKAGE_VENDOR "QORN for Unix")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "DOS-era text-mode function library on an emulated PC")
set(CPACK_PACKAGE_DESCRIPTION
  "A C++ rebuild of a 1989 MS-DOS text-mode function library (dates, date and time converters, finance, numeric, cursor, keyboard and menus) over an emulated PC drawn in an xterm-compatible terminal, with its demonstration programs.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES OFF)

set(QORN_PACKAGE_CONTACT "QORN for Unix maintainers <qorn@example.org>"
  CACHE STRING "Maintainer named in the .deb")
set(CPACK_PACKAGE_CONTACT ${QORN_PACKAGE_CONTACT})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
# Dependencies from the binaries themselves (dpkg-shlibdeps, in dpkg-dev), a shlibs file for
# libqorn.so and the ldconfig trigger.
find_program(QORN_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QORN_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)

include(CPack)
