# The archive reader on libarchive: formats, volumes, passwords, names, safety, options,
# listing, file operations, limits and the real samples under tests/fixtures/archives.
tarnvale_test(archive_reader_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderTestSupport.h
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderFormatsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderFixturesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderSafetyTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderOptionsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderVolumesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderPasswordsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderNamesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderListingTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderFilesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderLimitsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderFuzzRegressionsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderSevenZipTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderTestModeTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderPropertiesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderCommandLineTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderStreamsSupport.h
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderStreamsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderDamagedStreamsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderStreamBlocksTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderContradictionsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderManifestTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderZipDataTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderZipBackendTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderDecodersTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderMacForksTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderCdImagesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderCpmLibrariesTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderOldFormatsTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderAceTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/reader/ReaderFlashFilmsTest.cpp
    LIBS tarnvale_archive PkgConfig::LIBARCHIVE Qt6::Gui
    QT)
