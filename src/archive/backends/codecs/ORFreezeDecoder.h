#pragma once

#include "archive/backends/codecs/ORAdaptiveHuffman.h"
#include "archive/backends/codecs/ORBitInput.h"
#include "archive/backends/codecs/ORDecoder.h"
#include "archive/backends/codecs/ORPrefixCode.h"

#include <QByteArray>

// The data of Freeze, the Unix compressor (freeze and melt, files ending in .F): LZ77 whose
// literals, match lengths and end mark share one adaptive Huffman code, and whose match
// positions give their high bits by a static prefix code and the rest as they are.
// Version 1 (magic 1F 9E) has a 4 KiB window and one fixed position code; version 2 (1F 9F)
// an 8 KiB window and the position code's lengths in the three bytes after the magic.
class ORFreezeDecoder : public ORDecoder
{
public:
    struct Header
    {
        int version = 0;   // 0: no Freeze data
        int dataStart = 0; // where the coded data begins
        // How many position codes there are of each length from 1 to 8 bits.
        int counts[8] = {};
    };
    static constexpr int headerBytes = 5;

    // The header at the start of a file (headerBytes of it, or fewer in a short file);
    // version 0 when it is no Freeze header. A version 2 header whose counts give no
    // complete position code has version -1: damaged.
    static Header readHeader(const QByteArray &head);

    ORFreezeDecoder(ORInputBytes *input, const Header &header);
    int decode(QByteArray *out) override;

private:
    ORBitInput m_bits;
    ORAdaptiveHuffman m_symbols;
    ORPrefixCode m_positions;
    int m_lowBits;
    QByteArray m_window;
    int m_mask;
    int m_at;
    bool m_valid = false;
    bool m_done = false;
};
