tarnvale_test(platform_facilities_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/facilities/FacilitiesTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
