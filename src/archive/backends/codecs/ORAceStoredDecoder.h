#pragma once

#include "archive/backends/codecs/ORDecoder.h"

#include <QFile>
#include <QList>
#include <QString>

// A stored ACE member, whose data may run on through the next volumes: each part's bytes in
// turn, and the CRC-32 that ACE keeps (without its final inversion) checked at the end.
class ORAceStoredDecoder : public ORDecoder
{
public:
    struct Part
    {
        QString volume;
        qint64 offset = 0;
        qint64 size = 0;
    };
    ORAceStoredDecoder(const QList<Part> &parts, quint32 crc);
    int decode(QByteArray *out) override;

private:
    QList<Part> m_parts;
    quint32 m_storedCrc;
    quint32 m_crc;
    int m_part = -1;
    qint64 m_done = 0; // of the current part
    QFile m_file;
};
