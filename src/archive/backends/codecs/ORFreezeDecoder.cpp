#include "archive/backends/codecs/ORFreezeDecoder.h"

#include "archive/core/ORArchiveError.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int endMark = 256;      // the symbol after the 256 literals
constexpr int shortestMatch = 3;  // the symbol after the end mark
constexpr int positionCodes = 62; // version 2; version 1 has 64

struct Version
{
    int windowBits;
    int longestMatch;
    int lowBits; // position bits after the coded ones
};
constexpr Version version1{12, 60, 6};
constexpr Version version2{13, 256, 7};

const Version &versionOf(int version)
{
    return version == 1 ? version1 : version2;
}

} // namespace

ORFreezeDecoder::Header ORFreezeDecoder::readHeader(const QByteArray &head)
{
    Header header;
    if (head.size() < 2 || quint8(head.at(0)) != 0x1f)
        return header;
    if (quint8(head.at(1)) == 0x9e) {
        header.version = 1;
        header.dataStart = 2;
        const int counts[8] = {0, 0, 1, 3, 8, 12, 24, 16};
        std::copy(std::begin(counts), std::end(counts), header.counts);
        return header;
    }
    if (quint8(head.at(1)) != 0x9f || head.size() < headerBytes)
        return header;
    header.version = 2;
    header.dataStart = headerBytes;
    // The counts of 1 to 5 bits in a little-endian word, 1, 2, 3, 4 and 5 bits wide from
    // its lowest bit, then the count of 6 bits in the next byte.
    const int word = quint8(head.at(2)) | (quint8(head.at(3)) << 8);
    int shift = 0;
    for (int length = 1; length <= 5; ++length) {
        header.counts[length - 1] = (word >> shift) & ((1 << length) - 1);
        shift += length;
    }
    header.counts[5] = quint8(head.at(4)) & 63;
    // The 7- and 8-bit counts are what makes 62 codes that fill the code space: of its 256
    // eighth-bit units, the longer codes take two and one.
    int codes = 0;
    int units = 0;
    for (int length = 1; length <= 6; ++length) {
        codes += header.counts[length - 1];
        units += header.counts[length - 1] << (8 - length);
    }
    const int left = positionCodes - codes;
    const int leftUnits = 256 - units;
    header.counts[6] = leftUnits - left;
    header.counts[7] = 2 * left - leftUnits;
    if ((word & 0x8000) || (quint8(head.at(4)) & 0xc0) || left < 0 || header.counts[6] < 0 ||
        header.counts[7] < 0)
        header.version = -1;
    return header;
}

ORFreezeDecoder::ORFreezeDecoder(ORInputBytes *input, const Header &header)
    : m_bits(input, ORBitInput::HighFirst),
      m_symbols(endMark + 1 + versionOf(header.version).longestMatch - shortestMatch + 1),
      m_lowBits(versionOf(header.version).lowBits)
{
    const Version &version = versionOf(header.version);
    m_window.fill(' ', 1 << version.windowBits);
    m_mask = (1 << version.windowBits) - 1;
    m_at = m_window.size() - version.longestMatch;
    // Symbol by symbol, the shorter codes first.
    QByteArray lengths;
    for (int length = 1; length <= 8; ++length)
        lengths.append(QByteArray(header.counts[length - 1], char(length)));
    m_valid = header.version > 0 &&
              m_positions.build(reinterpret_cast<const quint8 *>(lengths.constData()),
                                int(lengths.size()));
}

int ORFreezeDecoder::decode(QByteArray *out)
{
    if (m_done)
        return End;
    if (!m_valid)
        return ORArchiveError::DamagedData;
    char *window = m_window.data();
    while (out->size() < blockSize) {
        const int symbol = m_symbols.decode(m_bits);
        if (m_bits.overrun())
            return ORArchiveError::DamagedData;
        if (symbol < endMark) {
            window[m_at] = char(symbol);
            m_at = (m_at + 1) & m_mask;
            out->append(char(symbol));
            continue;
        }
        if (symbol == endMark) {
            m_done = true;
            return End;
        }
        const int high = m_positions.decode(m_bits);
        if (high < 0)
            return ORArchiveError::DamagedData;
        const int position = (high << m_lowBits) | int(m_bits.bits(m_lowBits));
        if (m_bits.overrun())
            return ORArchiveError::DamagedData;
        int from = (m_at - position - 1) & m_mask;
        for (int length = symbol - endMark - 1 + shortestMatch; length > 0; --length) {
            const char c = window[from];
            from = (from + 1) & m_mask;
            window[m_at] = c;
            m_at = (m_at + 1) & m_mask;
            out->append(c);
        }
    }
    return ORArchiveError::NoError;
}
