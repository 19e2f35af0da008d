#include "archive/backends/codecs/ORArsenicDecoder.h"

#include "archive/ORArchiveError.h"

#include <cstring>
#include <zlib.h>

namespace {

constexpr int precision = 26;
constexpr quint32 one = quint32(1) << (precision - 1);
constexpr quint32 half = quint32(1) << (precision - 2);
// The coder reads this far ahead of the data it gives.
constexpr int allowedOverrun = 8;

// Where a randomised block's bits are flipped: the steps between them.
constexpr quint16 randomSteps[256] = {
    0xee,  0x56, 0xf8, 0xc3, 0x9d, 0x9f,  0xae, 0x2c, 0xad,  0xcd, 0x24, 0x9d,  0xa6, 0x101, 0x18,
    0xb9,  0xa1, 0x82, 0x75, 0xe9, 0x9f,  0x55, 0x66, 0x6a,  0x86, 0x71, 0xdc,  0x84, 0x56,  0x96,
    0x56,  0xa1, 0x84, 0x78, 0xb7, 0x32,  0x6a, 0x3,  0xe3,  0x2,  0x11, 0x101, 0x8,  0x44,  0x83,
    0x100, 0x43, 0xe3, 0x1c, 0xf0, 0x86,  0x6a, 0x6b, 0xf,   0x3,  0x2d, 0x86,  0x17, 0x7b,  0x10,
    0xf6,  0x80, 0x78, 0x7a, 0xa1, 0xe1,  0xef, 0x8c, 0xf6,  0x87, 0x4b, 0xa7,  0xe2, 0x77,  0xfa,
    0xb8,  0x81, 0xee, 0x77, 0xc0, 0x9d,  0x29, 0x20, 0x27,  0x71, 0x12, 0xe0,  0x6b, 0xd1,  0x7c,
    0xa,   0x89, 0x7d, 0x87, 0xc4, 0x101, 0xc1, 0x31, 0xaf,  0x38, 0x3,  0x68,  0x1b, 0x76,  0x79,
    0x3f,  0xdb, 0xc7, 0x1b, 0x36, 0x7b,  0xe2, 0x63, 0x81,  0xee, 0xc,  0x63,  0x8b, 0x78,  0x38,
    0x97,  0x9b, 0xd7, 0x8f, 0xdd, 0xf2,  0xa3, 0x77, 0x8c,  0xc3, 0x39, 0x20,  0xb3, 0x12,  0x11,
    0xe,   0x17, 0x42, 0x80, 0x2c, 0xc4,  0x92, 0x59, 0xc8,  0xdb, 0x40, 0x76,  0x64, 0xb4,  0x55,
    0x1a,  0x9e, 0xfe, 0x5f, 0x6,  0x3c,  0x41, 0xef, 0xd4,  0xaa, 0x98, 0x29,  0xcd, 0x1f,  0x2,
    0xa8,  0x87, 0xd2, 0xa0, 0x93, 0x98,  0xef, 0xc,  0x43,  0xed, 0x9d, 0xc2,  0xeb, 0x81,  0xe9,
    0x64,  0x23, 0x68, 0x1e, 0x25, 0x57,  0xde, 0x9a, 0xcf,  0x7f, 0xe5, 0xba,  0x41, 0xea,  0xea,
    0x36,  0x1a, 0x28, 0x79, 0x20, 0x5e,  0x18, 0x4e, 0x7c,  0x8e, 0x58, 0x7a,  0xef, 0x91,  0x2,
    0x93,  0xbb, 0x56, 0xa1, 0x49, 0x1b,  0x79, 0x92, 0xf3,  0x58, 0x4f, 0x52,  0x9c, 0x2,   0x77,
    0xaf,  0x2a, 0x8f, 0x49, 0xd0, 0x99,  0x4d, 0x98, 0x101, 0x60, 0x93, 0x100, 0x75, 0x31,  0xce,
    0x49,  0x20, 0x56, 0x57, 0xe2, 0xf5,  0x26, 0x2b, 0x8a,  0xbf, 0xde, 0xd0,  0x83, 0x34,  0xf4,
    0x17};

} // namespace

void ORArsenicDecoder::Model::reset()
{
    for (int &f : frequencies)
        f = increment;
    total = increment * int(frequencies.size());
}

ORArsenicDecoder::Model ORArsenicDecoder::model(int first, int last, int increment, int limit)
{
    Model m;
    m.first = first;
    m.increment = increment;
    m.limit = limit;
    m.frequencies.resize(size_t(last - first + 1));
    m.reset();
    return m;
}

ORArsenicDecoder::ORArsenicDecoder(ORInputBytes *input) : m_input(input)
{
    m_binary = model(0, 1, 1, 256);
    m_selector = model(0, 10, 8, 1024);
    m_values[0] = model(2, 3, 8, 1024);
    m_values[1] = model(4, 7, 4, 1024);
    m_values[2] = model(8, 15, 4, 1024);
    m_values[3] = model(16, 31, 4, 1024);
    m_values[4] = model(32, 63, 2, 1024);
    m_values[5] = model(64, 127, 2, 1024);
    m_values[6] = model(128, 255, 1, 1024);
    m_crc = quint32(crc32(0, nullptr, 0));
}

int ORArsenicDecoder::inputBit()
{
    if (m_bitsLeft == 0) {
        const int c = m_input->byte();
        if (c < 0) {
            // The coder looks a few bytes ahead of the end; more is damage.
            if (++m_overrun > allowedOverrun)
                m_damaged = true;
            m_byte = 0;
        } else {
            m_byte = c;
        }
        m_bitsLeft = 8;
    }
    --m_bitsLeft;
    return (m_byte >> m_bitsLeft) & 1;
}

int ORArsenicDecoder::symbol(Model *m)
{
    const quint32 step = m_range / quint32(m->total);
    if (step == 0) {
        m_damaged = true;
        return -1;
    }
    const quint32 target = m_code / step;
    int low = 0;
    size_t i = 0;
    while (i + 1 < m->frequencies.size() && quint32(low + m->frequencies[i]) <= target) {
        low += m->frequencies[i];
        ++i;
    }
    const int high = low + m->frequencies[i];
    if (quint32(high) <= target) {
        m_damaged = true;
        return -1;
    }
    const quint32 lowIncrement = step * quint32(low);
    m_code -= lowIncrement;
    if (high == m->total)
        m_range -= lowIncrement;
    else
        m_range = quint32(high - low) * step;
    while (m_range <= half) {
        m_range <<= 1;
        m_code = (m_code << 1) | quint32(inputBit());
    }
    m->frequencies[i] += m->increment;
    m->total += m->increment;
    if (m->total > m->limit) {
        m->total = 0;
        for (int &f : m->frequencies) {
            f = (f + 1) / 2;
            m->total += f;
        }
    }
    return m->first + int(i);
}

quint32 ORArsenicDecoder::bits(int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value |= quint32(symbol(&m_binary) == 1) << i;
    return value;
}

bool ORArsenicDecoder::nextBlock()
{
    if (bits(1)) {
        m_ended = true;
        return false;
    }
    const bool randomised = bits(1);
    const quint32 index = bits(m_blockBits);
    const qsizetype limit = qsizetype(1) << m_blockBits;
    m_selector.reset();
    for (Model &m : m_values)
        m.reset();
    quint8 order[256];
    for (int i = 0; i < 256; ++i)
        order[i] = quint8(i);
    QByteArray last; // the block's last column
    auto give = [&](int position) {
        const quint8 c = order[position];
        if (position > 0) {
            std::memmove(order + 1, order, size_t(position));
            order[0] = c;
        }
        last.append(char(c));
    };
    int zeroState = 0;
    qint64 zeroCount = 0;
    for (;;) {
        const int selector = symbol(&m_selector);
        if (selector < 0 || m_damaged)
            return false;
        if (selector <= 1) {
            // Zeros counted in a bijective base-2 number, its least significant digit first.
            if (zeroState == 0) {
                zeroState = 1;
                zeroCount = selector == 0 ? 1 : 2;
            } else {
                zeroState *= 2;
                zeroCount += selector == 0 ? zeroState : 2 * qint64(zeroState);
            }
            if (zeroCount > limit) {
                m_damaged = true;
                return false;
            }
            continue;
        }
        if (zeroState != 0) {
            for (qint64 i = 0; i < zeroCount; ++i)
                give(0);
            zeroState = 0;
            if (last.size() > limit) {
                m_damaged = true;
                return false;
            }
        }
        if (selector == 10)
            break;
        const int value = selector == 2 ? 1 : symbol(&m_values[selector - 3]);
        if (value < 0 || m_damaged)
            return false;
        give(value);
        if (last.size() > limit) {
            m_damaged = true;
            return false;
        }
    }
    const qsizetype n = last.size();
    if (n == 0 || qsizetype(index) >= n) {
        m_damaged = n != 0 || index != 0;
        m_block.clear();
        return !m_damaged;
    }
    // The inverse transform: for each byte of the last column, where its row goes.
    std::vector<quint32> next(static_cast<size_t>(n));
    qsizetype starts[256] = {};
    for (const char c : std::as_const(last))
        ++starts[quint8(c)];
    qsizetype sum = 0;
    for (qsizetype &s : starts) {
        const qsizetype count = s;
        s = sum;
        sum += count;
    }
    for (qsizetype i = 0; i < n; ++i)
        next[size_t(starts[quint8(last.at(i))]++)] = quint32(i);
    m_block.resize(n);
    quint32 at = next[index];
    for (qsizetype i = 0; i < n; ++i) {
        m_block[i] = last.at(at);
        at = next[at];
    }
    if (randomised) {
        size_t step = 0;
        for (qsizetype i = randomSteps[0]; i < n; i += randomSteps[step]) {
            m_block[i] = char(m_block.at(i) ^ 1);
            step = (step + 1) % 256;
        }
    }
    m_blockAt = 0;
    return true;
}

int ORArsenicDecoder::decode(QByteArray *out)
{
    if (!m_started) {
        m_started = true;
        m_range = one;
        for (int i = 0; i < precision; ++i)
            m_code = (m_code << 1) | quint32(inputBit());
        // "As", then the block size as its binary logarithm less 9.
        if (bits(8) != 0x41 || bits(8) != 0x73)
            return ORArchiveError::DamagedData;
        m_blockBits = int(bits(4)) + 9;
    }
    const qsizetype begin = out->size();
    while (out->size() < blockSize) {
        if (m_repeats > 0) {
            const int run = qMin(m_repeats, int(blockSize - out->size()));
            out->append(QByteArray(run, char(m_last)));
            m_repeats -= run;
            continue;
        }
        if (m_blockAt >= m_block.size()) {
            if (m_ended || !nextBlock())
                break;
            continue;
        }
        const quint8 c = quint8(m_block.at(m_blockAt++));
        // Four equal bytes are followed by the count of the rest of the run.
        if (m_countNext) {
            m_countNext = false;
            m_repeats = c;
            m_run = 0;
            continue;
        }
        out->append(char(c));
        m_run = (int(c) == m_last) ? m_run + 1 : 1;
        m_last = c;
        if (m_run == 4)
            m_countNext = true;
    }
    m_crc = quint32(crc32(m_crc, reinterpret_cast<const Bytef *>(out->constData() + begin),
                          uInt(out->size() - begin)));
    if (m_damaged)
        return ORArchiveError::DamagedData;
    if (!m_ended || m_repeats > 0 || m_blockAt < m_block.size())
        return ORArchiveError::NoError;
    // The CRC-32 of all the data follows the last block.
    const quint32 stored = bits(32);
    return !m_damaged && stored == m_crc ? End : int(ORArchiveError::DamagedData);
}
