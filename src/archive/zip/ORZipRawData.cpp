#include "archive/zip/ORZipRawData.h"

#include "archive/core/ORArchiveBackend.h"
#include "archive/core/ORArchiveError.h"
#include "archive/zip/ORZipEntryInflater.h"
#include "archive/zip/ORZipReadAhead.h"

#include <QFile>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Inflated bytes waiting for the extraction at most.
constexpr qint64 readAheadBudget = 32 << 20;
// Blocks of entries read on the extraction's own thread.
constexpr size_t directBlockSize = 256 << 10;
// How far past the expected record a name is looked for before the entry is left to
// libarchive (records that libarchive skips, such as repeated offsets).
constexpr qsizetype matchWindow = 64;

} // namespace

std::unique_ptr<ORZipRawData>
ORZipRawData::open(const QString &path, const ORZipDirectory &directory, bool emptyFilesAhead)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<ORZipRawData>(
        new ORZipRawData(fd, qint64(st.st_size), directory, emptyFilesAhead));
}

ORZipRawData::ORZipRawData(int fd, qint64 fileSize, const ORZipDirectory &directory,
                           bool emptyFilesAhead)
    : m_fd(fd), m_fileSize(fileSize), m_directory(directory)
{
    const std::vector<ORZipDirectory::Entry> &entries = directory.entries();
    m_planPositions.reserve(entries.size());
    for (size_t index = 0; index < entries.size(); ++index) {
        const ORZipDirectory::Entry &entry = entries[index];
        const bool worth = (entry.size > 0 || emptyFilesAhead) &&
                           ORZipEntryInflater::handles(entry) && !entry.isDirectory() &&
                           !entry.isSymlink() && !directory.storedName(entry).endsWith('/');
        m_planPositions.push_back(worth ? int(m_plan.size()) : -1);
        if (worth)
            m_plan.push_back(int(index));
    }
}

ORZipRawData::~ORZipRawData()
{
    m_readAhead.reset();
    ::close(m_fd);
}

void ORZipRawData::restart()
{
    m_readAhead.reset();
    m_inflater.reset();
    m_cursor = 0;
    m_current = -1;
}

void ORZipRawData::setReadsAhead(bool on)
{
    m_readsAhead = on;
    if (!on)
        m_readAhead.reset();
}

void ORZipRawData::clearSelection()
{
    m_inflater.reset();
    m_current = -1;
    m_fromReadAhead = false;
    m_counted = false;
    m_ended = false;
    m_offset = 0;
}

bool ORZipRawData::select(const QByteArray &name, qint64 size)
{
    clearSelection();
    const qsizetype end = qMin(qsizetype(m_directory.entries().size()), m_cursor + matchWindow);
    for (qsizetype i = m_cursor; i < end; ++i) {
        const ORZipDirectory::Entry &entry = m_directory.entries()[size_t(i)];
        if (m_directory.name(entry) != name && m_directory.storedName(entry) != name)
            continue;
        m_cursor = i + 1;
        if (!ORZipEntryInflater::handles(entry) || size < 0 || quint64(size) != entry.size)
            return false;
        m_current = int(i);
        return true;
    }
    return false;
}

bool ORZipRawData::selectEntry(int index)
{
    clearSelection();
    if (index < 0 || size_t(index) >= m_directory.entries().size() ||
        !ORZipEntryInflater::handles(m_directory.entries()[size_t(index)]))
        return false;
    m_current = index;
    m_cursor = index + 1;
    return true;
}

int ORZipRawData::readBlock(const char **data, size_t *size, qint64 *offset, bool *fatal)
{
    *data = nullptr;
    *size = 0;
    *fatal = false;
    *offset = m_offset;
    if (m_current < 0)
        return ORArchiveError::UnknownError;
    if (m_ended)
        return ORArchiveBackend::End;

    constexpr int notRead = ORZipReadAhead::NotAhead;
    int code = notRead;
    const int position = m_planPositions[size_t(m_current)];
    if (!m_inflater && m_readsAhead && position >= 0) {
        if (!m_readAhead) {
            m_readAhead = std::make_unique<ORZipReadAhead>(m_fd, m_fileSize, m_directory.entries(),
                                                           m_plan, position, readAheadBudget);
            m_readAhead->setSharesWork(m_sharesWork);
        }
        code = m_readAhead->read(position, data, size, fatal);
        if (code == ORZipReadAhead::NotAhead) {
            if (m_fromReadAhead) // it began there and cannot go on elsewhere
                return ORArchiveError::UnknownError;
            code = notRead;
        } else {
            if (!m_fromReadAhead)
                ++m_entriesReadAhead;
            m_fromReadAhead = true;
        }
    }
    if (code == notRead) {
        if (!m_buffer) {
            m_buffer.reset(new char[directBlockSize]);
            m_input.reset(new unsigned char[ORZipEntryInflater::inputSize]);
        }
        if (!m_inflater)
            m_inflater = std::make_unique<ORZipEntryInflater>(
                m_fd, m_fileSize, m_directory.entries()[size_t(m_current)], m_input.get());
        code = m_inflater->read(m_buffer.get(), directBlockSize, size);
        *data = m_buffer.get();
        *fatal = m_inflater->foundBadData();
    }
    if (!m_counted) {
        m_counted = true;
        ++m_entriesRead;
    }
    if (code == ORArchiveBackend::End) {
        m_ended = true;
        *data = nullptr;
        *size = 0;
        *offset = m_offset;
        return code;
    }
    if (code != ORArchiveError::NoError) {
        // A read error leaves the archive as unusable as bad data does.
        *fatal = *fatal || code == ORArchiveError::OpenFailed;
        *size = 0;
        return code;
    }
    *offset = m_offset;
    m_offset += qint64(*size);
    return code;
}
