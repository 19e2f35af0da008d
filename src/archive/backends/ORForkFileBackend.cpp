#include "archive/backends/ORForkFileBackend.h"

#include "archive/ORArchiveError.h"

namespace {

constexpr qint64 blockSize = 256 * 1024;

} // namespace

ORForkFileBackend::ORForkFileBackend(const ORArchiveVolumes::Set &volumes)
    : m_volumes(volumes), m_file(volumes.first)
{
}

QByteArray ORForkFileBackend::itemName(QByteArray name)
{
    name.replace('/', '_');
    name.replace('\0', '_');
    if (name == "." || name == "..")
        return QByteArray();
    return name;
}

void ORForkFileBackend::addFork(const QByteArray &name, qint64 offset, qint64 length, bool hasTime,
                                qint64 time)
{
    Fork fork;
    fork.offset = offset;
    fork.entry.name = name;
    fork.entry.size = length;
    fork.entry.hasModificationTime = hasTime;
    fork.entry.modificationSeconds = time;
    m_forks.append(fork);
}

int ORForkFileBackend::rewind()
{
    m_index = -1;
    m_done = 0;
    m_fatal = false;
    return ORArchiveError::NoError;
}

int ORForkFileBackend::nextEntry(ORBackendEntry *entry)
{
    ++m_index;
    m_done = 0;
    if (m_index >= m_forks.size())
        return End;
    *entry = m_forks.at(m_index).entry;
    return ORArchiveError::NoError;
}

int ORForkFileBackend::readBlock(const char **data, size_t *size, qint64 *offset)
{
    if (m_index < 0 || m_index >= m_forks.size())
        return End;
    const Fork &fork = m_forks.at(m_index);
    const qint64 left = fork.entry.size - m_done;
    if (left <= 0)
        return End;
    if (!m_file.seek(fork.offset + m_done)) {
        m_fatal = true;
        return ORArchiveError::OpenFailed;
    }
    m_buffer = m_file.read(qMin(left, blockSize));
    if (m_buffer.isEmpty()) {
        // The file shrank since it was opened.
        m_fatal = true;
        return ORArchiveError::DamagedData;
    }
    *data = m_buffer.constData();
    *size = size_t(m_buffer.size());
    *offset = m_done;
    m_done += m_buffer.size();
    return ORArchiveError::NoError;
}

qint64 ORForkFileBackend::bytesConsumed() const
{
    if (m_index < 0)
        return 0;
    if (m_index >= m_forks.size())
        return m_file.size();
    return qMin(m_file.size(), m_forks.at(m_index).offset + m_done);
}
