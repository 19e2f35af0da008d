#include "archive/backends/codecs/ORLzhDecoder.h"

#include "archive/core/ORArchiveError.h"

namespace {

constexpr int symbolCount = 510; // 256 bytes and lengths 3 to 256
constexpr int symbolBits = 9;
constexpr int lengthCount = 19;
constexpr int lengthBits = 5;
constexpr int minimumMatch = 3;
constexpr int maximumCodeLength = 16; // LHA writes no longer code

} // namespace

ORLzhDecoder::ORLzhDecoder(ORInputBytes *input, int dictionaryBits, qint64 size)
    : m_bits(input, ORBitInput::HighFirst), m_dictionaryBits(dictionaryBits), m_left(size)
{
    m_window.fill('\0', 1 << dictionaryBits);
    m_mask = (1 << dictionaryBits) - 1;
}

// Code lengths written with 3 bits, 7 and more as 111 and a run of ones ended by a zero;
// after the special-th length, 2 bits give a run of zero lengths.
bool ORLzhDecoder::readLengths(int count, int countBits, int special, ORPrefixCode *code)
{
    const int n = int(m_bits.bits(countBits));
    if (n == 0) {
        const int symbol = int(m_bits.bits(countBits));
        if (symbol >= count)
            return false;
        code->setSingle(symbol);
        return true;
    }
    if (n > count)
        return false;
    QList<quint8> lengths(count, 0);
    int i = 0;
    while (i < n) {
        int length = int(m_bits.bits(3));
        if (length == 7) {
            while (m_bits.bits(1)) {
                if (++length > maximumCodeLength)
                    return false;
            }
        }
        lengths[i++] = quint8(length);
        if (i == special) {
            int zeros = int(m_bits.bits(2));
            while (zeros-- > 0 && i < count)
                lengths[i++] = 0;
        }
    }
    return code->build(lengths.constData(), int(lengths.size()));
}

bool ORLzhDecoder::readSymbolLengths()
{
    const int n = int(m_bits.bits(symbolBits));
    if (n == 0) {
        const int symbol = int(m_bits.bits(symbolBits));
        if (symbol >= symbolCount)
            return false;
        m_symbolCode.setSingle(symbol);
        return true;
    }
    if (n > symbolCount)
        return false;
    QList<quint8> lengths(symbolCount, 0);
    int i = 0;
    while (i < n) {
        const int c = m_lengthCode.decode(m_bits);
        if (c < 0)
            return false;
        if (c <= 2) {
            int zeros = c == 0 ? 1 : c == 1 ? int(m_bits.bits(4)) + 3 : int(m_bits.bits(9)) + 20;
            if (i + zeros > n)
                return false;
            while (zeros-- > 0)
                lengths[i++] = 0;
        } else {
            lengths[i++] = quint8(c - 2);
        }
    }
    return m_symbolCode.build(lengths.constData(), int(lengths.size()));
}

bool ORLzhDecoder::readBlockHeader()
{
    m_codesLeft = int(m_bits.bits(16));
    const int distanceCount = m_dictionaryBits + 1;
    const int distanceBits = m_dictionaryBits >= 15 ? 5 : 4;
    return m_codesLeft > 0 && readLengths(lengthCount, lengthBits, 3, &m_lengthCode) &&
           readSymbolLengths() && readLengths(distanceCount, distanceBits, -1, &m_distanceCode) &&
           !m_bits.overrun();
}

int ORLzhDecoder::decode(QByteArray *out)
{
    if (m_left <= 0)
        return End;
    while (m_left > 0 && out->size() < blockSize) {
        if (m_codesLeft == 0 && !readBlockHeader())
            return ORArchiveError::DamagedData;
        --m_codesLeft;
        const int symbol = m_symbolCode.decode(m_bits);
        if (symbol < 0)
            return ORArchiveError::DamagedData;
        if (symbol < 256) {
            m_window[m_position & m_mask] = char(symbol);
            ++m_position;
            out->append(char(symbol));
            --m_left;
        } else {
            const int length = symbol - 256 + minimumMatch;
            const int slot = m_distanceCode.decode(m_bits);
            if (slot < 0)
                return ORArchiveError::DamagedData;
            const qint64 distance =
                (slot == 0 ? 0 : (qint64(1) << (slot - 1)) + m_bits.bits(slot - 1)) + 1;
            if (distance > m_position || distance > m_mask + 1)
                return ORArchiveError::DamagedData;
            for (int k = 0; k < length && m_left > 0; ++k) {
                const char c = m_window.at((m_position - distance) & m_mask);
                m_window[m_position & m_mask] = c;
                ++m_position;
                out->append(c);
                --m_left;
            }
        }
        if (m_bits.overrun())
            return ORArchiveError::DamagedData;
    }
    return m_left <= 0 ? End : int(ORArchiveError::NoError);
}
