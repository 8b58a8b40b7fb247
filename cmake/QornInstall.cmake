# Install rules: the library, its headers, the CMake package (find_package(qorn)) and qorn.pc.
include(CMakePackageConfigHelpers)

set(QORN_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/qorn)

install(TARGETS qorn EXPORT qornTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT qornTargets NAMESPACE qorn:: DESTINATION ${QORN_CMAKE_DIR})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/qornConfig.cmake.in
  ${PROJECT_BINARY_DIR}/qornConfig.cmake INSTALL_DESTINATION ${QORN_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/qornConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/qornConfig.cmake ${PROJECT_BINARY_DIR}/qornConfigVersion.cmake
  DESTINATION ${QORN_CMAKE_DIR})

# qorn.pc finds the prefix from its own place, so the installed tree can be moved. The host
# libraries go into Libs.private, for static linking (pkg-config --static), and into Libs as
# well when the library is static. They are named as linker flags rather than as required
# modules, so that their compiler flags stay out of a program's.
set(QORN_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH QORN_PC_TO_PREFIX /${QORN_PC_DIR} /)
string(REGEX REPLACE "/$" "" QORN_PC_TO_PREFIX "${QORN_PC_TO_PREFIX}")
set(QORN_PC_LIBS_PRIVATE "")
foreach(module IN LISTS QORN_PKGCONFIG_REQUIRES)
  string(TOUPPER ${module} module_var)
  foreach(dir IN LISTS QORN_${module_var}_LIBRARY_DIRS)
    if(NOT dir IN_LIST CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
      list(APPEND QORN_PC_LIBS_PRIVATE -L${dir})
    endif()
  endforeach()
  list(TRANSFORM QORN_${module_var}_LIBRARIES PREPEND -l OUTPUT_VARIABLE module_libs)
  list(APPEND QORN_PC_LIBS_PRIVATE ${module_libs})
endforeach()
list(JOIN QORN_PC_LIBS_PRIVATE " " QORN_PC_LIBS_PRIVATE)
set(QORN_PC_LIBS "-L\${libdir} -lqorn")
if(NOT BUILD_SHARED_LIBS)
  string(APPEND QORN_PC_LIBS " ${QORN_PC_LIBS_PRIVATE}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/qorn.pc.in ${PROJECT_BINARY_DIR}/qorn.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/qorn.pc DESTINATION ${QORN_PC_DIR})
