# Pictures of every row state and of the task window with three jobs, saved as PNG
# files. Under ctest they are drawn offscreen into <build>/screenshots-offscreen; the
# target ui_screenshots takes them from the real windows on an Xvfb display into
# <build>/screenshots:
#   cmake --build <build> --target ui_screenshots
tarnvale_test(ui_screenshots_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/screenshots/ScreenshotsTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
    add_custom_target(ui_screenshots
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=xcb
                ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                $<TARGET_FILE:ui_screenshots_test>
        DEPENDS ui_screenshots_test
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        COMMENT "Taking the task window's pictures under Xvfb into ${CMAKE_BINARY_DIR}/screenshots"
        VERBATIM)
endif()
