#include "archive/backends/codecs/ORHuffmanCode.h"

bool ORHuffmanCode::build(const QList<quint8> &lengths)
{
    m_single = -1;
    for (int &count : m_count)
        count = 0;
    for (const quint8 length : lengths) {
        if (length > maximumLength)
            return false;
        ++m_count[length];
    }
    m_count[0] = 0;
    // Each length may hold at most the codes the shorter ones left free.
    int left = 1;
    for (int length = 1; length <= maximumLength; ++length) {
        left <<= 1;
        left -= m_count[length];
        if (left < 0)
            return false;
    }
    m_symbols.clear();
    for (int length = 1; length <= maximumLength; ++length) {
        for (int symbol = 0; symbol < lengths.size(); ++symbol) {
            if (lengths.at(symbol) == length)
                m_symbols.append(symbol);
        }
    }
    return true;
}

void ORHuffmanCode::setSingle(int symbol)
{
    m_single = symbol;
}

int ORHuffmanCode::decode(ORBitInput &bits) const
{
    if (m_single >= 0)
        return m_single;
    int code = 0;  // the bits read so far
    int first = 0; // the first code of this length
    int index = 0; // the first symbol of this length
    for (int length = 1; length <= maximumLength; ++length) {
        code |= int(bits.bits(1));
        const int count = m_count[length];
        if (code - first < count)
            return m_symbols.at(index + code - first);
        index += count;
        first = (first + count) << 1;
        code <<= 1;
    }
    return -1;
}
