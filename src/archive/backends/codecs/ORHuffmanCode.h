#pragma once

#include "archive/backends/codecs/ORBitInput.h"

#include <QList>

// A canonical Huffman code given by the length of each symbol's code (0: not used), as the
// LZH methods store them: shorter codes first, and among codes of one length the lower
// symbols first. Codes are read a bit at a time, first bit the highest.
class ORHuffmanCode
{
public:
    static constexpr int maximumLength = 16;

    // False when the lengths describe no prefix code (too many codes of some length).
    bool build(const QList<quint8> &lengths);
    // Every code reads as this symbol without taking a bit (a table with one symbol).
    void setSingle(int symbol);
    // The next symbol, or -1 for bits that are no code.
    int decode(ORBitInput &bits) const;

private:
    int m_single = -1;
    int m_count[maximumLength + 1] = {};
    QList<int> m_symbols; // by length, then value
};
