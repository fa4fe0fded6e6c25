# What `cmake --install` delivers. The engine and all that it loads share a folder of their own.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(engine_folder ${CMAKE_INSTALL_LIBDIR}/vrk_bd)
set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/vrk_bd)
get_property(companions GLOBAL PROPERTY VRK_COMPANIONS)
get_property(companion_data GLOBAL PROPERTY VRK_COMPANION_DATA)

install(TARGETS vrk_bd EXPORT vrk_bd
        LIBRARY DESTINATION ${engine_folder}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS ${companions} vrk_write_failure LIBRARY DESTINATION ${engine_folder})
install(FILES ${companion_data} DESTINATION ${engine_folder})
install(FILES include/vrk_bd.h TYPE INCLUDE)

install(EXPORT vrk_bd NAMESPACE vrk_bd:: FILE vrk_bdConfig.cmake DESTINATION ${package_folder})
write_basic_package_version_file(vrk_bdConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vrk_bdConfigVersion.cmake DESTINATION ${package_folder})

# The .pc file finds the prefix from its own place, so the installed tree may be moved.
file(RELATIVE_PATH pc_to_prefix /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
configure_file(cmake/vrk_bd.pc.in vrk_bd.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vrk_bd.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
