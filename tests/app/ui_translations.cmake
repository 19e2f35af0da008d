# The translation tables as the program loads them: each language over English, Qt's own
# texts in the same language.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
tarnvale_test(ui_translations_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/translations/TablesTest.cpp
    LIBS tarnvale_core Qt6::Test
    QT)
target_compile_definitions(ui_translations_test PRIVATE
    TARNVALE_LRELEASE="$<TARGET_FILE:Qt6::lrelease>")

# Every text that lupdate finds in the sources has a finished entry in every shipped table,
# translated from the English sentence of today: a text added or changed without
# translating it fails here.
tarnvale_test(translations_complete_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/translations/CompletenessTest.cpp
    LIBS Qt6::Core)
target_compile_definitions(translations_complete_test PRIVATE
    TARNVALE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TARNVALE_LUPDATE="$<TARGET_FILE:Qt6::lupdate>")

# The screenshot programs also run offscreen in German and Japanese under ctest, so that a
# text that grows too long for its place fails a test (every button shown whole), into
# <build>/screenshots-offscreen/de and /ja.
set(screenshot_programs ui_windows_screenshots_test ui_screenshots_test
    ui_browser_screenshots_test ui_compression_screenshots_test ui_winmail_screenshots_test)
foreach(language de ja)
    foreach(program ${screenshot_programs})
        add_test(NAME ${program}_${language} COMMAND $<TARGET_FILE:${program}>)
        set_tests_properties(${program}_${language} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TARNVALE_SCREENSHOT_LANGUAGE=${language}"
            TIMEOUT 600)
    endforeach()
endforeach()

# The pictures of every screenshot program in German and Japanese, from real windows
# under Xvfb, into <build>/screenshots/de and <build>/screenshots/ja:
#   cmake --build <build> --target translated_screenshots
# One program in another language: TARNVALE_SCREENSHOT_LANGUAGE=ko with its own target.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
    set(translated_shots)
    foreach(language de ja)
        foreach(program ${screenshot_programs})
            list(APPEND translated_shots
                COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=xcb
                        TARNVALE_SCREENSHOT_LANGUAGE=${language}
                        ${XVFB_RUN} -a -s "-screen 0 1600x1024x24" $<TARGET_FILE:${program}>)
        endforeach()
    endforeach()
    add_custom_target(translated_screenshots
        ${translated_shots}
        DEPENDS ${screenshot_programs}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        COMMENT "Taking the German and Japanese pictures under Xvfb into ${CMAKE_BINARY_DIR}/screenshots"
        VERBATIM)
endif()
