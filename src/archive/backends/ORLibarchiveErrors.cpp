#include "archive/backends/ORLibarchiveErrors.h"

#include "archive/core/ORArchiveError.h"

#include <QByteArray>

#include <archive.h>
#include <cerrno>

namespace {

QByteArray errorMessage(struct archive *archive)
{
    const char *message = archive_error_string(archive);
    return message ? QByteArray(message).toLower() : QByteArray();
}

} // namespace

namespace ORLibarchiveErrors {

int code(struct archive *archive, const ORArchiveVolumes::Set &volumes)
{
    if (!archive)
        return ORArchiveError::OpenFailed;
    const int number = archive_errno(archive);
    const QByteArray message = errorMessage(archive);
    if (number == ENOMEM)
        return ORArchiveError::OutOfMemory;
    if (message.contains("passphrase"))
        return message.contains("incorrect") ? ORArchiveError::WrongPassword
                                             : ORArchiveError::NeedsPassword;
    if (message.contains("encrypt") || message.contains("crypto") || message.contains("decryption"))
        return ORArchiveError::UnsupportedEncryption;
    if (message.contains("unrecognized archive format"))
        return ORArchiveError::NotAnArchive;
    if (message.contains("unsupported") || message.contains("not supported") ||
        message.contains("unknown codec") || message.contains("unexpected codec") ||
        message.contains("unknown compression") || message.contains("can't initialize filter"))
        return ORArchiveError::UnsupportedMethod;
    if (number == EACCES || number == EPERM)
        return ORArchiveError::PermissionDenied;
    if (number == ENOENT || number == EIO || number == EISDIR)
        return ORArchiveError::OpenFailed;
    if (volumes.isVolumeSet &&
        (message.isEmpty() || message.contains("truncated") || message.contains("premature") ||
         message.contains("unexpected end") || volumes.missingVolume))
        return ORArchiveError::MissingVolume;
    return ORArchiveError::DamagedData;
}

bool warningMeansDamage(struct archive *archive)
{
    // libarchive warns and goes on where the archive contradicts itself (sizes or CRCs in
    // a zip's local header against its central directory), where a check fails, where data
    // ends early. Its other warnings (a name it cannot convert, a pax keyword it ignores)
    // leave the entry as it is meant to be.
    static const char *const damage[] = {"inconsistent", "crc",      "checksum",
                                         "truncat",      "damaged",  "corrupt",
                                         "premature",    "mismatch", "wrong size"};
    const QByteArray message = errorMessage(archive);
    for (const char *word : damage) {
        if (message.contains(word))
            return true;
    }
    return false;
}

} // namespace ORLibarchiveErrors
