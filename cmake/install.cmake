# `cmake --install`: the game into bin/, and its desktop entry, icons and
# AppStream metainfo where desktops and software centres look for them.
include(GNUInstallDirs)

set(SORARITO_APP_ID org.sorarito.Sorarito)
set(sorarito_data ${PROJECT_SOURCE_DIR}/data)
set(sorarito_svg ${sorarito_data}/${SORARITO_APP_ID}.svg)

install(TARGETS sorarito RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${sorarito_data}/${SORARITO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${sorarito_data}/${SORARITO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${sorarito_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The PNG icons are rendered from the SVG, so that the two never differ.
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert renders the game's icons: install librsvg2-bin (tools/install-deps does)")
endif()
set(sorarito_pngs)
foreach(size 48 128 256)
    set(dir ${CMAKE_BINARY_DIR}/icons/${size}x${size})
    set(png ${dir}/${SORARITO_APP_ID}.png)
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${sorarito_svg}
        DEPENDS ${sorarito_svg}
        COMMENT "Rendering the ${size}×${size} icon"
        VERBATIM)
    list(APPEND sorarito_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(sorarito_icons ALL DEPENDS ${sorarito_pngs})

if(BUILD_TESTING)
    add_test(NAME InstallPutsTheGameAndItsDesktopFilesInPlace
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_install.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
    set_tests_properties(InstallPutsTheGameAndItsDesktopFilesInPlace
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
