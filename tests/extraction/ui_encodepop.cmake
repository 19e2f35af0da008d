tarnvale_test(ui_encodepop_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/encodepop/EncodePopButtonTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
