# The "Compress" pane driven as a real widget (offscreen): the list, drops, the kind and
# password area, compressing through the destination panel, failures and cancelling.
tarnvale_test(ui_compression_pane_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/job/CompressionTestSupport.h
        ${CMAKE_CURRENT_LIST_DIR}/job/CompressionTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/pane/PackPaneTestSupport.h
        ${CMAKE_CURRENT_LIST_DIR}/pane/PackPaneListTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/pane/PackPaneOptionsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/pane/PackPaneCompressingTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
