include(CMakePackageConfigHelpers)

install(TARGETS qorn EXPORT qornTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT qornTargets NAMESPACE qorn:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/qorn)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/qornConfig.cmake.in
  ${PROJECT_BINARY_DIR}/qornConfig.cmake INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/qorn)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/qornConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/qornConfig.cmake ${PROJECT_BINARY_DIR}/qornConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/qorn)

configure_file(${PROJECT_SOURCE_DIR}/cmake/qorn.pc.in ${PROJECT_BINARY_DIR}/qorn.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/qorn.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
