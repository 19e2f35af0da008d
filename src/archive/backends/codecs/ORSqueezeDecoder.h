#pragma once

#include "archive/backends/codecs/ORBitInput.h"
#include "archive/backends/codecs/ORDecoder.h"

#include <QList>

// Huffman codes in the form of Squeeze (CP/M's SQ, ARC's method 4): a count of nodes and
// for each its two children (16-bit, little-endian; -1 - n is the leaf of value n), then
// the codes, lowest bit first, until the end value 256. What comes out is still
// run-length packed (see ORRle90Decoder).
class ORSqueezeDecoder : public ORDecoder
{
public:
    explicit ORSqueezeDecoder(ORInputBytes *input);
    int decode(QByteArray *out) override;

private:
    bool readTree();

    ORInputBytes *m_input;
    ORBitInput m_bits;
    QList<qint16> m_children; // two a node
    bool m_treeRead = false;
    bool m_done = false;
};
