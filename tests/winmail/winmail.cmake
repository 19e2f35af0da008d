# The winmail (TNEF) decoder: its modules, the real samples, the command-line
# tool and the pane's parser entry.
tarnvale_test(tnef_decoder_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/tnef_stream_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tnef_checksum_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tnef_body_stage_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/attr_date_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/mapi_attr_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/rtf_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/file_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/samples_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/concurrency_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/message_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/mail_test.cpp
    LIBS tarnvale_tnef)

tarnvale_test(tnef_tool_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tool_test.cpp
    LIBS tarnvale_tnef)
target_compile_definitions(tnef_tool_tests PRIVATE
    TARNVALE_WINMAIL_TOOL="$<TARGET_FILE:tarnvale-winmail>")
add_dependencies(tnef_tool_tests tarnvale-winmail)

if(NOT TARNVALE_DECODER_ONLY)
    # Built from the parser's own source so that it does not wait for the rest
    # of the program's library.
    tarnvale_test(winmail_parser_tests
        SOURCES
            ${CMAKE_CURRENT_LIST_DIR}/DDWinmailParserTest.cpp
            ${CMAKE_SOURCE_DIR}/src/winmail/DDWinmailParser.cpp
        LIBS tarnvale_tnef Qt6::Core
        QT)
endif()
