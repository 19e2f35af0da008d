#pragma once

#include "archive/backends/codecs/ORDecoder.h"

#include <functional>
#include <memory>

// Another decoder's output, checked at its end against a 16-bit sum of its bytes (Squeeze
// stores it before the data, Crunch after).
class ORSumCheckedDecoder : public ORDecoder
{
public:
    // expected() is asked at the end: the stored sum, or -1 when there is none to check.
    ORSumCheckedDecoder(std::unique_ptr<ORDecoder> inner, std::function<int()> expected)
        : m_inner(std::move(inner)), m_expected(std::move(expected))
    {
    }
    int decode(QByteArray *out) override;

private:
    std::unique_ptr<ORDecoder> m_inner;
    std::function<int()> m_expected;
    quint16 m_sum = 0;
};
