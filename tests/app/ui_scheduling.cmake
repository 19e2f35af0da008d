tarnvale_test(ui_scheduling_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/scheduling/SchedulingTestSupport.h
        ${CMAKE_CURRENT_LIST_DIR}/scheduling/SchedulingQueueTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/scheduling/SchedulingCommandsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/scheduling/SchedulingOutcomeTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/scheduling/StartUpTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
