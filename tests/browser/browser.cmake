tarnvale_test(ui_browser_lister_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/lister/ListerAndTreeTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
tarnvale_test(ui_browser_pane_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/pane/PaneTestSupport.h
        ${CMAKE_CURRENT_LIST_DIR}/pane/PaneListingTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/pane/PaneQuestionsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/pane/PaneExtractAndOpenTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/pane/PaneDropsTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
tarnvale_test(ui_browser_change_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/pane/ChangeTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
