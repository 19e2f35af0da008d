#include "archive/backends/ORZipBackend.h"

#include "archive/core/ORArchiveError.h"
#include "archive/names/ORArchiveNames.h"
#include "archive/zip/ORZipEntryInflater.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A symbolic link's target is its data; longer ones are no paths.
constexpr qint64 linkTargetLimit = 64 << 10;

// The first bytes of the file at path (fewer when it is shorter).
QByteArray head(const QString &path, int length)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(length);
}

} // namespace

std::unique_ptr<ORZipBackend> ORZipBackend::open(const ORArchiveVolumes::Set &volumes)
{
    if (volumes.isVolumeSet || volumes.volumes.size() != 1 || volumes.missingVolume)
        return nullptr;
    const QString path = volumes.volumes.first();
    // A zip begins with a local header; a self-extractor (a program with the zip after it)
    // ends with the zip's end record. Other files that hold a zip inside are left to
    // libarchive, which reads them as what they are.
    const QByteArray start = head(path, 4);
    const bool zipStart = start == QByteArrayLiteral("PK\x03\x04");
    if (!zipStart && !start.startsWith("MZ"))
        return nullptr;
    std::unique_ptr<ORZipBackend> backend(new ORZipBackend);
    backend->m_path = path;
    ORZipDirectory &directory = backend->m_directory;
    if (!directory.read(volumes.volumes) || directory.entries().empty() ||
        (!zipStart && !directory.endsTheFile()) || directory.hasForeignUnicodeFields())
        return nullptr;
    for (const ORZipDirectory::Entry &entry : directory.entries()) {
        if (!ORZipEntryInflater::handles(entry))
            return nullptr;
        // Sizes that cannot fit before the directory contradict the local header, which
        // libarchive weighs (an entry that says a tebibyte in a small file).
        if (entry.compressedSize > directory.directoryStart() ||
            entry.localHeaderOffset > directory.directoryStart() - entry.compressedSize)
            return nullptr;
    }
    // As libarchive reads them: in the order of the local headers, each header once.
    directory.sortByLocalHeader(true);
    backend->m_data = ORZipRawData::open(path, directory, true);
    if (!backend->m_data)
        return nullptr;
    backend->m_archiveSize = backend->m_data->fileSize();
    return backend;
}

ORZipBackend::~ORZipBackend() = default;

int ORZipBackend::rewind()
{
    m_data->restart();
    m_next = 0;
    m_current = -1;
    m_dataSelected = false;
    m_fatal = false;
    m_fatalCode = 0;
    return ORArchiveError::NoError;
}

void ORZipBackend::describe(int index, ORBackendEntry *entry) const
{
    *entry = ORBackendEntry();
    const ORZipDirectory::Entry &record = m_directory.entries()[size_t(index)];
    entry->name = m_directory.name(record).toByteArray();
    // Some writers flag names they store in a code page: those are read as undeclared.
    entry->nameIsUnicode = record.is(ORZipDirectory::DeclaredUnicode) &&
                           !ORArchiveNames::isAscii(entry->name) &&
                           ORArchiveNames::isValidUtf8(entry->name);
    if (record.isDirectory())
        entry->type = ORBackendEntry::Directory;
    else if (record.isSymlink())
        entry->type = ORBackendEntry::Symlink;
    else if ((record.mode & 0170000) == 0100000 || (record.mode & 0170000) == 0010000)
        entry->type = ORBackendEntry::File; // libarchive reads a FIFO's entry as a file
    else
        entry->type = ORBackendEntry::Special;
    entry->permissions = record.mode & 07777;
    entry->size = entry->type == ORBackendEntry::File ? qint64(record.size) : 0;
    entry->hasModificationTime = true;
    entry->modificationSeconds = record.modified;
}

int ORZipBackend::indexedEntryCount() const
{
    return int(m_directory.entries().size());
}

bool ORZipBackend::indexedEntry(int index, ORBackendEntry *entry) const
{
    if (index < 0 || size_t(index) >= m_directory.entries().size())
        return false;
    describe(index, entry);
    return true;
}

int ORZipBackend::enter(int index, ORBackendEntry *entry)
{
    describe(index, entry);
    m_current = index;
    m_dataSelected = m_data->selectEntry(index);
    if (entry->type != ORBackendEntry::Symlink)
        return ORArchiveError::NoError;
    // The target is the entry's data.
    const ORZipDirectory::Entry &record = m_directory.entries()[size_t(index)];
    if (record.size > quint64(linkTargetLimit)) {
        entry->headerFailed = true;
        m_dataSelected = false;
        return ORArchiveError::DamagedData;
    }
    QByteArray target;
    for (;;) {
        const char *data = nullptr;
        size_t size = 0;
        qint64 offset = 0;
        bool fatal = false;
        const int code = m_data->readBlock(&data, &size, &offset, &fatal);
        if (code == End)
            break;
        if (code != ORArchiveError::NoError) {
            entry->headerFailed = true;
            m_dataSelected = false;
            if (fatal) {
                m_fatal = true;
                m_fatalCode = code;
            }
            return code;
        }
        target.append(data, qsizetype(size));
    }
    entry->linkTarget = target;
    m_dataSelected = false; // read already
    return ORArchiveError::NoError;
}

int ORZipBackend::nextEntry(ORBackendEntry *entry)
{
    if (m_fatal)
        return m_fatalCode;
    m_dataSelected = false;
    if (size_t(m_next) >= m_directory.entries().size()) {
        m_current = -1;
        return End;
    }
    return enter(m_next++, entry);
}

int ORZipBackend::seekEntry(int index, ORBackendEntry *entry)
{
    if (index < 0 || size_t(index) >= m_directory.entries().size())
        return ORArchiveError::UnknownError;
    rewind();
    m_next = index + 1;
    const int code = enter(index, entry);
    return code;
}

int ORZipBackend::readBlock(const char **data, size_t *size, qint64 *offset)
{
    *data = nullptr;
    *size = 0;
    *offset = 0;
    if (m_fatal)
        return m_fatalCode;
    if (!m_dataSelected)
        return End;
    bool fatal = false;
    const int code = m_data->readBlock(data, size, offset, &fatal);
    if (fatal) {
        m_fatal = true;
        m_fatalCode = code;
    }
    return code;
}

void ORZipBackend::setReadsAhead(bool on)
{
    m_data->setReadsAhead(on);
}

qint64 ORZipBackend::bytesConsumed() const
{
    if (m_current < 0)
        return size_t(m_next) >= m_directory.entries().size() ? m_archiveSize : 0;
    return qint64(m_directory.entries()[size_t(m_current)].localHeaderOffset);
}
