#pragma once

#include "archive/backends/codecs/ORDecoder.h"

#include <memory>

// The run-length step of Squeeze, ARC and Crunch, undone after another decoder: 0x90 and a
// count n repeat the byte before it n - 1 more times; 0x90 and 0 is 0x90 itself.
class ORRle90Decoder : public ORDecoder
{
public:
    explicit ORRle90Decoder(std::unique_ptr<ORDecoder> inner) : m_inner(std::move(inner)) {}
    int decode(QByteArray *out) override;
    ORDecoder *inner() const { return m_inner.get(); }

private:
    std::unique_ptr<ORDecoder> m_inner;
    QByteArray m_packed;
    quint8 m_last = 0;
    bool m_escaped = false; // a 0x90 ended the previous block
};
