tarnvale_test(extraction_controller_tests
    SOURCES
        ${CMAKE_CURRENT_SOURCE_DIR}/controller/ScriptedTaskRow.h
        ${CMAKE_CURRENT_SOURCE_DIR}/controller/ScriptedTaskRow.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/controller/RecordingDesktop.h
        ${CMAKE_CURRENT_SOURCE_DIR}/controller/ControllerTestSupport.h
        ${CMAKE_CURRENT_SOURCE_DIR}/controller/ControllerPlacementTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/controller/ControllerPasswordsTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/controller/ControllerEncodingsTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/controller/ControllerReportsTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/controller/ControllerFailuresTest.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/controller/ControllerLeftoversTest.cpp
    LIBS tarnvale_core PkgConfig::LIBARCHIVE
    QT)
