#pragma once

#include "archive/streams/ORBufferCache.h"
#include "archive/streams/ORStreamSource.h"
#include "archive/streams/ORVolumeInput.h"
#include "archive/streams/ORXzBlocks.h"

#include <lzma.h>

// xz data (one stream or several in a row, with their padding). A single file written in
// blocks (xz -T, pixz …) has its blocks found through its indexes and decoded on several
// cores at once (ORXzBlocks); anything else goes through liblzma's threaded stream decoder,
// which decodes a file of one block on one core. Every block's check (CRC32, CRC64 or
// SHA-256) and every stream's index are verified; data that ends early is damaged.
class ORXzSource : public ORStreamSource
{
public:
    explicit ORXzSource(const QList<QByteArray> &paths);
    ~ORXzSource() override;

    // True when data begins like an xz stream.
    static bool isXz(const QByteArray &start);

    qint64 read(char *buffer, qint64 capacity) override;
    qint64 consumed() const override
    {
        return m_blocks ? m_blocks->consumed() : m_volumes.bytesRead() - qint64(m_stream.avail_in);
    }
    bool lends() const override { return m_blocks != nullptr; }
    qint64 lend(const char **data) override;
    // True when the blocks are decoded apart, each on a thread of its own.
    bool decodesBlocksApart() const { return m_blocks != nullptr; }

private:
    qint64 fail(int number, const QByteArray &message);

    ORVolumeInput m_volumes;
    std::unique_ptr<uint8_t[]> m_input;
    ORBufferCache m_buffers; // the threads' blocks, used again for the next ones
    lzma_allocator m_allocator = {};
    lzma_stream m_stream = LZMA_STREAM_INIT;
    bool m_inputEnded = false;
    bool m_finished = false;
    bool m_failed = false;
    std::unique_ptr<ORXzBlocks> m_blocks;
};
