# The porting face: the manual's header names (include/qorn-dos/: conio.h, dos.h, dir.h,
# bios.h, ibm.h, qorn.h) for C and C++ programs, as the CMake target qorn::dos and the
# pkg-config module qorn-dos. They sit in a folder of their own, added only by these, so that
# they never stand in for the system's headers in other programs.

# What a C program needs beside the static libqorn.a: the library is C++ inside.
set(QORN_CXX_RUNTIME "")
foreach(runtime IN LISTS CMAKE_CXX_IMPLICIT_LINK_LIBRARIES)
  if(runtime MATCHES "^(stdc\\+\\+|c\\+\\+|c\\+\\+abi|m)$")
    list(APPEND QORN_CXX_RUNTIME ${runtime})
  endif()
endforeach()

add_library(qorn_dos INTERFACE)
add_library(qorn::dos ALIAS qorn_dos)
set_target_properties(qorn_dos PROPERTIES EXPORT_NAME dos)
# The library's own include folder comes second, for the file calls by DOS path that dos.h
# brings in (<qorn/pc/dos_files.h>); the porting qorn.h, first, is the one a port finds.
target_include_directories(qorn_dos INTERFACE
  $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include/qorn-dos>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/qorn-dos>
  $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
# Linked only: qorn::qorn's include folder (whose qorn.h is the C++ one) and its C++20 must
# not reach a port, which may be C or C++11.
target_link_libraries(qorn_dos INTERFACE $<LINK_ONLY:qorn>)
if(NOT BUILD_SHARED_LIBS)
  target_link_libraries(qorn_dos INTERFACE ${QORN_CXX_RUNTIME})
endif()

if(QORN_INSTALL)
  install(TARGETS qorn_dos EXPORT qornTargets)
  # qorn-dos.pc beside qorn.pc, with no -std flag: a port is compiled as it is written.
  list(TRANSFORM QORN_CXX_RUNTIME PREPEND -l OUTPUT_VARIABLE qorn_runtime_flags)
  list(JOIN qorn_runtime_flags " " qorn_runtime_flags)
  string(STRIP "${QORN_PC_LIBS_PRIVATE} ${qorn_runtime_flags}" QORN_DOS_PC_LIBS_PRIVATE)
  set(QORN_DOS_PC_LIBS "-L\${libdir} -lqorn")
  if(NOT BUILD_SHARED_LIBS)
    string(APPEND QORN_DOS_PC_LIBS " ${QORN_DOS_PC_LIBS_PRIVATE}")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/qorn-dos.pc.in ${PROJECT_BINARY_DIR}/qorn-dos.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/qorn-dos.pc DESTINATION ${QORN_PC_DIR})
endif()

# The test ports are C sources, compiled as C and as C++.
if(QORN_BUILD_TESTS AND QORN_BUILD_PROGRAMS)
  enable_language(C)
  add_subdirectory(tests/porting)
endif()
