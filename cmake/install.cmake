# `cmake --install`: the game into bin/, and its desktop entry, icons, file
# type and AppStream metainfo where desktops and software centres look for them.
include(GNUInstallDirs)

set(sorarito_data ${PROJECT_SOURCE_DIR}/data)
set(sorarito_svg ${sorarito_data}/${SORARITO_APP_ID}.svg)

install(TARGETS sorarito RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${sorarito_data}/${SORARITO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${sorarito_data}/${SORARITO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The type of a saved game's file, for the desktop's file managers.
install(FILES ${sorarito_data}/${SORARITO_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${sorarito_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The PNG icons, rendered from the SVG beside the game's build (game_window/).
foreach(size ${SORARITO_ICON_SIZES})
    install(FILES ${SORARITO_ICON_DIR}/${size}x${size}/${SORARITO_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

if(BUILD_TESTING)
    sorarito_add_test(NAME InstallPutsTheGameAndItsDesktopFilesInPlace
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_install.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
        WINDOWS)
endif()
