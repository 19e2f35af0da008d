# Pictures of the main window in both forms (the sidebar window on each pane and in dark
# colours, the tabbed window) and of the preferences window. Under ctest they are drawn
# offscreen into <build>/screenshots-offscreen; the target ui_windows_screenshots takes
# them from real windows under Xvfb into <build>/screenshots.
tarnvale_test(ui_windows_screenshots_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/windows/WindowsScreenshotsTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
    add_custom_target(ui_windows_screenshots
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=xcb
                ${XVFB_RUN} -a -s "-screen 0 1600x1024x24"
                $<TARGET_FILE:ui_windows_screenshots_test>
        DEPENDS ui_windows_screenshots_test
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        COMMENT "Taking the main windows' pictures under Xvfb into ${CMAKE_BINARY_DIR}/screenshots"
        VERBATIM)
endif()
