# The winmail pane, its drop targets and the message text, with real widgets
# (offscreen) and real decodes.
if(NOT TARNVALE_DECODER_ONLY)
    tarnvale_test(ui_winmail_pane_test
        SOURCES
            ${CMAKE_CURRENT_LIST_DIR}/pane/PaneTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/pane/DropTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/pane/BodyTextTest.cpp
        LIBS tarnvale_core Qt6::Test
        QT)
endif()
