tarnvale_test(app_settings_tests
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/settings/SettingsTest.cpp
    LIBS tarnvale_core)
