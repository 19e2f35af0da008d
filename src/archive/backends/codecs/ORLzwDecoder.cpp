#include "archive/backends/codecs/ORLzwDecoder.h"

#include "archive/core/ORArchiveError.h"

ORLzwDecoder::ORLzwDecoder(ORInputBytes *input, const Options &options)
    : m_options(options), m_bits(input, options.order)
{
    const int size = 1 << m_options.maximumBits;
    m_prefix.resize(size);
    m_suffix.resize(size);
    m_length.resize(size);
    for (int c = 0; c < 256; ++c) {
        m_suffix[c] = quint8(c);
        m_length[c] = 1;
    }
    clearTable();
}

void ORLzwDecoder::clearTable()
{
    m_next = m_options.firstCode;
    m_previous = -1;
    changeWidth(m_options.minimumBits);
}

void ORLzwDecoder::changeWidth(int width)
{
    if (m_options.groupedCodes && m_inGroup > 0)
        m_bits.skip((8 - m_inGroup) * m_width);
    m_inGroup = 0;
    m_width = width;
}

int ORLzwDecoder::nextCode()
{
    const int limit = (1 << m_width) - (m_options.earlyWidening ? 1 : 0);
    if (m_next >= limit && m_width < m_options.maximumBits)
        changeWidth(m_width + 1);
    const int code = int(m_bits.bits(m_width));
    if (m_bits.overrun())
        return -1;
    m_inGroup = (m_inGroup + 1) % 8;
    return code;
}

int ORLzwDecoder::decode(QByteArray *out)
{
    if (m_done)
        return End;
    const int tableSize = 1 << m_options.maximumBits;
    while (out->size() < blockSize) {
        const int code = nextCode();
        if (code < 0 && m_options.endCode >= 0)
            return ORArchiveError::DamagedData; // cut off before its end code
        if (code < 0 || code == m_options.endCode) {
            m_done = true;
            if (code >= 0)
                m_bits.alignToByte();
            return End;
        }
        if (code == m_options.clearCode) {
            clearTable();
            continue;
        }
        if (code == m_options.nullCode)
            continue;
        int c = code;
        bool repeat = false; // the code being defined: the previous string and its first byte
        if (c >= m_next || (c >= 256 && c < m_options.firstCode)) {
            if (c != m_next || m_previous < 0)
                return ORArchiveError::DamagedData;
            repeat = true;
            c = m_previous;
        }
        // The string, written from its end.
        const int length = m_length[c];
        const qsizetype start = out->size();
        out->resize(start + length + (repeat ? 1 : 0));
        char *p = out->data() + start + length - 1;
        int at = c;
        for (int i = 0; i < length; ++i) {
            *p-- = char(m_suffix[at]);
            at = m_prefix[at];
        }
        const char first = out->at(start);
        if (repeat)
            (*out)[start + length] = first;
        if (m_previous >= 0) {
            if (m_next < tableSize) {
                m_prefix[m_next] = quint16(m_previous);
                m_suffix[m_next] = quint8(first);
                m_length[m_next] = m_length[m_previous] + 1;
                ++m_next;
            } else if (m_options.fullTableUnsupported) {
                return ORArchiveError::UnsupportedMethod;
            }
        }
        m_previous = code;
    }
    return ORArchiveError::NoError;
}
