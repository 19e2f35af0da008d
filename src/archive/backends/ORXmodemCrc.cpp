#include "archive/backends/ORXmodemCrc.h"

#include <array>

namespace {

constexpr std::array<quint16, 256> makeTable()
{
    std::array<quint16, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        quint16 crc = quint16(byte << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
        table[size_t(byte)] = crc;
    }
    return table;
}

constexpr std::array<quint16, 256> table = makeTable();

} // namespace

namespace ORXmodemCrc {

quint16 crc16(const char *data, qsizetype size, quint16 crc)
{
    for (qsizetype i = 0; i < size; ++i)
        crc = quint16((crc << 8) ^ table[((crc >> 8) ^ quint8(data[i])) & 0xff]);
    return crc;
}

quint16 crc16(const QByteArray &data, quint16 crc)
{
    return crc16(data.constData(), data.size(), crc);
}

} // namespace ORXmodemCrc
