#include "archive/backends/codecs/ORStuffIt13Decoder.h"

#include "archive/ORArchiveError.h"

namespace {

constexpr int windowSize = 65536;
constexpr int literalSymbols = 321;
constexpr int endOfData = 320;

// The meta-code that the stored code lengths are read with: each code's bits as they come,
// the first in the lowest bit, and its length.
constexpr int metaCodes[37] = {0x5d8, 0x058, 0x040, 0x0c0, 0x000, 0x078, 0x02b, 0x014, 0x00c, 0x01c,
                               0x01b, 0x00b, 0x010, 0x020, 0x038, 0x018, 0x0d8, 0xbd8, 0x180, 0x680,
                               0x380, 0xf80, 0x780, 0x480, 0x080, 0x280, 0x3d8, 0xfd8, 0x7d8, 0x9d8,
                               0x1d8, 0x004, 0x001, 0x002, 0x007, 0x003, 0x008};
constexpr int metaLengths[37] = {11, 8,  8,  8,  8,  7,  6,  5,  5,  5,  5,  6,  5,
                                 6,  7,  7,  9,  12, 10, 11, 11, 12, 12, 11, 11, 11,
                                 12, 12, 12, 12, 12, 5,  2,  2,  3,  4,  5};

// The first and fourth predefined sets, as the fifth below.
constexpr quint8 firstLengths1[literalSymbols] = {
    4,  5,  7,  8,  8,  9,  9,  9,  9,  7,  9,  9,  9,  8,  9,  9,  9,  9,  9,  9,  9,  9,  9,
    10, 9,  9,  10, 10, 9,  10, 9,  9,  5,  9,  9,  9,  9,  10, 9,  9,  9,  9,  9,  9,  9,  9,
    7,  9,  9,  8,  9,  9,  9,  9,  9,  9,  9,  9,  9,  9,  9,  9,  9,  9,  9,  8,  9,  9,  8,
    8,  9,  9,  9,  9,  9,  9,  9,  7,  8,  9,  7,  9,  9,  7,  7,  9,  9,  9,  9,  10, 9,  10,
    10, 10, 9,  9,  9,  5,  9,  8,  7,  5,  9,  8,  8,  7,  9,  9,  8,  8,  5,  5,  7,  10, 5,
    8,  5,  8,  9,  9,  9,  9,  9,  10, 9,  9,  10, 9,  9,  10, 10, 10, 10, 10, 10, 10, 9,  10,
    10, 10, 10, 10, 10, 10, 9,  10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9,
    10, 10, 10, 10, 10, 10, 10, 9,  9,  10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
    10, 10, 9,  10, 10, 10, 10, 10, 9,  10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9,  10, 10, 10, 10, 10,
    10, 10, 10, 10, 10, 10, 9,  9,  10, 10, 9,  10, 10, 10, 10, 10, 10, 10, 9,  10, 10, 10, 9,
    10, 9,  5,  6,  5,  5,  8,  9,  9,  9,  9,  9,  9,  10, 10, 10, 9,  10, 10, 10, 10, 10, 10,
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9,  10, 9,  9,  9,  10, 9,  10,
    9,  10, 9,  10, 9,  10, 10, 10, 9,  10, 9,  10, 10, 9,  9,  9,  6,  9,  9,  10, 9,  5};
constexpr quint8 secondLengths1[literalSymbols] = {
    4,  5,  6,  6,  7,  7,  6,  7,  7,  7,  6,  8,  7,  8,  8,  8,  8,  9,  6,  9,  8,  9,  8,
    9,  9,  9,  8,  10, 5,  9,  7,  9,  6,  9,  8,  10, 9,  10, 8,  8,  9,  9,  7,  9,  8,  9,
    8,  9,  8,  8,  6,  9,  9,  8,  8,  9,  9,  10, 8,  9,  9,  10, 8,  10, 8,  8,  8,  8,  8,
    9,  7,  10, 6,  9,  9,  11, 7,  8,  8,  9,  8,  10, 7,  8,  6,  9,  10, 9,  9,  10, 8,  11,
    9,  11, 9,  10, 9,  8,  9,  8,  8,  8,  8,  10, 9,  9,  10, 10, 8,  9,  8,  8,  8,  11, 9,
    8,  8,  9,  9,  10, 8,  11, 10, 10, 8,  10, 9,  10, 8,  9,  9,  11, 9,  11, 9,  10, 10, 11,
    10, 12, 9,  12, 10, 11, 10, 11, 9,  10, 10, 11, 10, 11, 10, 11, 10, 11, 10, 10, 10, 9,  9,
    9,  8,  7,  6,  8,  11, 11, 9,  12, 10, 12, 9,  11, 11, 11, 10, 12, 11, 11, 10, 12, 10, 11,
    10, 10, 10, 11, 10, 11, 11, 11, 9,  12, 10, 12, 11, 12, 10, 11, 10, 12, 11, 12, 11, 12, 11,
    12, 10, 12, 11, 12, 11, 11, 10, 12, 10, 11, 10, 12, 10, 12, 10, 12, 10, 11, 11, 11, 10, 11,
    11, 11, 10, 12, 11, 12, 10, 10, 11, 11, 9,  12, 11, 12, 10, 11, 10, 12, 10, 11, 10, 12, 10,
    11, 10, 7,  5,  4,  6,  6,  7,  7,  7,  8,  8,  7,  7,  6,  8,  6,  7,  7,  9,  8,  9,  9,
    10, 11, 11, 11, 12, 11, 10, 11, 12, 11, 12, 11, 12, 12, 12, 12, 11, 12, 12, 11, 12, 11, 12,
    11, 13, 11, 12, 10, 13, 10, 14, 14, 13, 14, 15, 14, 16, 15, 15, 18, 18, 18, 9,  18, 8};
constexpr quint8 offsetLengths1[11] = {5, 6, 3, 3, 3, 3, 3, 3, 3, 4, 6};
constexpr quint8 firstLengths4[literalSymbols] = {
    2,  6,  6,  7,  7,  8,  7,  8,  7,  8,  8,  9,  8,  9,  9,  9,  8,  8,  9,  9,  9,  10, 10,
    9,  8,  10, 9,  10, 9,  10, 9,  9,  6,  9,  8,  9,  9,  10, 9,  9,  9,  10, 9,  9,  9,  9,
    8,  8,  8,  8,  8,  9,  9,  9,  9,  9,  9,  9,  9,  9,  9,  10, 10, 9,  7,  7,  8,  8,  8,
    8,  9,  9,  7,  8,  9,  10, 8,  8,  7,  8,  8,  10, 8,  8,  8,  9,  8,  9,  9,  10, 9,  11,
    10, 11, 9,  9,  8,  7,  9,  8,  8,  6,  8,  8,  8,  7,  10, 9,  7,  8,  7,  7,  8,  10, 7,
    7,  7,  8,  9,  9,  9,  9,  10, 11, 9,  11, 10, 9,  7,  9,  10, 10, 10, 11, 11, 10, 10, 11,
    10, 10, 10, 11, 11, 10, 9,  10, 10, 11, 10, 11, 10, 11, 10, 10, 10, 11, 10, 11, 10, 10, 9,
    10, 10, 11, 10, 10, 10, 10, 9,  10, 10, 10, 10, 11, 10, 11, 10, 11, 10, 11, 11, 11, 10, 12,
    10, 11, 10, 11, 10, 11, 11, 10, 8,  10, 10, 11, 10, 11, 11, 11, 10, 11, 10, 11, 10, 11, 11,
    11, 9,  10, 11, 11, 10, 11, 11, 11, 10, 11, 11, 11, 10, 10, 10, 10, 10, 11, 10, 10, 11, 11,
    10, 10, 9,  11, 10, 10, 11, 11, 10, 10, 10, 11, 10, 10, 10, 10, 10, 10, 9,  11, 10, 10, 8,
    10, 8,  6,  5,  6,  6,  7,  7,  8,  8,  8,  9,  10, 11, 10, 10, 11, 11, 12, 12, 10, 11, 12,
    12, 12, 12, 13, 13, 13, 13, 13, 12, 13, 13, 15, 14, 12, 14, 15, 16, 12, 12, 13, 15, 14, 16,
    15, 17, 18, 15, 17, 16, 15, 15, 15, 15, 13, 13, 10, 14, 12, 13, 17, 17, 18, 10, 17, 4};
constexpr quint8 secondLengths4[literalSymbols] = {
    4,  5,  6,  6,  6,  6,  7,  7,  6,  7,  7,  9,  6,  8,  8,  7,  7,  8,  8,  8,  6,  9,  8,
    8,  7,  9,  8,  9,  8,  9,  8,  9,  6,  9,  8,  9,  8,  10, 9,  9,  8,  10, 8,  10, 8,  9,
    8,  9,  8,  8,  7,  9,  9,  9,  9,  9,  8,  10, 9,  10, 9,  10, 9,  8,  7,  8,  9,  9,  8,
    9,  9,  9,  7,  10, 9,  10, 9,  9,  8,  9,  8,  9,  8,  8,  8,  9,  9,  10, 9,  9,  8,  11,
    9,  11, 10, 10, 8,  8,  10, 8,  8,  9,  9,  9,  10, 9,  10, 11, 9,  9,  9,  9,  8,  9,  8,
    8,  8,  10, 10, 9,  9,  8,  10, 11, 10, 11, 11, 9,  8,  9,  10, 11, 9,  10, 11, 11, 9,  12,
    10, 10, 10, 12, 11, 11, 9,  11, 11, 12, 9,  11, 9,  10, 10, 10, 10, 12, 9,  11, 10, 11, 9,
    11, 11, 11, 10, 11, 11, 12, 9,  10, 10, 12, 11, 11, 10, 11, 9,  11, 10, 11, 10, 11, 9,  11,
    11, 9,  8,  11, 10, 11, 11, 10, 7,  12, 11, 11, 11, 11, 11, 12, 10, 12, 11, 13, 11, 10, 12,
    11, 10, 11, 10, 11, 10, 11, 11, 11, 10, 12, 11, 11, 10, 11, 10, 10, 10, 11, 10, 12, 11, 12,
    10, 11, 9,  11, 10, 11, 10, 11, 10, 12, 9,  11, 11, 11, 9,  11, 10, 10, 9,  11, 10, 10, 9,
    10, 9,  7,  4,  5,  5,  5,  6,  6,  7,  6,  8,  7,  8,  9,  9,  7,  8,  8,  10, 9,  10, 10,
    12, 10, 11, 11, 11, 11, 10, 11, 12, 11, 11, 11, 11, 11, 13, 12, 11, 12, 13, 12, 12, 12, 13,
    11, 9,  12, 13, 7,  13, 11, 13, 11, 10, 11, 13, 15, 15, 12, 14, 15, 15, 15, 6,  15, 5};
constexpr quint8 offsetLengths4[11] = {3, 6, 5, 4, 2, 3, 3, 3, 4, 4, 6};

// The fifth predefined set: the code lengths of the first and second literal codes and of
// the offset code.
constexpr quint8 firstLengths5[literalSymbols] = {
    7,  9,  9,  9,  9,  9,  9,  9,  9,  8,  9,  9,  9,  7,  9,  9,  9,  9,  9,  9,  9,  9,  9,
    10, 9,  10, 9,  10, 9,  10, 9,  9,  5,  9,  7,  9,  9,  9,  9,  9,  7,  7,  7,  9,  7,  7,
    8,  7,  8,  8,  7,  7,  9,  9,  9,  9,  7,  7,  7,  9,  9,  9,  9,  9,  9,  7,  9,  7,  7,
    7,  7,  9,  9,  7,  9,  9,  7,  7,  7,  7,  7,  9,  7,  8,  7,  9,  9,  9,  9,  9,  9,  9,
    9,  9,  9,  9,  9,  7,  8,  7,  7,  7,  8,  8,  6,  7,  9,  7,  7,  8,  7,  5,  6,  9,  5,
    7,  5,  6,  7,  7,  9,  8,  9,  9,  9,  9,  9,  9,  9,  9,  10, 9,  10, 10, 10, 9,  9,  10,
    10, 10, 10, 10, 10, 10, 9,  10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9,  10, 10, 10, 9,
    10, 10, 10, 9,  9,  10, 9,  9,  9,  9,  10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9,  10,
    10, 10, 10, 10, 10, 10, 10, 10, 9,  10, 10, 10, 9,  10, 10, 10, 9,  9,  9,  10, 10, 10, 10,
    10, 9,  10, 9,  10, 10, 9,  10, 10, 9,  10, 10, 10, 10, 10, 10, 10, 9,  10, 10, 10, 10, 10,
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9,  10, 10, 10, 10, 10, 10, 10, 9,  10, 9,  10, 9,
    10, 10, 9,  5,  6,  8,  8,  7,  7,  7,  9,  9,  9,  9,  9,  9,  9,  9,  9,  9,  9,  9,  9,
    9,  9,  9,  9,  9,  9,  9,  9,  9,  9,  9,  9,  9,  10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9,  10, 10, 5,  10, 8,  9,  8,  9};
constexpr quint8 secondLengths5[literalSymbols] = {
    8,  10, 11, 11, 11, 12, 11, 11, 12, 6,  11, 12, 10, 5,  12, 12, 12, 12, 12, 12, 12, 13, 13,
    14, 13, 13, 12, 13, 12, 13, 12, 15, 4,  10, 7,  9,  11, 11, 10, 9,  6,  7,  8,  9,  6,  7,
    6,  7,  8,  7,  7,  8,  8,  8,  8,  8,  8,  9,  8,  7,  10, 9,  10, 10, 11, 7,  8,  6,  7,
    8,  8,  9,  8,  7,  10, 10, 8,  7,  8,  8,  7,  10, 7,  6,  7,  9,  9,  8,  11, 11, 11, 10,
    11, 11, 11, 8,  11, 6,  7,  6,  6,  6,  6,  8,  7,  6,  10, 9,  6,  7,  6,  6,  7,  10, 6,
    5,  6,  7,  7,  7,  10, 8,  11, 9,  13, 7,  14, 16, 12, 14, 14, 15, 15, 16, 16, 14, 15, 15,
    15, 15, 15, 15, 15, 15, 14, 15, 13, 14, 14, 16, 15, 17, 14, 17, 15, 17, 12, 14, 13, 16, 12,
    17, 13, 17, 14, 13, 13, 14, 14, 12, 13, 15, 15, 14, 15, 17, 14, 17, 15, 14, 15, 16, 12, 16,
    15, 14, 15, 16, 15, 16, 17, 17, 15, 15, 17, 17, 13, 14, 15, 15, 13, 12, 16, 16, 17, 14, 15,
    16, 15, 15, 13, 13, 15, 13, 16, 17, 15, 17, 17, 17, 16, 17, 14, 17, 14, 16, 15, 17, 15, 15,
    14, 17, 15, 17, 15, 16, 15, 15, 16, 16, 14, 17, 17, 15, 15, 16, 15, 17, 15, 14, 16, 16, 16,
    16, 16, 12, 4,  4,  5,  5,  6,  6,  6,  7,  7,  7,  8,  8,  8,  8,  9,  9,  9,  9,  9,  10,
    10, 10, 11, 10, 11, 11, 11, 11, 11, 12, 12, 12, 13, 13, 12, 13, 12, 14, 14, 12, 13, 13, 13,
    13, 14, 12, 13, 13, 14, 14, 14, 13, 14, 14, 15, 15, 13, 15, 13, 17, 17, 17, 9,  17, 7};
constexpr quint8 offsetLengths5[11] = {6, 7, 7, 6, 4, 3, 2, 2, 3, 3, 6};

// The predefined sets known here, by number (the second and third are not).
struct PredefinedSet
{
    int number;
    const quint8 *first;
    const quint8 *second;
    const quint8 *offsets;
    int offsetCount;
};
constexpr PredefinedSet predefinedSets[] = {
    {1, firstLengths1, secondLengths1, offsetLengths1, 11},
    {4, firstLengths4, secondLengths4, offsetLengths4, 11},
    {5, firstLengths5, secondLengths5, offsetLengths5, 11},
};

} // namespace

ORStuffIt13Decoder::ORStuffIt13Decoder(ORInputBytes *input, qint64 size)
    : m_bits(input, ORBitInput::LowFirst), m_size(size), m_window(windowSize, '\0')
{
}

int ORStuffIt13Decoder::metaSymbol()
{
    for (int length = 1; length <= 12; ++length) {
        const int value = int(m_bits.peek(length));
        for (int i = 0; i < 37; ++i) {
            if (metaLengths[i] == length && metaCodes[i] == value) {
                m_bits.skip(length);
                return i;
            }
        }
    }
    return -1;
}

bool ORStuffIt13Decoder::readLengths(quint8 *lengths, int count)
{
    int length = 0;
    int i = 0;
    while (i < count) {
        const int value = metaSymbol();
        int repeat = 0;
        if (value < 0 || m_bits.overrun())
            return false;
        if (value < 31)
            length = value + 1;
        else if (value == 31)
            length = -1; // the symbol has no code
        else if (value == 32)
            ++length;
        else if (value == 33)
            --length;
        else if (value == 34)
            repeat = int(m_bits.bits(1));
        else if (value == 35)
            repeat = int(m_bits.bits(3)) + 2;
        else
            repeat = int(m_bits.bits(6)) + 10;
        // The length may pass below 1 on its way (those symbols have no code), not above
        // the longest code.
        if (length > ORPrefixCode::maximumLength || length < -ORPrefixCode::maximumLength)
            return false;
        // The repeated entries, and then the next one, take the length (a run may go past
        // the last entry).
        for (int k = 0; k <= repeat && i < count; ++k)
            lengths[i++] = quint8(qMax(length, 0));
    }
    return true;
}

int ORStuffIt13Decoder::start()
{
    m_started = true;
    const int header = int(m_bits.bits(8));
    const int set = header >> 4;
    for (const PredefinedSet &predefined : predefinedSets) {
        if (predefined.number != set)
            continue;
        if (!m_first.build(predefined.first, literalSymbols) ||
            !m_second.build(predefined.second, literalSymbols) ||
            !m_offsets.build(predefined.offsets, predefined.offsetCount))
            return ORArchiveError::DamagedData;
        return ORArchiveError::NoError;
    }
    if (set != 0)
        return ORArchiveError::UnsupportedMethod;
    quint8 lengths[literalSymbols];
    if (!readLengths(lengths, literalSymbols) || !m_first.build(lengths, literalSymbols))
        return ORArchiveError::DamagedData;
    if (header & 8) {
        m_second = m_first;
    } else if (!readLengths(lengths, literalSymbols) || !m_second.build(lengths, literalSymbols)) {
        return ORArchiveError::DamagedData;
    }
    const int offsets = (header & 7) + 10;
    if (!readLengths(lengths, offsets) || !m_offsets.build(lengths, offsets))
        return ORArchiveError::DamagedData;
    return ORArchiveError::NoError;
}

int ORStuffIt13Decoder::decode(QByteArray *out)
{
    if (!m_started) {
        if (const int error = start())
            return error;
    }
    while (out->size() < blockSize && m_given < m_size) {
        if (m_matchLeft > 0) {
            const char c = m_window.at(int((m_position - m_distance) % windowSize));
            m_window[int(m_position++ % windowSize)] = c;
            out->append(c);
            ++m_given;
            --m_matchLeft;
            continue;
        }
        const int value = m_current->decode(m_bits);
        if (value < 0 || m_bits.overrun())
            return ORArchiveError::DamagedData;
        if (value < 256) {
            m_window[int(m_position++ % windowSize)] = char(value);
            out->append(char(value));
            ++m_given;
            m_current = &m_first;
            continue;
        }
        if (value == endOfData)
            break;
        int length = value - 253;
        if (value == 318)
            length = int(m_bits.bits(10)) + 65;
        else if (value == 319)
            length = int(m_bits.bits(15)) + 65;
        const int offsetBits = m_offsets.decode(m_bits);
        if (offsetBits < 0 || m_bits.overrun())
            return ORArchiveError::DamagedData;
        // The offset's highest bit is implied; it counts back from the last byte written.
        const quint32 offset =
            offsetBits == 0 ? 0 : (quint32(1) << (offsetBits - 1)) | m_bits.bits(offsetBits - 1);
        m_distance = offset + 1;
        m_matchLeft = length;
        m_current = &m_second;
    }
    return m_given >= m_size ? End : int(ORArchiveError::NoError);
}
