#include "archive/ORArchiveError.h"

namespace ORArchiveError {

QString describe(int code)
{
    switch (code) {
    case NoError:
        return QStringLiteral("No error.");
    case UnknownError:
        return QStringLiteral("An unknown error occurred.");
    case OpenFailed:
        return QStringLiteral("The archive file could not be opened or read.");
    case NotAnArchive:
        return QStringLiteral("The file is not an archive of a supported format.");
    case DamagedData:
        return QStringLiteral("The archive is damaged or incomplete.");
    case UnsupportedFormat:
        return QStringLiteral("The archive format is not supported.");
    case UnsupportedMethod:
        return QStringLiteral("The compression method is not supported.");
    case NeedsPassword:
        return QStringLiteral("The file is encrypted and needs a password.");
    case WrongPassword:
        return QStringLiteral("The password is wrong.");
    case MissingVolume:
        return QStringLiteral("A volume of the archive is missing.");
    case OutputFailed:
        return QStringLiteral("The file could not be written.");
    case DiskFull:
        return QStringLiteral("There is not enough free space in the destination folder.");
    case PermissionDenied:
        return QStringLiteral("Permission denied.");
    case Stopped:
        return QStringLiteral("Stopped by the user.");
    case UnsafePath:
        return QStringLiteral("The item's name or link leads outside the destination folder.");
    case UnsupportedEntry:
        return QStringLiteral("Device files, pipes and sockets are not extracted.");
    case NameTooLong:
        return QStringLiteral("The file name is too long.");
    case OutOfMemory:
        return QStringLiteral("There is not enough memory.");
    case UnsupportedEncryption:
        return QStringLiteral("The item is encrypted with a method that Tarnvale cannot decrypt.");
    case ItemExists:
        return QStringLiteral("An item with the same name already exists.");
    case LinkTargetMissing:
        return QStringLiteral("The file that the link refers to was not extracted.");
    default:
        return QStringLiteral("An unknown error occurred.");
    }
}

} // namespace ORArchiveError
