tarnvale_test(ui_queue_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/queue/TaskQueueTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
