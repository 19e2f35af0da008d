#include "archive/backends/ORLibarchiveHeaders.h"

#include "archive/names/ORArchiveNames.h"
#include "archive/zip/ORZipDirectory.h"

#include <archive.h>
#include <archive_entry.h>

namespace {

QByteArray bytesOf(const char *s)
{
    return s ? QByteArray(s) : QByteArray();
}

// Formats whose names are Unicode by definition (libarchive converts them to UTF-8).
bool namesAreUnicode(int base)
{
    switch (base) {
    case ARCHIVE_FORMAT_7ZIP:
    case ARCHIVE_FORMAT_RAR_V5:
    case ARCHIVE_FORMAT_XAR:
    case ARCHIVE_FORMAT_ISO9660:
    case ARCHIVE_FORMAT_WARC:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace ORLibarchiveHeaders {

void translate(struct archive_entry *header, const Archive &archive, ORBackendEntry *entry)
{
    *entry = ORBackendEntry();
    struct archive_entry *e = header;
    if (!e)
        return;
    const int base = archive.base;

    QByteArray raw = bytesOf(archive_entry_pathname(e));
    // A zip name flagged as UTF-8 that is not UTF-8 is lost in libarchive's conversion; the
    // directory, in the order of the local headers as libarchive visits them, has its bytes.
    if (raw.isEmpty() && base == ARCHIVE_FORMAT_ZIP && archive.zipDirectory &&
        archive.headerOrdinal >= 0 &&
        size_t(archive.headerOrdinal) < archive.zipDirectory->entries().size())
        raw = archive.zipDirectory
                  ->name(archive.zipDirectory->entries()[size_t(archive.headerOrdinal)])
                  .toByteArray();
    const char *hardlink = archive_entry_hardlink(e);
    const char *symlink = archive_entry_symlink(e);
    QByteArray link = bytesOf(hardlink ? hardlink : symlink);

    if (archive.singleFile) {
        entry->name = ORArchiveNames::decompressedName(archive.firstVolume).toUtf8();
        entry->nameIsUnicode = true;
    } else if (namesAreUnicode(base)) {
        const QByteArray utf8 = bytesOf(archive_entry_pathname_utf8(e));
        if (!utf8.isEmpty() && ORArchiveNames::isValidUtf8(utf8)) {
            entry->name = utf8;
            entry->nameIsUnicode = true;
            const QByteArray linkUtf8 =
                bytesOf(hardlink ? archive_entry_hardlink_utf8(e) : archive_entry_symlink_utf8(e));
            if (!linkUtf8.isEmpty())
                link = linkUtf8;
        } else {
            entry->name = raw;
        }
    } else if (base == ARCHIVE_FORMAT_LHA) {
        // Read as Latin-1 (see ORLibarchiveReader::open): characters beyond it come from a name the
        // header declares as Unicode.
        const QString text = QString::fromUtf8(raw);
        bool latin1 = true;
        for (QChar c : text)
            latin1 = latin1 && c.unicode() <= 0xFF;
        if (latin1) {
            entry->name = text.toLatin1();
            link = QString::fromUtf8(link).toLatin1();
        } else {
            entry->name = raw;
            entry->nameIsUnicode = true;
        }
    } else {
        entry->name = raw;
        const bool nonAscii = !ORArchiveNames::isAscii(raw);
        if (base == ARCHIVE_FORMAT_ZIP) {
            entry->nameIsUnicode =
                nonAscii && archive.zipDirectory && archive.zipDirectory->isUnicodeName(raw);
        } else if (base == ARCHIVE_FORMAT_TAR) {
            // Names in pax headers are UTF-8 unless marked binary, which then rarely is.
            entry->nameIsUnicode = nonAscii &&
                                   archive.format == ARCHIVE_FORMAT_TAR_PAX_INTERCHANGE &&
                                   ORArchiveNames::isValidUtf8(raw);
        } else if (base == ARCHIVE_FORMAT_RAR || base == ARCHIVE_FORMAT_CAB) {
            // Names flagged as Unicode arrive converted to UTF-8; the others are stored
            // bytes, which are seldom valid UTF-8 unless they are UTF-8.
            entry->nameIsUnicode = nonAscii && ORArchiveNames::isValidUtf8(raw);
        }
    }
    entry->linkTarget = link;
    // Cabinets separate folders with backslashes; libarchive turns them into slashes only
    // in names it decodes itself.
    entry->backslashSeparates = base == ARCHIVE_FORMAT_CAB;
    // zisofs leaves out the blocks that hold only zeros.
    entry->zeroFillsToSize = base == ARCHIVE_FORMAT_ISO9660;

    if (hardlink) {
        entry->type = ORBackendEntry::Hardlink;
    } else {
        switch (archive_entry_filetype(e)) {
        case AE_IFDIR:
            entry->type = ORBackendEntry::Directory;
            break;
        case AE_IFLNK:
            entry->type = ORBackendEntry::Symlink;
            break;
        case AE_IFREG:
        case 0:
            entry->type = ORBackendEntry::File;
            break;
        default:
            entry->type = ORBackendEntry::Special;
            break;
        }
    }
    entry->permissions = archive_entry_perm(e) & 07777;
    entry->size = archive_entry_size_is_set(e) ? archive_entry_size(e) : -1;
    if (archive.singleFile)
        entry->size = -1; // raw data has no size of its own
    if (archive_entry_mtime_is_set(e)) {
        entry->hasModificationTime = true;
        entry->modificationSeconds = archive_entry_mtime(e);
        entry->modificationNanoseconds = qint32(archive_entry_mtime_nsec(e));
    } else if (archive.singleFile) {
        entry->hasModificationTime = true;
        entry->modificationSeconds = archive.modificationTime;
    }
    // libarchive does not mark encrypted RAR 5 entries.
    entry->encrypted =
        archive_entry_is_encrypted(e) || (base == ARCHIVE_FORMAT_RAR_V5 && archive.rar5Encrypted &&
                                          archive.rar5Encrypted->contains(entry->name));
    entry->sparse = archive_entry_sparse_count(e) > 0;
}

bool isArIndex(const QByteArray &name)
{
    return name == "/" || name == "//" || name == "/SYM64/" || name == "__.SYMDEF" ||
           name == "__.SYMDEF SORTED" || name == "__.SYMDEF_64";
}

} // namespace ORLibarchiveHeaders
