#pragma once

#include "archive/backends/codecs/ORBitInput.h"

#include <QList>
#include <QtGlobal>

// A canonical prefix code given by its code lengths, the shorter codes first and, within a
// length, the smaller symbols first (as deflate, LHA and Compact Pro build theirs), read
// with the first bit the most significant.
class ORPrefixCode
{
public:
    static constexpr int maximumLength = 32;

    // Builds the code from one length per symbol (0: the symbol does not occur); false when
    // the lengths describe no prefix code (too many codes of some length, or one too long).
    bool build(const quint8 *lengths, int count);
    // A code of one symbol that reads as it without taking a bit (LHA's tables of one).
    void setSingle(int symbol);
    // True when no symbol has a code.
    bool isEmpty() const { return m_single < 0 && m_symbols.isEmpty(); }

    // The next symbol read through nextBit (a callable giving 0 or 1), or -1 when the bits
    // are no code.
    template <typename NextBit> int decode(NextBit &&nextBit) const
    {
        if (m_single >= 0)
            return m_single;
        qint64 code = 0;
        qint64 first = 0;
        int index = 0;
        for (int length = 1; length <= maximumLength; ++length) {
            code |= nextBit();
            const int count = m_counts[length];
            if (code - first < count)
                return m_symbols.at(index + int(code - first));
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }
    // The next symbol of bits, or -1.
    int decode(ORBitInput &bits) const
    {
        return decode([&bits] { return int(bits.bits(1)); });
    }

private:
    int m_single = -1;
    int m_counts[maximumLength + 1] = {};
    QList<int> m_symbols; // by length, then by value
};
