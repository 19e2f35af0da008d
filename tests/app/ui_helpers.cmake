tarnvale_test(ui_helpers_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/helpers/UtilitiesTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/helpers/AlertAndPanelTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/helpers/FormatsAndHandOffTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
