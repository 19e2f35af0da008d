#pragma once

#include "archive/backends/codecs/ORBitInput.h"
#include "archive/backends/codecs/ORDecoder.h"

#include <array>

// NScripter's LZSS: a 256-byte window (zeros at first, writing from 239), then bit by bit,
// highest first: 1 and an 8-bit literal, or 0, an 8-bit window position and a 4-bit
// length (2 to 17 bytes). The stream has no end mark; it ends at the stored size.
class ORNscripterLzssDecoder : public ORDecoder
{
public:
    ORNscripterLzssDecoder(ORInputBytes *input, qint64 size);
    int decode(QByteArray *out) override;

private:
    ORBitInput m_bits;
    qint64 m_left;
    std::array<quint8, 256> m_window{};
    int m_position = 256 - 17;
};
