# The Debian package: `cpack -G DEB` in a build tree of the Debian layout
# (tools/package makes one and the package in one command). Section games,
# the dependencies dpkg-shlibdeps finds plus the Japanese face, and in the
# package's documentation the files Debian's policy asks for.
set(SORARITO_PACKAGE_MAINTAINER "The Sorarito developers <sorarito@example.org>" CACHE STRING
    "The Debian package's maintainer; the default is a placeholder until the project has an address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorarito)
set(CPACK_PACKAGE_CONTACT ${SORARITO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "logic puzzle of mirrors and lines of sight")
set(CPACK_PACKAGE_DESCRIPTION
    "An 8 by 8 grid holds five persons and double-sided mirrors. Around it, a
ring of 32 viewing cells shows who is seen first from each cell, the line of
sight turning at every mirror. Place the five persons so that every view
agrees, and race the clock.

Puzzles come at three levels; the five best times of each are kept with the
solver's name. Compose puzzles and share them as a short ID, ask for a hint
that explains the next step, or play from the keyboard alone. The windows
speak Japanese, or English on any other desktop language.")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Japanese face every window asks for by name, IPAPGothic first, or
# another Japanese Gothic face of those it looks for; no library links it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-japanese-gothic")
# The Latin face the English windows ask for first (DejaVu Sans), without
# which the IPA face draws the backslash as a yen sign; and Qt's own texts in
# Japanese (the file dialog's buttons), English without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
# The source release is tools/release's, from the committed tree: without its
# configuration, CPack's package_source target, which would pack the build
# directories too, is not made.
file(REMOVE ${CMAKE_BINARY_DIR}/CPackSourceConfig.cmake)

if(BUILD_TESTING)
    # Slow: the package is built twice, each time from a fresh clone.
    sorarito_add_test(NAME PackageIsTheSameFromTwoClones
        COMMAND ${PROJECT_SOURCE_DIR}/packaging/check_reproducible.sh ${PROJECT_SOURCE_DIR}
        LABEL package TIMEOUT 1800)
    # Slow too: the whole tree is built from the source release.
    sorarito_add_test(NAME SourceReleaseBuildsAndPassesItsUnitTestsOffline
        COMMAND ${PROJECT_SOURCE_DIR}/packaging/check_release.sh ${PROJECT_SOURCE_DIR}
                ${PROJECT_VERSION}
        LABEL package TIMEOUT 1800)
endif()

if(NOT SORARITO_DEBIAN_LAYOUT)
    return()
endif()

# The documents, made at configure time: the copyright file in Debian's
# machine-readable format, carrying the LICENSE's notice and text; the
# package's changelog; and NEWS as the upstream changelog.
set(documents ${CMAKE_BINARY_DIR}/debian)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${licence}")
set(sorarito_copyright ${CMAKE_MATCH_1})
# The text from "Permission" on, each line indented and each empty line a ".".
string(REGEX MATCH "Permission.*[^\n]" licence "${licence}")
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " sorarito_licence_text " ${licence}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian_copyright.in ${documents}/copyright @ONLY)

set(sorarito_package_version ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
execute_process(COMMAND date -u -R -d "${SORARITO_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE sorarito_release_time OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian_changelog.in ${documents}/changelog.Debian @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/NEWS ${documents}/changelog COPYONLY)

set(changelogs ${documents}/changelog.Debian.gz ${documents}/changelog.gz)
add_custom_command(OUTPUT ${changelogs}
    COMMAND gzip -9nkf ${documents}/changelog.Debian ${documents}/changelog
    DEPENDS ${documents}/changelog.Debian ${documents}/changelog
    COMMENT "Compressing the package's changelogs"
    VERBATIM)
add_custom_target(debian_changelogs ALL DEPENDS ${changelogs})
install(FILES ${documents}/copyright ${changelogs} DESTINATION ${CMAKE_INSTALL_DOCDIR})
