tarnvale_test(extraction_controller_tests
    SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/controller/ScriptedTaskRow.h
        ${CMAKE_CURRENT_SOURCE_DIR}/controller/ScriptedTaskRow.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/controller/RecordingDesktop.h
        ${CMAKE_CURRENT_SOURCE_DIR}/controller/ControllerTest.cpp
    LIBS tarnvale_core PkgConfig::LIBARCHIVE
    QT)
