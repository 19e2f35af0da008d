#include "archive/backends/codecs/ORCompactProDecoder.h"

#include "archive/ORArchiveError.h"

#include <algorithm>

namespace {

constexpr int windowSize = 8192;
constexpr int blockLimit = 0x1fff0;
constexpr int escape = 0x81;
constexpr int runMark = 0x82;

} // namespace

ORCompactProDecoder::ORCompactProDecoder(ORInputBytes *input, bool lzh, qint64 size)
    : m_input(input), m_lzh(lzh), m_size(size)
{
    if (m_lzh)
        m_window = QByteArray(windowSize, '\0');
}

int ORCompactProDecoder::bit()
{
    if (m_bitsLeft == 0) {
        const int c = m_input->byte();
        if (c < 0) {
            m_damaged = true;
            return 0;
        }
        ++m_read;
        m_current = c;
        m_bitsLeft = 8;
    }
    --m_bitsLeft;
    return (m_current >> m_bitsLeft) & 1;
}

int ORCompactProDecoder::bits(int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 1) | bit();
    return value;
}

bool ORCompactProDecoder::readCode(ORPrefixCode *code, int symbols)
{
    // A count of bytes, then two lengths to a byte, the earlier in the high nibble.
    const int bytes = bits(8);
    if (bytes * 2 > symbols + 1)
        return false;
    quint8 lengths[256] = {};
    for (int i = 0; i < bytes; ++i) {
        const int pair = bits(8);
        lengths[2 * i] = quint8(pair >> 4);
        if (2 * i + 1 < symbols)
            lengths[2 * i + 1] = quint8(pair & 15);
    }
    return !m_damaged && code->build(lengths, symbols);
}

bool ORCompactProDecoder::readCodes()
{
    if (!readCode(&m_literals, 256) || !readCode(&m_lengths, 64) || !readCode(&m_offsets, 128))
        return false;
    m_blockStart = m_read;
    m_blockCount = 0;
    return true;
}

bool ORCompactProDecoder::endBlock()
{
    // To the byte boundary, then two bytes more, or three when the block's data took an odd
    // number of bytes.
    m_bitsLeft = 0;
    const int skip = (m_read - m_blockStart) % 2 ? 3 : 2;
    for (int i = 0; i < skip; ++i) {
        if (m_input->byte() < 0)
            return false;
        ++m_read;
    }
    return true;
}

int ORCompactProDecoder::lzhByte()
{
    while (m_matchLeft == 0) {
        if (m_blockStart < 0 || m_blockCount >= blockLimit) {
            if ((m_blockStart >= 0 && !endBlock()) || !readCodes()) {
                m_damaged = true;
                return -1;
            }
        }
        auto next = [this] { return bit(); };
        if (bit()) {
            const int literal = m_literals.decode(next);
            m_blockCount += 2;
            if (literal < 0 || m_damaged) {
                m_damaged = true;
                return -1;
            }
            m_window[int(m_position++ % windowSize)] = char(literal);
            return literal;
        }
        const int length = m_lengths.decode(next);
        const int high = m_offsets.decode(next);
        const int low = bits(6);
        m_blockCount += 3;
        if (length < 0 || high < 0 || m_damaged) {
            m_damaged = true;
            return -1;
        }
        // A match of no bytes gives nothing: the next symbol follows.
        m_matchLeft = length;
        // Measured from the byte about to be written, in a window of 8 KB: 0 reaches back
        // the whole window.
        m_matchDistance = (high << 6) | low;
    }
    --m_matchLeft;
    const char c = m_window.at(int((m_position - quint32(m_matchDistance)) % windowSize));
    m_window[int(m_position++ % windowSize)] = c;
    return quint8(c);
}

int ORCompactProDecoder::packedByte()
{
    if (m_pushedBack >= 0) {
        const int c = m_pushedBack;
        m_pushedBack = -1;
        return c;
    }
    if (m_lzh)
        return lzhByte();
    return m_input->byte();
}

int ORCompactProDecoder::decode(QByteArray *out)
{
    while (out->size() < blockSize && m_given < m_size) {
        if (m_repeats > 0) {
            const qint64 run =
                std::min({qint64(m_repeats), m_size - m_given, qint64(blockSize - out->size())});
            out->append(QByteArray(run, char(m_last)));
            m_repeats -= int(run);
            m_given += run;
            continue;
        }
        if (m_secondOfPair >= 0) {
            out->append(char(m_secondOfPair));
            m_last = m_secondOfPair;
            m_secondOfPair = -1;
            ++m_given;
            continue;
        }
        const int c = packedByte();
        if (c < 0)
            return ORArchiveError::DamagedData;
        if (c == escape) {
            const int second = packedByte();
            if (second == runMark) {
                const int count = packedByte();
                if (count < 0)
                    return ORArchiveError::DamagedData;
                if (count == 0) {
                    // 0x81 0x82 0 is the pair itself.
                    out->append(char(escape));
                    m_secondOfPair = runMark;
                    ++m_given;
                } else {
                    // The byte before, count - 1 times more.
                    m_repeats = count - 1;
                }
                continue;
            }
            // A lone 0x81; the byte after it is read again (it may begin an escape).
            if (second >= 0)
                m_pushedBack = second;
        }
        out->append(char(c));
        m_last = c;
        ++m_given;
    }
    return m_given >= m_size ? End : int(ORArchiveError::NoError);
}
