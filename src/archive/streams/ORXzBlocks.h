#pragma once

#include "archive/streams/ORBufferCache.h"
#include "archive/streams/ORStreamSource.h"

#include <QByteArray>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <lzma.h>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The blocks of an xz file, found through the file's indexes and decoded on worker threads
// side by side, each one into a buffer of its own that the reader then takes in order. Only
// the blocks' own bytes are read: the index gives where each begins, how long it is
// compressed and uncompressed, and every block is held to those sizes, to its header and to
// its check (CRC32, CRC64 or SHA-256). The blocks that wait decoded, and the decoders'
// dictionaries, stay within a memory limit.
class ORXzBlocks
{
public:
    // Null when the file is not a well-formed xz file of several blocks whose index can be
    // read, or when two of its blocks cannot be decoded within memoryLimit (large blocks, a
    // check this liblzma cannot verify): such a file is decoded as a stream instead, which
    // tells damage where it lies.
    static std::unique_ptr<ORXzBlocks> open(const QByteArray &path, int threads,
                                            qint64 memoryLimit);
    // Stops the workers (after the piece of input each is working on) and waits for them.
    ~ORXzBlocks();

    ORXzBlocks(const ORXzBlocks &) = delete;
    ORXzBlocks &operator=(const ORXzBlocks &) = delete;

    // As ORStreamSource::read() and lend(); on failure *error tells why. A lent block stays
    // until the next call of either.
    qint64 read(char *buffer, qint64 capacity, ORStreamSource::Error *error);
    qint64 lend(const char **data, ORStreamSource::Error *error);
    // Bytes of the file behind the data read so far.
    qint64 consumed() const;
    int blockCount() const { return int(m_blocks.size()); }

private:
    struct Block
    {
        qint64 offset = 0; // of its header in the file
        lzma_vli unpaddedSize = 0;
        lzma_vli totalSize = 0;
        lzma_vli uncompressedSize = 0;
        lzma_check check = LZMA_CHECK_NONE;
    };
    struct Decoded
    {
        int block = -1;
        char *data = nullptr; // uncompressedSize bytes once done
        qint64 memory = 0;    // what it holds of the limit
        bool done = false;
        ORStreamSource::Error error; // number 0 when it decoded well
    };

    ORXzBlocks(int fd, std::vector<Block> blocks, qint64 memoryLimit, qint64 largestNeed);
    void work();
    // Decodes block into out; an error number 0 when it is whole and right.
    ORStreamSource::Error decode(const Block &block, char *out, unsigned char *input);
    // With the lock held: waits for the front block; false when there is none left (true
    // with m_failed set when it failed).
    bool waitForFront(std::unique_lock<std::mutex> &lock);
    // With the lock held: the front block has been read whole and goes.
    void dropFront();

    const int m_fd;
    const std::vector<Block> m_blocks;
    const qint64 m_memoryLimit;
    const qint64 m_largestNeed; // the most memory one block's decoding takes
    ORBufferCache m_buffers;
    lzma_allocator m_allocator = {};

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Decoded> m_work; // taken blocks in order; the front is the one read next
    int m_window = 2;           // blocks taken at most at a time
    int m_nextBlock = 0;        // the first block no worker has taken
    qint64 m_memoryHeld = 0;
    std::atomic<bool> m_stopping{false};
    qint64 m_fileSize = 0;

    // The reader's side.
    size_t m_frontOffset = 0; // bytes of the front block already read (or lent)
    qint64 m_consumed = 0;    // file bytes behind the blocks read whole
    bool m_failed = false;
    ORStreamSource::Error m_error;

    std::vector<std::thread> m_threads;
};
