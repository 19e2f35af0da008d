#pragma once

#include "archive/streams/ORBufferCache.h"
#include "archive/streams/ORStreamSource.h"
#include "archive/streams/ORVolumeInput.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// bzip2 data (one stream or several in a row) decoded on several cores. The blocks of a
// stream are found by their 48-bit magic number, which may begin at any bit; each block is
// copied, realigned, into a bzip2 stream of its own that libbz2 decodes on a worker thread,
// and the results are handed on in order. libbz2 checks each block's CRC; every stream's
// combined CRC is checked here against the CRCs of its blocks. The magic number can occur
// inside a block's data as well: the pieces cut there fail their CRCs, and are joined to
// the next piece and decoded again. Anything after the last stream that does not begin
// like another is ignored, as libarchive does.
class ORBzip2Source : public ORStreamSource
{
public:
    explicit ORBzip2Source(const QList<QByteArray> &paths);
    ~ORBzip2Source() override;

    ORBzip2Source(const ORBzip2Source &) = delete;
    ORBzip2Source &operator=(const ORBzip2Source &) = delete;

    // True when data begins like a bzip2 stream: "BZh", the block size, then the magic of
    // a block or of the stream's end.
    static bool isBzip2(const QByteArray &start);

    qint64 read(char *buffer, qint64 capacity) override;
    qint64 consumed() const override { return m_consumed; }

    // For tests: bit positions (counted from the start of the data) to take for the start
    // of a block, or for a stream's end, as if the magic number stood there.
    void addFalseBoundaries(const QList<qint64> &blockBits, const QList<qint64> &endBits);

private:
    struct Job;
    enum class Kind { Block, End, None };
    struct Candidate
    {
        qint64 bit = -1;
        Kind kind = Kind::None;
    };
    // What the data holds, in order: blocks, each decoded by a job, and stream ends.
    struct Item
    {
        Kind kind = Kind::Block;
        qint64 start = 0; // the bit of its magic number
        qint64 end = 0;   // a block's: where the next magic number begins
        quint32 crc = 0;  // the block's CRC, or the stream's combined CRC
        int level = 0;    // the block size of its stream
        std::shared_ptr<Job> job;
    };

    // Keeps enough blocks in the work: scans and hands out jobs. False on failure.
    bool fill();
    // The next magic number at or after bit, or where the data ends (kind None), or -1
    // for the bit when more of the volumes has to be read first.
    Candidate nextCandidate(qint64 bit) const;
    // nextCandidate(bit), reading the volumes as far as needed, but not beyond the longest
    // block of the stream that begins at blockStart: then bit -1 (as on failure).
    Candidate findNext(qint64 bit, qint64 blockStart, int level);
    // Reads more of the volumes into the window. False at their end or on failure.
    bool readMore();
    bool haveBits(qint64 bit, int count);
    quint64 bits(qint64 bit, int count) const;
    std::shared_ptr<Job> startJob(qint64 start, qint64 end, int level, bool first = false);
    // After the job of the first item failed: joins it to the next piece and decodes it
    // again; false when there is nothing left to join (the data is damaged).
    bool rejoin();
    void dropItemsAfterFirst();
    void work();
    qint64 fail(int number, const QByteArray &message);

    ORVolumeInput m_volumes;
    std::vector<unsigned char> m_window; // the data from m_windowStart on
    qint64 m_windowStart = 0;
    bool m_inputEnded = false;

    // The scan.
    int m_level = 0;         // the block size of the stream being scanned, 1 to 9
    qint64 m_streamByte = 0; // where the next stream begins, when m_atStreamStart
    bool m_atStreamStart = true;
    Candidate m_current; // the magic number the scan has reached
    bool m_scanEnded = false;
    bool m_firstStream = true;
    std::vector<qint64> m_falseBlocks, m_falseEnds;

    std::deque<Item> m_items;
    quint32 m_combined = 0; // of the blocks handed on in the current stream
    qint64 m_consumed = 0;
    bool m_failed = false;

    // The workers.
    ORBufferCache m_buffers; // libbz2's tables of one block, used again for the next
    std::mutex m_mutex;
    std::condition_variable m_work;    // a job waits, or the workers are to stop
    std::condition_variable m_changed; // a job made output or ended, or output was taken
    std::deque<std::shared_ptr<Job>> m_queue;
    std::vector<std::vector<char>> m_spareChunks;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};
