# End-to-end: the real tarnvale program run on real archives.
tarnvale_test(ui_e2e_test
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/../e2e/ProgramTestSupport.h
        ${CMAKE_CURRENT_LIST_DIR}/../e2e/ProgramBatchTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/../e2e/ProgramJobsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/../e2e/ProgramLaunchesTest.cpp
    LIBS tarnvale_core Qt6::Test QT)
target_compile_definitions(ui_e2e_test PRIVATE TARNVALE_PROGRAM="$<TARGET_FILE:tarnvale>"
                                               EXTRACT_JOB="$<TARGET_FILE:extract_job>")
add_dependencies(ui_e2e_test tarnvale extract_job)
