#pragma once

#include "archive/streams/ORStreamSource.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// Runs a stream source on a thread of its own, a few blocks ahead of the reader: while one
// core decompresses, the other parses and writes. The blocks are reused, so the memory
// stays at blockCount × blockSize whatever the size of the data. A source that decodes on
// threads of its own and lends its buffers is read directly, without a thread or a copy.
class ORStreamPump
{
public:
    explicit ORStreamPump(std::unique_ptr<ORStreamSource> source, qint64 blockSize = 512 << 10,
                          int blockCount = 8);
    // Stops the thread (at its next block at the latest) and waits for it.
    ~ORStreamPump();

    ORStreamPump(const ORStreamPump &) = delete;
    ORStreamPump &operator=(const ORStreamPump &) = delete;

    // The next block of plain data, valid until the next call. Returns its size, 0 at the
    // end of the data, -1 when the source failed (error() tells why).
    qint64 take(const char **data);
    // Bytes of the volumes behind the data taken so far.
    qint64 consumed() const;
    // True once the reader has been told of the source's failure.
    bool failed() const;
    ORStreamSource::Error error() const;

private:
    struct Block
    {
        std::unique_ptr<char[]> bytes;
        qint64 size = 0;
        qint64 consumed = 0; // the source's position after this block
    };

    void produce();

    std::unique_ptr<ORStreamSource> m_source;
    const qint64 m_blockSize;
    std::vector<Block> m_blocks;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<int> m_filled; // in the order of the data
    std::deque<int> m_free;
    int m_held = -1;       // the block the reader has
    qint64 m_produced = 0; // blocks filled so far
    qint64 m_taken = 0;    // blocks taken so far
    qint64 m_consumed = 0;
    bool m_ended = false;
    bool m_failed = false;
    ORStreamSource::Error m_error;
    std::atomic<bool> m_stopping{false};
    bool m_lending = false; // the source lends its buffers: no thread, no blocks

    std::thread m_thread;
};
