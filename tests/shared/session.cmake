tarnvale_test(shared_session_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/session/ExtractionSessionTest.cpp
    LIBS tarnvale_core)
