#include "archive/backends/codecs/ORChecksums.h"

#include <array>

namespace {

constexpr std::array<quint16, 256> crcTable()
{
    std::array<quint16, 256> table{};
    for (int i = 0; i < 256; ++i) {
        quint16 crc = quint16(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
        table[size_t(i)] = crc;
    }
    return table;
}

constexpr std::array<quint16, 256> table = crcTable();

} // namespace

quint16 ORChecksums::crc16(quint16 crc, const char *data, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i)
        crc = quint16((crc >> 8) ^ table[(crc ^ quint8(data[i])) & 0xff]);
    return crc;
}

quint16 ORChecksums::sum16(quint16 sum, const char *data, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i)
        sum = quint16(sum + quint8(data[i]));
    return sum;
}
