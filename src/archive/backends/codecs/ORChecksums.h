#pragma once

#include <QByteArray>
#include <QtGlobal>

// The checks that the old formats store with their members.
namespace ORChecksums {

// CRC-16 with the reflected polynomial 0xA001 (ARC, Zoo, LHA, Spark, PAK); crc is the value
// so far (0 to begin; 0xFFFF for the MODBUS form that Nintendo's headers use).
quint16 crc16(quint16 crc, const char *data, qsizetype size);
inline quint16 crc16(const QByteArray &data, quint16 start = 0)
{
    return crc16(start, data.constData(), data.size());
}

// The 16-bit sum of the bytes (Squeeze, Crunch).
quint16 sum16(quint16 sum, const char *data, qsizetype size);

} // namespace ORChecksums
