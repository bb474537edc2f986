# `cmake --install`: the game into bin/ (games/ in the Debian layout), its
# manual page, and its desktop entry, icons, file type and AppStream metainfo
# where desktops and software centres look for them.

# The directories the install makes, the package's among them, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(sorarito_data ${PROJECT_SOURCE_DIR}/data)
set(sorarito_svg ${sorarito_data}/${SORARITO_APP_ID}.svg)

install(TARGETS sorarito RUNTIME DESTINATION ${SORARITO_INSTALL_PROGRAM_DIR})
install(FILES ${sorarito_data}/${SORARITO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${sorarito_data}/${SORARITO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The type of a saved game's file, for the desktop's file managers.
install(FILES ${sorarito_data}/${SORARITO_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${sorarito_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The Debian layout has its own documents (cmake/package.cmake).
if(NOT SORARITO_DEBIAN_LAYOUT)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/NEWS DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The PNG icons, rendered from the SVG beside the game's build (game_window/).
foreach(size ${SORARITO_ICON_SIZES})
    install(FILES ${SORARITO_ICON_DIR}/${size}x${size}/${SORARITO_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page with this version and its date, compressed as Debian's
# policy wants; man reads it so wherever it is installed.
set(sorarito_manual ${CMAKE_BINARY_DIR}/sorarito.6)
configure_file(${sorarito_data}/sorarito.6.in ${sorarito_manual} @ONLY)
add_custom_command(OUTPUT ${sorarito_manual}.gz
    COMMAND gzip -9nkf ${sorarito_manual}
    DEPENDS ${sorarito_manual}
    COMMENT "Compressing the manual page"
    VERBATIM)
add_custom_target(manual_page ALL DEPENDS ${sorarito_manual}.gz)
install(FILES ${sorarito_manual}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

if(BUILD_TESTING)
    sorarito_add_test(NAME InstallPutsTheGameAndItsDesktopFilesInPlace
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_install.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
                ${SORARITO_RELEASE_DATE} ${SORARITO_INSTALL_PROGRAM_DIR} ${CMAKE_INSTALL_DATADIR}
                ${CMAKE_INSTALL_MANDIR} ${CMAKE_INSTALL_DOCDIR}
        WINDOWS LABEL package)
    sorarito_add_test(NAME ManualPageRendersWithoutWarningsAndListsTheKeys
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_manual_page.sh ${sorarito_manual}
                ${PROJECT_SOURCE_DIR}/README.md
        LABEL package)
endif()
