#pragma once

#include "archive/backends/codecs/ORBitInput.h"
#include "archive/backends/codecs/ORDecoder.h"
#include "archive/backends/codecs/ORInputBytes.h"
#include "archive/backends/codecs/ORPrefixCode.h"

#include <QByteArray>

// StuffIt's method 13: LZSS in a 64 KB window with two prefix codes for literals and match
// lengths (the second after a match) and one for the offsets' bit lengths, stored in the
// data (their code lengths under a fixed meta-code) or one of StuffIt's predefined sets.
// Bits are read from the least significant of each byte. Of the predefined sets, the first,
// fourth and fifth are known here; data that asks for another fails as an unsupported method.
class ORStuffIt13Decoder : public ORDecoder
{
public:
    ORStuffIt13Decoder(ORInputBytes *input, qint64 size);
    int decode(QByteArray *out) override;

private:
    int start();
    bool readLengths(quint8 *lengths, int count);
    int metaSymbol();

    ORBitInput m_bits;
    qint64 m_size;
    qint64 m_given = 0;
    bool m_started = false;
    ORPrefixCode m_first;
    ORPrefixCode m_second;
    ORPrefixCode m_offsets;
    const ORPrefixCode *m_current = &m_first;
    QByteArray m_window;
    quint32 m_position = 0;
    int m_matchLeft = 0;
    quint32 m_distance = 0;
};
