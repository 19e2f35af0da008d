#include "archive/backends/codecs/ORPackDecoder.h"

#include "archive/core/ORArchiveError.h"

#include <QtEndian>

bool ORPackDecoder::readHeader(const QByteArray &head, qint64 *length)
{
    if (head.size() < headerBytes || quint8(head.at(0)) != 0x1f || quint8(head.at(1)) != 0x1e)
        return false;
    *length = qFromBigEndian<quint32>(head.constData() + 2);
    return true;
}

ORPackDecoder::ORPackDecoder(ORInputBytes *input, qint64 length)
    : m_input(input), m_bits(input, ORBitInput::HighFirst), m_left(length)
{
}

bool ORPackDecoder::readTree()
{
    m_levels = m_input->byte();
    if (m_levels < 1 || m_levels > maximumLevels)
        return false;
    int symbols = 0;
    for (int level = 1; level <= m_levels; ++level) {
        const int count = m_input->byte();
        if (count < 0)
            return false;
        // The deepest level holds 2 to 257 leaves, stored less two.
        m_leaves[level] = level == m_levels ? count + 2 : count;
        m_first[level] = symbols;
        symbols += m_leaves[level];
    }
    if (symbols > 257)
        return false;
    // From the deepest level up, each level's nodes pair into the inner nodes above; the
    // tree is complete, so the root's two children are all there is on the first level.
    m_inner[m_levels] = 0;
    for (int level = m_levels; level > 1; --level) {
        const int nodes = m_inner[level] + m_leaves[level];
        if (nodes % 2 != 0)
            return false;
        m_inner[level - 1] = nodes / 2;
    }
    if (m_inner[1] + m_leaves[1] != 2)
        return false;
    // The leaves' bytes, without the end mark.
    m_symbols.resize(symbols - 1);
    return m_input->read(m_symbols.data(), symbols - 1) == symbols - 1;
}

int ORPackDecoder::decode(QByteArray *out)
{
    if (!m_started) {
        m_started = true;
        if (!readTree())
            return ORArchiveError::DamagedData;
    }
    const int endMark = int(m_symbols.size());
    while (out->size() < blockSize) {
        int code = 0;
        int level = 1;
        for (;; ++level) {
            code = (code << 1) | int(m_bits.bits(1));
            if (code >= m_inner[level])
                break;
            if (level == m_levels)
                return ORArchiveError::DamagedData;
        }
        if (m_bits.overrun())
            return ORArchiveError::DamagedData;
        const int index = m_first[level] + code - m_inner[level];
        if (index == endMark)
            return m_left == 0 ? End : int(ORArchiveError::DamagedData);
        // More bytes than the header gives.
        if (m_left == 0)
            return ORArchiveError::DamagedData;
        out->append(m_symbols.at(index));
        --m_left;
    }
    return ORArchiveError::NoError;
}
