# Every test of the tree is registered through sorarito_add_test, and carries
# one of the labels a packager chooses the tests by (ctest -L):
#   unit     plain tests of the code, no display and no tool beyond the build's
#   window   the windows drawn offscreen (QT_QPA_PLATFORM=offscreen), no display
#   e2e      the game in a real X window: Xvfb, a window manager, AT-SPI
#   package  the installed tree, the Debian package, the source release
# A test whose tool is missing exits with 77 and is reported as skipped.
#
#   sorarito_add_test(GTEST <target> [TIMEOUT <seconds>])
#       each test of the GoogleTest executable <target> becomes a CTest test
#       labelled unit
#   sorarito_add_test(NAME <name> COMMAND <command> [<argument>...]
#                     [WINDOWS [SCREEN <width>x<height>]] [RECORD_TEXTS] [LABEL <label>]
#                     [TIMEOUT <seconds>]
#                     [ENVIRONMENT <variable=value>...]
#                     [ENVIRONMENT_MODIFICATION <variable=operation:value>...]
#                     [FIXTURES_REQUIRED <fixture>...])
#       WINDOWS: the test's windows are drawn offscreen, without a display,
#       a failing Qt test reports at once instead of waiting for a stack dump,
#       and the user's data directory is one of the test's own; its label is
#       window unless LABEL gives another. Without WINDOWS, LABEL is required.
#       The one screen is 3840 x 2400 pixels, where every window fits at
#       every size even at two device pixels a pixel, or as SCREEN gives it.
#       RECORD_TEXTS: the test, which links text_recorder, records every text
#       its windows translate, for the check that lupdate finds them all
#       (tests/window_common/).
include(GoogleTest)

set(SORARITO_RECORDED_TEXTS_DIR ${CMAKE_BINARY_DIR}/recorded-texts)
file(MAKE_DIRECTORY ${SORARITO_RECORDED_TEXTS_DIR})

function(sorarito_add_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "WINDOWS;RECORD_TEXTS" "NAME;GTEST;TIMEOUT;LABEL;SCREEN"
                          "COMMAND;ENVIRONMENT;ENVIRONMENT_MODIFICATION;FIXTURES_REQUIRED")
    if(arg_GTEST)
        set(properties LABELS unit)
        if(arg_TIMEOUT)
            list(APPEND properties TIMEOUT ${arg_TIMEOUT})
        endif()
        gtest_discover_tests(${arg_GTEST} PROPERTIES ${properties})
        return()
    endif()

    if(NOT arg_LABEL AND arg_WINDOWS)
        set(arg_LABEL window)
    endif()
    if(NOT arg_LABEL MATCHES "^(unit|window|e2e|package)$")
        message(FATAL_ERROR "the test ${arg_NAME} needs a LABEL of unit, window, e2e or package")
    endif()
    add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
    set_tests_properties(${arg_NAME} PROPERTIES LABELS ${arg_LABEL} SKIP_RETURN_CODE 77)
    set(environment ${arg_ENVIRONMENT})
    if(arg_WINDOWS)
        if(NOT arg_SCREEN)
            set(arg_SCREEN 3840x2400)
        endif()
        string(REPLACE "x" ";" screen_size ${arg_SCREEN})
        list(GET screen_size 0 screen_width)
        list(GET screen_size 1 screen_height)
        # The offscreen platform reads its screens from a file of this form.
        set(screen_file ${CMAKE_BINARY_DIR}/offscreen-screens/${arg_SCREEN}.json)
        file(WRITE ${screen_file}
             "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, "
             "\"width\": ${screen_width}, \"height\": ${screen_height}, "
             "\"logicalDpi\": 96}]}\n")
        # The game keeps its game in progress in the user's data directory:
        # each test has one of its own.
        list(APPEND environment QT_QPA_PLATFORM=offscreen:configfile=${screen_file}
             QTEST_DISABLE_STACK_DUMP=1 XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data/${arg_NAME})
    endif()
    if(arg_RECORD_TEXTS)
        list(APPEND environment
             SORARITO_RECORDED_TEXTS=${SORARITO_RECORDED_TEXTS_DIR}/${arg_NAME}.jsonl)
        set_property(TEST ${arg_NAME} APPEND PROPERTY FIXTURES_SETUP shown_texts)
    endif()
    foreach(property TIMEOUT ENVIRONMENT_MODIFICATION FIXTURES_REQUIRED)
        if(arg_${property})
            set_property(TEST ${arg_NAME} PROPERTY ${property} ${arg_${property}})
        endif()
    endforeach()
    if(environment)
        set_property(TEST ${arg_NAME} PROPERTY ENVIRONMENT ${environment})
    endif()
endfunction()
