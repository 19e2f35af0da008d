#pragma once

#include "archive/backends/codecs/ORBitInput.h"
#include "archive/backends/codecs/ORDecoder.h"

#include <QByteArray>

// The data of the old Unix pack (files ending in .z, magic 1F 1E): a Huffman code of the
// bytes and an end mark, stored as the count of leaves on each level of its tree and the
// leaves' bytes, followed by the codes, first bit the highest. On each level the inner
// nodes take the lowest codes and the leaves the highest, in the order stored; the end
// mark is the last leaf of the deepest level.
class ORPackDecoder : public ORDecoder
{
public:
    static constexpr int headerBytes = 6; // the magic and the length (big-endian)
    static constexpr int maximumLevels = 24;

    // True when head starts with pack's magic; *length is the length it gives.
    static bool readHeader(const QByteArray &head, qint64 *length);

    // input: the bytes after the header; length: the original length.
    ORPackDecoder(ORInputBytes *input, qint64 length);
    int decode(QByteArray *out) override;

private:
    bool readTree();

    ORInputBytes *m_input;
    ORBitInput m_bits;
    qint64 m_left;
    bool m_started = false;
    int m_levels = 0;
    int m_inner[maximumLevels + 1] = {};  // inner nodes on each level: the lowest codes
    int m_leaves[maximumLevels + 1] = {}; // leaves on each level
    int m_first[maximumLevels + 1] = {};  // the index in m_symbols of each level's first leaf
    QByteArray m_symbols;                 // the leaves' bytes, level by level
};
