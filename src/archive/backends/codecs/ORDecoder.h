#pragma once

#include <QByteArray>

// One member's data, decoded a block at a time. decode() appends the next bytes to out (some
// tens of kilobytes at most) and returns an ORArchiveError code, or End once the data is
// complete (the last bytes may come with it); a check that fails at the end (a stored CRC,
// a length) is DamagedData.
class ORDecoder
{
public:
    static constexpr int End = -1;
    // About how much one call appends.
    static constexpr int blockSize = 64 * 1024;

    virtual ~ORDecoder() = default;
    virtual int decode(QByteArray *out) = 0;
};
