# Windows on a 1024x700 screen (the offscreen platform with one configured screen): the
# test program has its own main, which sets that screen up before the application.
tarnvale_test(ui_smallscreen_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/smallscreen/SmallScreenTest.cpp
    LIBS tarnvale_core Qt6::Test)
