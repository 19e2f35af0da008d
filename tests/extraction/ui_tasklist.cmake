tarnvale_test(ui_tasklist_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tasklist/TaskListTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
