#pragma once

#include <QByteArray>

// The CRC-16 of XMODEM, also that of MacBinary II, BinHex 4.0 and CP/M libraries: polynomial
// 0x1021, starting at 0, bits from the most significant.
namespace ORXmodemCrc {

quint16 crc16(const QByteArray &data, quint16 crc = 0);
quint16 crc16(const char *data, qsizetype size, quint16 crc = 0);

} // namespace ORXmodemCrc
