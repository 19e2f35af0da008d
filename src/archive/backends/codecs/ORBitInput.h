#pragma once

#include "archive/backends/codecs/ORInputBytes.h"

#include <QtGlobal>

// Bits of an input, either the lowest bit of each byte first (Squeeze, ARC, Zoo's LZW) or
// the highest first (LZH, Crunch, NScripter). Reading past the end gives zero bits and
// sets overrun(), which a decoder turns into damaged data where it matters.
class ORBitInput
{
public:
    enum Order { LowFirst, HighFirst };

    ORBitInput(ORInputBytes *input, Order order) : m_input(input), m_order(order) {}

    // The next count bits (at most 24) as a number, first bit the most significant for
    // HighFirst and the least significant for LowFirst.
    quint32 bits(int count)
    {
        fill(count);
        quint32 value;
        if (m_order == LowFirst) {
            value = quint32(m_buffer & ((quint64(1) << count) - 1));
            m_buffer >>= count;
        } else {
            value = quint32((m_buffer >> (m_count - count)) & ((quint64(1) << count) - 1));
        }
        m_count -= count;
        return value;
    }
    // The next count bits without taking them.
    quint32 peek(int count)
    {
        fill(count);
        if (m_order == LowFirst)
            return quint32(m_buffer & ((quint64(1) << count) - 1));
        return quint32((m_buffer >> (m_count - count)) & ((quint64(1) << count) - 1));
    }
    void skip(int count)
    {
        for (; count > 16; count -= 16)
            bits(16);
        bits(count);
    }
    // Drops the bits left of the current byte.
    void alignToByte()
    {
        const int drop = m_count % 8;
        if (m_order == LowFirst)
            m_buffer >>= drop;
        m_count -= drop;
    }
    // True once bits past the end of the input were asked for.
    bool overrun() const { return m_overrun; }
    // True when no whole byte is left, in the buffer or the input.
    bool atEnd() { return m_count < 8 && m_input->atEnd(); }

private:
    void fill(int count)
    {
        while (m_count < count) {
            int c = m_input->byte();
            if (c < 0) {
                c = 0;
                m_overrun = true;
            }
            if (m_order == LowFirst) {
                m_buffer |= quint64(c) << m_count;
            } else {
                m_buffer = (m_buffer << 8) | quint64(c);
            }
            m_count += 8;
        }
    }

    ORInputBytes *m_input;
    Order m_order;
    quint64 m_buffer = 0;
    int m_count = 0;
    bool m_overrun = false;
};
