# The preferences window on real widgets: each control writes its setting at once.
tarnvale_test(ui_prefs_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/prefs/PrefsWindowTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
