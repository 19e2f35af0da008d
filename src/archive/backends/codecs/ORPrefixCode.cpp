#include "archive/backends/codecs/ORPrefixCode.h"

bool ORPrefixCode::build(const quint8 *lengths, int count)
{
    m_single = -1;
    for (int &c : m_counts)
        c = 0;
    m_symbols.clear();
    for (int i = 0; i < count; ++i) {
        if (lengths[i] > maximumLength)
            return false;
        ++m_counts[lengths[i]];
    }
    m_counts[0] = 0;
    // No length may hold more codes than are left for it.
    qint64 left = 1;
    for (int length = 1; length <= maximumLength; ++length) {
        left = (left << 1) - m_counts[length];
        if (left < 0)
            return false;
    }
    for (int length = 1; length <= maximumLength; ++length) {
        for (int i = 0; i < count; ++i) {
            if (lengths[i] == length)
                m_symbols.append(i);
        }
    }
    return true;
}

void ORPrefixCode::setSingle(int symbol)
{
    m_single = symbol;
}
