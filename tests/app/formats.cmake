# The format table and what must agree with it: the extension list, the desktop entry,
# the MIME definitions, the open panel's filter and the README.
tarnvale_test(app_format_table_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/formats/FormatTableTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
target_compile_definitions(app_format_table_test PRIVATE
    TARNVALE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
