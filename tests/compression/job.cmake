# The compression job and its writers: archives read back by other tools (bsdtar, unzip,
# 7zz), names, free names, failures and cancelling.
tarnvale_test(compression_job_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/job/CompressionTestSupport.h
        ${CMAKE_CURRENT_LIST_DIR}/job/CompressionTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/job/RoundTripTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/job/JobRulesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/job/FastZipTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/job/ParallelStreamsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/job/LevelsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/job/VolumesTest.cpp
    LIBS tarnvale_core)
target_compile_definitions(compression_job_tests PRIVATE
    TARNVALE_COMPRESS_JOB="$<TARGET_FILE:compress_job>")
add_dependencies(compression_job_tests compress_job)
