# The translation tables as the program loads them: each language over English, Qt's own
# texts in the same language.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
tarnvale_test(ui_translations_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/translations/TablesTest.cpp
    LIBS tarnvale_core Qt6::Test
    QT)
target_compile_definitions(ui_translations_test PRIVATE
    TARNVALE_LRELEASE="$<TARGET_FILE:Qt6::lrelease>")
