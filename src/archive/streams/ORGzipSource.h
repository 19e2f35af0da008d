#pragma once

#include "archive/streams/ORStreamSource.h"
#include "archive/streams/ORVolumeInput.h"

struct inflate_state;

// gzip data (one member or several in a row) inflated with ISA-L. Each member's CRC-32 and
// length are checked against its trailer. Anything after the last member that is not the
// start of another one is ignored, as gzip itself does with padding.
class ORGzipSource : public ORStreamSource
{
public:
    explicit ORGzipSource(const QList<QByteArray> &paths);
    ~ORGzipSource() override;

    // True when data begins like a gzip member that holds deflate data.
    static bool isGzip(const QByteArray &start);

    qint64 read(char *buffer, qint64 capacity) override;
    qint64 consumed() const override { return m_volumes.bytesRead() - m_inputSize; }

private:
    // Reads more of the volumes behind what is left of the input. False at the end of the
    // last volume or on failure (m_failed).
    bool refill();
    qint64 fail(int number, const QByteArray &message);

    ORVolumeInput m_volumes;

    std::unique_ptr<unsigned char[]> m_input;
    qint64 m_inputStart = 0; // unused bytes begin here …
    qint64 m_inputSize = 0;  // … and there are this many
    bool m_inputEnded = false;

    std::unique_ptr<inflate_state> m_state;
    bool m_betweenMembers = true;
    bool m_finished = false;
    bool m_failed = false;
};
