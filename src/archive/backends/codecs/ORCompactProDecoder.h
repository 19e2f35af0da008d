#pragma once

#include "archive/backends/codecs/ORDecoder.h"
#include "archive/backends/codecs/ORInputBytes.h"
#include "archive/backends/codecs/ORPrefixCode.h"

#include <QByteArray>

// One fork of a Compact Pro archive: the run-length coding of 0x81 0x82 undone, over the
// stored bytes or over Compact Pro's LZH (an 8 KB window, blocks with prefix codes of their
// own for literals, lengths and offsets). Gives exactly size bytes; input that ends first
// is damaged data.
class ORCompactProDecoder : public ORDecoder
{
public:
    ORCompactProDecoder(ORInputBytes *input, bool lzh, qint64 size);
    int decode(QByteArray *out) override;

private:
    // The next byte below the run-length coding, or -1 at the end of the input (damaged()
    // then tells whether the LZH data was bad).
    int packedByte();
    int lzhByte();
    bool readCodes();
    bool readCode(ORPrefixCode *code, int symbols);
    int bit();
    int bits(int count);
    // Drops what is left of the block as Compact Pro's 16-bit reads left it.
    bool endBlock();

    ORInputBytes *m_input;
    bool m_lzh;
    qint64 m_size;
    qint64 m_given = 0;
    bool m_damaged = false;

    // Run-length state.
    int m_last = 0;
    int m_repeats = 0;
    int m_pushedBack = -1;
    int m_secondOfPair = -1; // 0x82 of an escaped 0x81 0x82, still to give

    // LZH state.
    int m_current = 0;        // the byte whose bits are being read
    int m_bitsLeft = 0;       // of m_current
    qint64 m_read = 0;        // bytes taken from the input
    qint64 m_blockStart = -1; // m_read where the block's data began; -1 before the first
    int m_blockCount = 0;
    ORPrefixCode m_literals;
    ORPrefixCode m_lengths;
    ORPrefixCode m_offsets;
    QByteArray m_window;
    quint32 m_position = 0;
    int m_matchLeft = 0;
    int m_matchDistance = 0;
};
