#include "archive/core/ORArchiveError.h"

namespace ORArchiveError {

namespace {

// The descriptions are the keys of the "ORArchiveError" context of the translation table.
QString text(const char *description)
{
    return QString::fromUtf8(description);
}

} // namespace

QString describe(int code)
{
    switch (code) {
    case NoError:
        return text(QT_TRANSLATE_NOOP("ORArchiveError", "No error."));
    case UnknownError:
        return text(QT_TRANSLATE_NOOP("ORArchiveError", "An unknown error occurred."));
    case OpenFailed:
        return text(
            QT_TRANSLATE_NOOP("ORArchiveError", "The archive file could not be opened or read."));
    case NotAnArchive:
        return text(QT_TRANSLATE_NOOP("ORArchiveError",
                                      "The file is not an archive of a supported format."));
    case DamagedData:
        return text(QT_TRANSLATE_NOOP("ORArchiveError", "The archive is damaged or incomplete."));
    case UnsupportedFormat:
        return text(QT_TRANSLATE_NOOP("ORArchiveError", "The archive format is not supported."));
    case UnsupportedMethod:
        return text(
            QT_TRANSLATE_NOOP("ORArchiveError", "The compression method is not supported."));
    case NeedsPassword:
        return text(
            QT_TRANSLATE_NOOP("ORArchiveError", "The file is encrypted and needs a password."));
    case WrongPassword:
        return text(QT_TRANSLATE_NOOP("ORArchiveError", "The password is wrong."));
    case MissingVolume:
        return text(QT_TRANSLATE_NOOP("ORArchiveError", "A volume of the archive is missing."));
    case OutputFailed:
        return text(QT_TRANSLATE_NOOP("ORArchiveError", "The file could not be written."));
    case DiskFull:
        return text(QT_TRANSLATE_NOOP("ORArchiveError",
                                      "There is not enough free space in the destination folder."));
    case PermissionDenied:
        return text(QT_TRANSLATE_NOOP("ORArchiveError", "Permission denied."));
    case Stopped:
        return text(QT_TRANSLATE_NOOP("ORArchiveError", "Stopped by the user."));
    case UnsafePath:
        return text(QT_TRANSLATE_NOOP(
            "ORArchiveError", "The item's name or link leads outside the destination folder."));
    case UnsupportedEntry:
        return text(QT_TRANSLATE_NOOP("ORArchiveError",
                                      "Device files, pipes and sockets are not extracted."));
    case NameTooLong:
        return text(QT_TRANSLATE_NOOP("ORArchiveError", "The file name is too long."));
    case OutOfMemory:
        return text(QT_TRANSLATE_NOOP("ORArchiveError", "There is not enough memory."));
    case UnsupportedEncryption:
        return text(QT_TRANSLATE_NOOP(
            "ORArchiveError", "The item is encrypted with a method that Tarnvale cannot decrypt."));
    case ItemExists:
        return text(
            QT_TRANSLATE_NOOP("ORArchiveError", "An item with the same name already exists."));
    case LinkTargetMissing:
        return text(QT_TRANSLATE_NOOP("ORArchiveError",
                                      "The file that the link refers to was not extracted."));
    case MissingProgram:
        return text(QT_TRANSLATE_NOOP("ORArchiveError",
                                      "This archive needs a program that is not installed."));
    case UnsupportedVersion:
        return text(QT_TRANSLATE_NOOP("ORArchiveError",
                                      "This version of the archive format is not supported."));
    case TooLarge:
        return text(QT_TRANSLATE_NOOP("ORArchiveError",
                                      "The archive unpacks to far more than it could plausibly "
                                      "hold. It may be meant to fill the disk."));
    case UndocumentedFormat:
        return text(QT_TRANSLATE_NOOP(
            "ORArchiveError",
            "this StuffIt X archive cannot be read: the format is not publicly documented"));
    default:
        return text(QT_TRANSLATE_NOOP("ORArchiveError", "An unknown error occurred."));
    }
}

} // namespace ORArchiveError
