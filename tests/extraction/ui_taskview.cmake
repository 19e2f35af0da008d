tarnvale_test(ui_taskview_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/taskview/TaskViewTestSupport.h
        ${CMAKE_CURRENT_LIST_DIR}/taskview/TaskViewRowTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/taskview/TaskViewQuestionsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/taskview/TaskViewKeysTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/taskview/TaskWindowTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/taskview/DestinationPanelTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
