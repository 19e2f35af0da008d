# The real desktop facilities (notifications, revealing) against stand-in services on a
# private D-Bus session bus.
tarnvale_test(platform_desktop_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/desktop/DesktopBusTest.cpp
    LIBS tarnvale_core Qt6::Test Qt6::DBus QT)
