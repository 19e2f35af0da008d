#include "archive/backends/codecs/ORSqueezeDecoder.h"

#include "archive/core/ORArchiveError.h"

#include <QtEndian>

namespace {

constexpr int endValue = 256;
constexpr int maximumNodes = 256;

} // namespace

ORSqueezeDecoder::ORSqueezeDecoder(ORInputBytes *input)
    : m_input(input), m_bits(input, ORBitInput::LowFirst)
{
}

bool ORSqueezeDecoder::readTree()
{
    m_treeRead = true;
    char count[2];
    if (m_input->read(count, 2) != 2)
        return false;
    const int nodes = qFromLittleEndian<quint16>(count);
    if (nodes > maximumNodes)
        return false;
    QByteArray table(nodes * 4, '\0');
    if (m_input->read(table.data(), table.size()) != table.size())
        return false;
    for (int i = 0; i < nodes * 2; ++i) {
        const qint16 child = qFromLittleEndian<qint16>(table.constData() + i * 2);
        // A child is another node or a leaf of a byte or the end value.
        if (child >= nodes || child < -(endValue + 1))
            return false;
        m_children.append(child);
    }
    if (nodes == 0)
        m_done = true; // nothing but the end
    return true;
}

int ORSqueezeDecoder::decode(QByteArray *out)
{
    if (!m_treeRead && !readTree())
        return ORArchiveError::DamagedData;
    if (m_done)
        return End;
    while (out->size() < blockSize) {
        int node = 0;
        // A path is at most as long as there are nodes; a longer one loops.
        for (int depth = 0;; ++depth) {
            if (depth > maximumNodes)
                return ORArchiveError::DamagedData;
            node = m_children.at(node * 2 + int(m_bits.bits(1)));
            if (node < 0)
                break;
        }
        if (m_bits.overrun())
            return ORArchiveError::DamagedData;
        const int value = -(node + 1);
        if (value == endValue) {
            m_done = true;
            return End;
        }
        out->append(char(value));
    }
    return ORArchiveError::NoError;
}
