# Pictures of the winmail pane (empty; a decoded message with the preview of an
# attachment). Under ctest they are drawn offscreen into <build>/screenshots-offscreen;
# the target ui_winmail_screenshots takes them from real windows on an Xvfb display into
# <build>/screenshots:
#   cmake --build <build> --target ui_winmail_screenshots
if(NOT TARNVALE_DECODER_ONLY)
    tarnvale_test(ui_winmail_screenshots_test
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/screenshots/WinmailScreenshotsTest.cpp
        LIBS tarnvale_core Qt6::Test QT)
    find_program(XVFB_RUN xvfb-run)
    if(XVFB_RUN)
        add_custom_target(ui_winmail_screenshots
            COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=xcb
                    ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                    $<TARGET_FILE:ui_winmail_screenshots_test>
            DEPENDS ui_winmail_screenshots_test
            WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
            COMMENT "Taking the winmail pane's pictures under Xvfb into ${CMAKE_BINARY_DIR}/screenshots"
            VERBATIM)
    endif()
endif()
