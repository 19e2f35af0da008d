# When the program ends: no job and no window left, Quit with running jobs, failed jobs'
# messages that stay readable while the queue goes on.
tarnvale_test(ui_lifecycle_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/lifecycle/LifeCycleTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
