#include "archive/backends/codecs/ORAceStoredDecoder.h"

#include "archive/core/ORArchiveError.h"

#include <zlib.h>

ORAceStoredDecoder::ORAceStoredDecoder(const QList<Part> &parts, quint32 crc)
    : m_parts(parts), m_storedCrc(crc), m_crc(quint32(crc32(0, nullptr, 0)))
{
}

int ORAceStoredDecoder::decode(QByteArray *out)
{
    while (out->size() < blockSize) {
        if (m_part < 0 || m_done >= m_parts.at(m_part).size) {
            ++m_part;
            m_done = 0;
            m_file.close();
            if (m_part >= m_parts.size())
                break;
            m_file.setFileName(m_parts.at(m_part).volume);
            if (!m_file.open(QIODevice::ReadOnly))
                return ORArchiveError::MissingVolume;
            if (!m_file.seek(m_parts.at(m_part).offset))
                return ORArchiveError::DamagedData;
            continue;
        }
        const qint64 want =
            qMin<qint64>(m_parts.at(m_part).size - m_done, qint64(blockSize - out->size()));
        const QByteArray bytes = m_file.read(want);
        if (bytes.isEmpty())
            return ORArchiveError::DamagedData;
        m_crc = quint32(
            crc32(m_crc, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())));
        out->append(bytes);
        m_done += bytes.size();
    }
    if (m_part < m_parts.size())
        return ORArchiveError::NoError;
    return (m_crc ^ 0xffffffffu) == m_storedCrc ? End : int(ORArchiveError::DamagedData);
}
