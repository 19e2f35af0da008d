# The translation tables as the program loads them: each language over English, Qt's own
# texts in the same language.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
tarnvale_test(ui_translations_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/translations/TablesTest.cpp
    LIBS tarnvale_core Qt6::Test
    QT)
target_compile_definitions(ui_translations_test PRIVATE
    TARNVALE_LRELEASE="$<TARGET_FILE:Qt6::lrelease>")

# Every text that lupdate finds in the sources has a finished entry in every shipped table,
# translated from the English sentence of today: a text added or changed without
# translating it fails here.
tarnvale_test(translations_complete_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/translations/CompletenessTest.cpp
    LIBS Qt6::Core)
target_compile_definitions(translations_complete_test PRIVATE
    TARNVALE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TARNVALE_LUPDATE="$<TARGET_FILE:Qt6::lupdate>")
