tarnvale_test(ui_mainwindow_widgets_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/widgets/SharedWidgetsTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/widgets/PreviewTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/widgets/TempFolderTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/widgets/SidebarWindowTest.cpp
            ${CMAKE_CURRENT_LIST_DIR}/widgets/AppearanceTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
