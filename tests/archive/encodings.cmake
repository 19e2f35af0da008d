# Text encodings, raw names and name-encoding detection.
tarnvale_test(tarnvale_encodings_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/encodings/OREncodingsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/encodings/ORNameEncodingDetectorTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/encodings/ORNameEncodingArchivesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/encodings/ORNameEncodingCodePagesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/encodings/ORNameEncodingFamiliesTest.cpp
    LIBS tarnvale_archive Qt6::Concurrent ICU::uc ICU::i18n ICU::data PkgConfig::LIBARCHIVE)
