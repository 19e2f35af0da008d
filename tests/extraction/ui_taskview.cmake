tarnvale_test(ui_taskview_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/taskview/TaskViewTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/taskview/TaskWindowTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/taskview/DestinationPanelTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
