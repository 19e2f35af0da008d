/*
 * Turns one archive entry into an item on disk, or into the error code that refuses it. write()
 * cleans the path, checks that the data can be decrypted, then branches on the type; the two
 * helpers handle entries with data, letting OREntryData fill a descriptor that the target opened.
 * Whichever branch handles the entry calls willExtractEntry() once, so an early return has to make
 * that call itself.
 */
#include "archive/extraction/OREntryWriter.h"

#include "archive/core/ORArchiveError.h"
#include "archive/extraction/OREntryData.h"
#include "archive/extraction/ORExtractionCallbacks.h"
#include "archive/extraction/ORExtractionLimits.h"
#include "archive/extraction/ORExtractionNames.h"
#include "archive/extraction/ORExtractionTarget.h"
#include "archive/names/ORArchiveNames.h"

#include <QFile>

#include <unistd.h>

namespace {

// Entries from this size on are held against the free space before they are written.
constexpr qint64 largeEntrySize = 16 << 20;

} // namespace

OREntryWriter::OREntryWriter(ORExtractionTarget &target, const QString &destination,
                             ORExtractionCallbacks &callbacks, ORExtractionNames &names,
                             OREntryData &data)
    : m_target(target), m_destination(destination), m_callbacks(callbacks), m_names(names),
      m_data(data)
{
}

int OREntryWriter::write(const ORBackendEntry &entry, const OREntryProperties &properties,
                         const QString &name, QString *path)
{
    QStringList components;
    if (!ORArchiveNames::cleanComponents(name, &components)) {
        m_callbacks.willExtractEntry(properties, QString());
        return ORArchiveError::UnsafePath;
    }
    if (components.isEmpty()) {
        m_callbacks.willExtractEntry(properties, m_target.root());
        // The archive's own root folder ("./") is the destination itself.
        if (entry.type == ORBackendEntry::Directory) {
            *path = m_target.root();
            return ORArchiveError::NoError;
        }
        // Anything but a folder needs a name of its own, and an empty path gives none.
        return ORArchiveError::DamagedData;
    }
    // Checked before anything is created, so an entry that cannot be decrypted leaves no empty
    // file behind.
    if (m_data.cannotDecrypt(entry)) {
        m_callbacks.willExtractEntry(properties, QString());
        return ORArchiveError::UnsupportedEncryption;
    }

    ORBackendEntry::Type type = entry.type;
    QStringList linkComponents;
    if (type == ORBackendEntry::Hardlink) {
        if (!ORArchiveNames::cleanComponents(m_names.decodedLink(entry), &linkComponents)) {
            m_callbacks.willExtractEntry(properties, QString());
            return ORArchiveError::UnsafePath;
        }
        if (entry.size > 0) {
            const int code = writeLinkWithData(entry, properties, components, linkComponents, path);
            // Only LinkTargetMissing comes back without the delegate having been told, so only
            // then may the entry start again as a file. Every other code, success included, is
            // final.
            if (code != ORArchiveError::LinkTargetMissing)
                return code;
            type = ORBackendEntry::File;
        }
    }

    const ORExtractionTarget::Metadata metadata = ORExtractionTarget::metadataOf(entry);
    int code = ORArchiveError::NoError;
    switch (type) {
    case ORBackendEntry::Directory:
        code = m_target.makeDirectory(components, metadata, path);
        // Told after the folder is made, because makeDirectory() is what fills in the path.
        m_callbacks.willExtractEntry(properties, *path);
        return code;

    case ORBackendEntry::File:
        return writeFile(entry, properties, components, path);

    case ORBackendEntry::Symlink: {
        const QString link = m_names.decodedLink(entry);
        m_callbacks.willExtractEntry(properties, QString());
        // A symbolic link is resolved from its own folder, so the check needs the link's place as
        // well as its text: for a link at a/b, ../c is still inside the root, while ../../c is
        // not.
        if (!ORArchiveNames::linkStaysInside(components, link))
            return ORArchiveError::UnsafePath;
        return m_target.makeSymlink(components, QFile::encodeName(link), metadata, path);
    }

    case ORBackendEntry::Hardlink:
        code = m_target.makeHardlink(components, linkComponents, path);
        m_callbacks.willExtractEntry(properties, *path);
        return code;

    case ORBackendEntry::Special:
        m_callbacks.willExtractEntry(properties, QString());
        return ORArchiveError::UnsupportedEntry;
    }
    return ORArchiveError::UnknownError;
}

int OREntryWriter::writeLinkWithData(const ORBackendEntry &entry,
                                     const OREntryProperties &properties,
                                     const QStringList &components,
                                     const QStringList &linkComponents, QString *path)
{
    // Link (cpio), then write through the new name into the file that this extraction made.
    int code = m_target.makeHardlink(components, linkComponents, path);
    // Returned before the delegate is told, since write() then goes on to writeFile(), which
    // reports the entry itself.
    if (code == ORArchiveError::LinkTargetMissing)
        return code;
    m_callbacks.willExtractEntry(properties, *path);
    if (code != ORArchiveError::NoError)
        return code;
    int fd = -1;
    // makeHardlink() gives a path but no descriptor, so the file is opened again for its data.
    code = m_target.reopenFile(*path, &fd);
    if (code != ORArchiveError::NoError)
        return code;
    code = m_data.write(fd, entry, properties);
    // The descriptor is closed but the file is not discarded, unlike in writeFile(): its content
    // is shared with the names linked to it earlier.
    if (code != ORArchiveError::NoError) {
        ::close(fd);
        return code;
    }
    return m_target.finishFile(fd, ORExtractionTarget::metadataOf(entry));
}

int OREntryWriter::writeFile(const ORBackendEntry &entry, const OREntryProperties &properties,
                             const QStringList &components, QString *path)
{
    // A streamed archive declares each size only in the entry's own header.
    if (entry.size >= largeEntrySize && !entry.sparse && !entry.zeroFillsToSize &&
        !ORExtractionLimits::hasRoomFor(m_destination, entry.size)) {
        // An ordinary 20 MiB entry with 5 MiB free ends here, before a file is created. Entries
        // under 16 MiB, and those of unknown size (-1), skip the check and meet a full disk only
        // while writing.
        m_callbacks.willExtractEntry(properties, QString());
        return ORArchiveError::DiskFull;
    }
    int fd = -1;
    int code = m_target.createFile(components, &fd, path);
    // Comes before the error check, so that a failed creation is reported too, and before the
    // data, so that the delegate knows the entry when progress arrives.
    m_callbacks.willExtractEntry(properties, *path);
    if (code != ORArchiveError::NoError)
        return code;
    code = m_data.write(fd, entry, properties);
    if (code != ORArchiveError::NoError) {
        m_target.discardFile(fd, *path);
        // Cleared only after discardFile() has used it; an empty path tells the caller that no
        // item was left.
        path->clear();
        return code;
    }
    return m_target.finishFile(fd, ORExtractionTarget::metadataOf(entry));
}
