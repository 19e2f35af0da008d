#include "archive/backends/ORBinHexBackend.h"

#include "archive/backends/ORMemberBackend.h"
#include "archive/backends/ORXmodemCrc.h"
#include "archive/core/ORArchiveError.h"

#include <QtEndian>

namespace {

constexpr qsizetype blockSize = 256 * 1024;

} // namespace

ORBinHexBackend::ORBinHexBackend(const ORArchiveVolumes::Set &volumes)
    : m_volumes(volumes), m_file(volumes.first)
{
}

std::unique_ptr<ORBinHexBackend> ORBinHexBackend::open(const ORArchiveVolumes::Set &volumes)
{
    std::unique_ptr<ORBinHexBackend> backend(new ORBinHexBackend(volumes));
    if (!backend->m_file.open(QIODevice::ReadOnly) || !backend->readHeader())
        return nullptr;
    return backend;
}

bool ORBinHexBackend::readHeader()
{
    m_decoder = ORBinHexDecoder();
    if (!m_file.seek(0) || !m_decoder.start(&m_file))
        return false;
    char length = 0;
    if (m_decoder.read(&length, 1) != 1 || quint8(length) < 1 || quint8(length) > 63)
        return false;
    // Name, version, type, creator, flags, the forks' lengths, and the CRC of all that.
    QByteArray header(1 + quint8(length) + 1 + 4 + 4 + 2 + 4 + 4 + 2, '\0');
    header[0] = length;
    if (m_decoder.read(header.data() + 1, header.size() - 1) != header.size() - 1)
        return false;
    const char *fields = header.constData() + 1 + quint8(length) + 1;
    const quint16 stored = qFromBigEndian<quint16>(header.constData() + header.size() - 2);
    if (ORXmodemCrc::crc16(header.constData(), header.size() - 2) != stored)
        return false;
    if (!m_forks.isEmpty())
        return true; // again from the start: the forks are known
    QByteArray name = ORMemberBackend::macItemName(header.mid(1, quint8(length)));
    if (name.isEmpty())
        name = "file";
    ORBackendEntry data;
    data.name = name;
    data.size = qFromBigEndian<quint32>(fields + 10);
    m_forks.append(data);
    const qint64 resource = qFromBigEndian<quint32>(fields + 14);
    if (resource > 0) {
        ORBackendEntry fork;
        fork.name = name + ".rsrc";
        fork.size = resource;
        m_forks.append(fork);
    }
    return true;
}

int ORBinHexBackend::rewind()
{
    m_index = -1;
    m_fatal = false;
    return ORArchiveError::NoError;
}

int ORBinHexBackend::nextEntry(ORBackendEntry *entry)
{
    ++m_index;
    m_entryDone = false;
    m_entryStarted = false;
    if (m_index >= m_forks.size())
        return End;
    // The fork is decoded only when its data is read.
    *entry = m_forks.at(m_index);
    return ORArchiveError::NoError;
}

int ORBinHexBackend::finishFork()
{
    const qint64 size = m_forks.at(m_at).size;
    m_buffer.resize(blockSize);
    while (m_done < size) {
        const qsizetype got =
            m_decoder.read(m_buffer.data(), qsizetype(qMin<qint64>(blockSize, size - m_done)));
        if (got <= 0)
            return ORArchiveError::DamagedData;
        m_crc = ORXmodemCrc::crc16(m_buffer.constData(), got, m_crc);
        m_done += got;
    }
    char stored[2];
    const bool whole = m_decoder.read(stored, 2) == 2;
    const bool matches = whole && qFromBigEndian<quint16>(stored) == m_crc;
    ++m_at;
    m_done = 0;
    m_crc = 0;
    if (!whole)
        return ORArchiveError::DamagedData;
    return matches ? int(ORArchiveError::NoError) : int(ORArchiveError::DamagedData);
}

int ORBinHexBackend::seekFork()
{
    // A fork before the stream's place, or one read in part: from the start again.
    if (m_at > m_index || (m_at == m_index && m_done > 0)) {
        if (!readHeader())
            return ORArchiveError::DamagedData;
        m_at = 0;
        m_done = 0;
        m_crc = 0;
    }
    // The forks follow each other in the stream: those before are decoded and dropped (a
    // CRC of theirs that does not match is no matter here, a stream that ends is).
    while (m_at < m_index) {
        const int at = m_at;
        const int code = finishFork();
        if (code != ORArchiveError::NoError && m_at == at + 1 && !m_decoder.damaged())
            continue;
        if (code != ORArchiveError::NoError)
            return code;
    }
    return ORArchiveError::NoError;
}

int ORBinHexBackend::readBlock(const char **data, size_t *size, qint64 *offset)
{
    if (m_index < 0 || m_index >= m_forks.size() || m_entryDone)
        return End;
    const bool started = m_entryStarted;
    m_entryStarted = true;
    if (!started && (m_at != m_index || m_done > 0)) {
        const int code = seekFork();
        if (code != ORArchiveError::NoError) {
            m_fatal = true;
            m_entryDone = true;
            return code;
        }
    }
    const qint64 left = m_forks.at(m_index).size - m_done;
    if (left <= 0) {
        // The fork's last byte was given: its CRC decides.
        m_entryDone = true;
        const int code = finishFork();
        if (code != ORArchiveError::NoError && m_decoder.damaged())
            m_fatal = true;
        return code == ORArchiveError::NoError ? int(End) : code;
    }
    m_buffer.resize(qsizetype(qMin<qint64>(blockSize, left)));
    const qsizetype got = m_decoder.read(m_buffer.data(), m_buffer.size());
    if (got <= 0) {
        m_fatal = true;
        m_entryDone = true;
        return ORArchiveError::DamagedData;
    }
    m_crc = ORXmodemCrc::crc16(m_buffer.constData(), got, m_crc);
    *data = m_buffer.constData();
    *size = size_t(got);
    *offset = m_done;
    m_done += got;
    return ORArchiveError::NoError;
}
