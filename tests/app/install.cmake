# The installed desktop files: installed into a temporary prefix and checked with the
# desktop's own validators and MIME database.
tarnvale_test(install_desktop_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/install/DesktopInstallTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
target_compile_definitions(install_desktop_test PRIVATE
    TARNVALE_BUILD_DIR="${CMAKE_BINARY_DIR}" TARNVALE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    CMAKE_COMMAND_PATH="${CMAKE_COMMAND}"
    CPACK_COMMAND_PATH="${CMAKE_CPACK_COMMAND}")
add_dependencies(install_desktop_test tarnvale tarnvale-winmail tarnvale_icons tarnvale_manual_pages
                 tarnvale_changelog)
