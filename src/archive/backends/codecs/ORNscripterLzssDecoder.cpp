#include "archive/backends/codecs/ORNscripterLzssDecoder.h"

#include "archive/core/ORArchiveError.h"

ORNscripterLzssDecoder::ORNscripterLzssDecoder(ORInputBytes *input, qint64 size)
    : m_bits(input, ORBitInput::HighFirst), m_left(size)
{
}

int ORNscripterLzssDecoder::decode(QByteArray *out)
{
    if (m_left <= 0)
        return End;
    while (m_left > 0 && out->size() < blockSize) {
        if (m_bits.bits(1)) {
            const quint8 c = quint8(m_bits.bits(8));
            out->append(char(c));
            m_window[size_t(m_position)] = c;
            m_position = (m_position + 1) & 0xff;
            --m_left;
        } else {
            const int from = int(m_bits.bits(8));
            const int length = int(m_bits.bits(4)) + 2;
            for (int k = 0; k < length && m_left > 0; ++k) {
                const quint8 c = m_window[size_t((from + k) & 0xff)];
                out->append(char(c));
                m_window[size_t(m_position)] = c;
                m_position = (m_position + 1) & 0xff;
                --m_left;
            }
        }
        if (m_bits.overrun())
            return ORArchiveError::DamagedData;
    }
    return ORArchiveError::NoError;
}
