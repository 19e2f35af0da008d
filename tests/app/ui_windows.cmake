# The main window's menus and forms on real windows: each menu command reaches what it
# names, and the form switch.
tarnvale_test(ui_windows_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/windows/MainMenuTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
target_compile_definitions(ui_windows_test PRIVATE TARNVALE_PROJECT_VERSION="${PROJECT_VERSION}")
