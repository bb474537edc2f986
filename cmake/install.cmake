# `cmake --install`: the game into bin/ (games/ in the Debian layout), its
# manual page, and its desktop entry, icons, file type and AppStream metainfo
# where desktops and software centres look for them.

# The directories the install makes, the package's among them, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(sorarito_data ${PROJECT_SOURCE_DIR}/data)
set(sorarito_svg ${sorarito_data}/${SORARITO_APP_ID}.svg)

install(TARGETS sorarito RUNTIME DESTINATION ${SORARITO_INSTALL_PROGRAM_DIR})
# The desktop entry runs the program by its name, found on PATH wherever the
# prefix is; the Debian layout's, whose prefix the package fixes, by its path,
# as /usr/games is not on every PATH (root's).
if(SORARITO_DEBIAN_LAYOUT)
    set(sorarito_launched ${sorarito_full_program_dir}/sorarito)
else()
    set(sorarito_launched sorarito)
endif()
# The desktop entry, the metainfo and the file type take the game's names
# from the build (CMakeLists.txt).
set(sorarito_desktop_entry ${CMAKE_BINARY_DIR}/${SORARITO_APP_ID}.desktop)
set(sorarito_metainfo ${CMAKE_BINARY_DIR}/${SORARITO_APP_ID}.metainfo.xml)
set(sorarito_mime_package ${CMAKE_BINARY_DIR}/${SORARITO_APP_ID}.xml)
configure_file(${sorarito_data}/${SORARITO_APP_ID}.desktop.in ${sorarito_desktop_entry} @ONLY)
configure_file(${sorarito_data}/${SORARITO_APP_ID}.metainfo.xml.in ${sorarito_metainfo} @ONLY)
configure_file(${sorarito_data}/${SORARITO_APP_ID}.xml.in ${sorarito_mime_package} @ONLY)
install(FILES ${sorarito_desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${sorarito_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The type of a saved game's file, for the desktop's file managers.
install(FILES ${sorarito_mime_package} DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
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

# The manual page in English and in Japanese with this version and its date,
# compressed as Debian's policy wants; man reads them so wherever they are
# installed, the Japanese one for a Japanese locale.
set(sorarito_manual ${CMAKE_BINARY_DIR}/sorarito.6)
set(sorarito_manual_ja ${CMAKE_BINARY_DIR}/ja/sorarito.6)
configure_file(${sorarito_data}/sorarito.6.in ${sorarito_manual} @ONLY)
configure_file(${sorarito_data}/sorarito.ja.6.in ${sorarito_manual_ja} @ONLY)
add_custom_command(OUTPUT ${sorarito_manual}.gz ${sorarito_manual_ja}.gz
    COMMAND gzip -9nkf ${sorarito_manual} ${sorarito_manual_ja}
    DEPENDS ${sorarito_manual} ${sorarito_manual_ja}
    COMMENT "Compressing the manual pages"
    VERBATIM)
add_custom_target(manual_page ALL DEPENDS ${sorarito_manual}.gz ${sorarito_manual_ja}.gz)
install(FILES ${sorarito_manual}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${sorarito_manual_ja}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man6)

if(BUILD_TESTING)
    sorarito_add_test(NAME InstallPutsTheGameAndItsDesktopFilesInPlace
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_install.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
                ${SORARITO_RELEASE_DATE} ${SORARITO_INSTALL_PROGRAM_DIR} ${CMAKE_INSTALL_DATADIR}
                ${CMAKE_INSTALL_MANDIR} ${CMAKE_INSTALL_DOCDIR} ${sorarito_launched}
                ${SORARITO_APP_ID} ${SORARITO_GAME_MIME_TYPE} ${SORARITO_GAME_FILE_SUFFIX}
                ${SORARITO_GAME_FORMAT}
        WINDOWS LABEL package)
    sorarito_add_test(NAME ManualPageRendersWithoutWarningsAndListsTheKeys
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_manual_page.sh ${sorarito_manual}
                ${sorarito_manual_ja} ${PROJECT_SOURCE_DIR}/README.md
        LABEL package)
endif()
