#pragma once

#include "archive/backends/codecs/ORBitInput.h"
#include "archive/backends/codecs/ORDecoder.h"
#include "archive/backends/codecs/ORPrefixCode.h"

#include <QByteArray>

// LZ77 with blocks of Huffman codes as LHA's -lh5- to -lh7- methods (and Zoo's "LZH", which
// is -lh5-) write them: each block gives its count of codes and three code tables (one to
// write the others, one for bytes and lengths, one for distances), then the codes. The data
// has no end mark; it ends at its size.
class ORLzhDecoder : public ORDecoder
{
public:
    // dictionaryBits: 13 for -lh5- (8 KiB), 15 for -lh6-, 16 for -lh7-.
    ORLzhDecoder(ORInputBytes *input, int dictionaryBits, qint64 size);
    int decode(QByteArray *out) override;

private:
    bool readBlockHeader();
    bool readLengths(int count, int countBits, int special, ORPrefixCode *code);
    bool readSymbolLengths();

    ORBitInput m_bits;
    int m_dictionaryBits;
    qint64 m_left;
    QByteArray m_window;
    int m_mask;
    qint64 m_position = 0;
    int m_codesLeft = 0; // in the current block
    ORPrefixCode m_lengthCode;
    ORPrefixCode m_symbolCode;
    ORPrefixCode m_distanceCode;
};
