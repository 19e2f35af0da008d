tarnvale_test(ui_texts_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/texts/TranslationTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/texts/ElisionTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/texts/ProgressTextTest.cpp
    LIBS tarnvale_core Qt6::Test
    QT)
target_compile_definitions(ui_texts_test PRIVATE
    TARNVALE_TS_FILE="${CMAKE_SOURCE_DIR}/resources/translations/tarnvale_en.ts")
