# Changing archives in place: zip (stored, deflated, AES), the tar kinds and 7z, each
# change read back with bsdtar, unzip -t and 7zz; failures and cancels leave the archive.
tarnvale_test(archive_editing_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/editing/ArchiveEditTest.cpp
    LIBS tarnvale_archive Qt6::Core)
