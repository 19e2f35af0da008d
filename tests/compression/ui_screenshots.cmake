# Pictures of the "Compress" pane: empty, with a list of items and their sizes, with the
# options (volumes, names left out),
# password area, and under the progress overlay. Offscreen under ctest into
# <build>/screenshots-offscreen; from real windows under Xvfb into <build>/screenshots:
#   cmake --build <build> --target ui_compression_screenshots
tarnvale_test(ui_compression_screenshots_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/screenshots/PackPaneScreenshotsTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/job/CompressionTestSupport.h
            ${CMAKE_CURRENT_LIST_DIR}/job/CompressionTestSupport.cpp
    LIBS tarnvale_core Qt6::Test QT)
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
    add_custom_target(ui_compression_screenshots
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=xcb
                ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
                $<TARGET_FILE:ui_compression_screenshots_test>
        DEPENDS ui_compression_screenshots_test
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        COMMENT "Taking the Compress pane's pictures under Xvfb into ${CMAKE_BINARY_DIR}/screenshots"
        VERBATIM)
endif()
