tarnvale_test(ui_scheduling_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/scheduling/SchedulingTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
