# The program's object on a private session bus: isRunning with and without jobs, and the
# methods called by another client of the bus.
tarnvale_test(ui_dbus_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/dbus/DBusServiceTest.cpp
    LIBS tarnvale_core Qt6::Test Qt6::DBus QT)
