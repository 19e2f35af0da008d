#pragma once

#include "archive/backends/codecs/ORDecoder.h"
#include "archive/backends/codecs/ORInputBytes.h"

// Data stored as it is: the input's bytes, a block at a time.
class ORStoredDecoder : public ORDecoder
{
public:
    explicit ORStoredDecoder(ORInputBytes *input) : m_input(input) {}
    int decode(QByteArray *out) override;

private:
    ORInputBytes *m_input;
};
