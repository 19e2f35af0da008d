#pragma once

#include <QString>

// Error codes of the archive reader. 0 is success and 13 "stopped by the user";
// the rest are ours. Each has a description that names the cause.
namespace ORArchiveError {

enum Code : int {
    NoError = 0,
    UnknownError = 1,
    OpenFailed = 2, // the file could not be opened or read
    NotAnArchive = 3,
    DamagedData = 4, // corrupt or truncated archive data, checksum mismatch
    UnsupportedFormat = 5,
    UnsupportedMethod = 6, // compression or encryption method not supported
    NeedsPassword = 7,     // an encrypted entry and no password was given
    WrongPassword = 8,
    MissingVolume = 9,
    OutputFailed = 10, // writing the output failed for another reason
    DiskFull = 11,
    PermissionDenied = 12,
    Stopped = 13,          // stopped by the user
    UnsafePath = 14,       // the entry's name or link leads outside the destination
    UnsupportedEntry = 15, // device node, fifo or other entry that is not created
    NameTooLong = 16,
    OutOfMemory = 17,
    UnsupportedEncryption = 18, // the entry is encrypted with a method the reader cannot decrypt
    ItemExists = 19,            // an item of that name exists and renaming is off
    LinkTargetMissing = 20,     // a hard link whose target was not extracted
    MissingProgram = 21,        // only a program that is not installed reads the format
    UnsupportedVersion = 22,    // a version of the format that no decoder here reads
    TooLarge = 23,           // a decoder run on opening wrote more than the expansion limit allows
    UndocumentedFormat = 24, // StuffIt X: recognised, but its format has no public description
};

// English description of the code (the controller passes it through tr()).
QString describe(int code);

} // namespace ORArchiveError
