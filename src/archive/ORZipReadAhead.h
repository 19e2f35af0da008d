#pragma once

#include "archive/ORZipDirectory.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Inflates plain zip entries ahead of the extraction on a thread of its own, so that one
// core decompresses while the other writes files. The entries are taken in the order given
// (the order in which the extraction reads them); their data waits in blocks whose total
// size stays within a budget, so a large entry streams through while small ones are held
// whole. The thread only produces bytes: everything else stays with the extraction.
class ORZipReadAhead
{
public:
    // The entry was passed over or is not planned here: read it some other way.
    static constexpr int NotAhead = -2;

    // Data comes in blocks of at most this size.
    static constexpr size_t blockSize = 256 << 10;

    // Starts inflating plan[first] and on; fd stays open while this object lives. At most
    // budget bytes of blocks are held at a time.
    ORZipReadAhead(int fd, qint64 fileSize, QList<ORZipDirectory::Entry> plan, int first,
                   qint64 budget);
    // Stops the thread, at the latest after the block it is working on.
    ~ORZipReadAhead();

    // The next block of plan[position]: NoError with data (valid until the next call), End
    // after the entry's last block, an ORArchiveError code, or NotAhead. Blocks of earlier
    // entries are dropped, and the thread skips to this entry if it is behind. *badData is
    // set when the code means that the compressed data cannot be trusted past this point.
    int read(int position, const char **data, size_t *size, bool *badData);
    // On (the default): read() answers NotAhead for an entry that the thread has not begun
    // yet, which the caller then inflates itself while the thread goes on with the next
    // ones; neither core waits for the other. Off: read() waits for the thread.
    void setSharesWork(bool on);

private:
    struct Block
    {
        int position = -1;
        std::unique_ptr<char[]> data;
        size_t size = 0;
        size_t capacity = 0;
        int code = 0;
        bool badData = false;
    };

    void run(int first);
    // With the lock held: the block's buffer goes back to the pool.
    void release(Block &block);

    const int m_fd;
    const qint64 m_fileSize;
    const QList<ORZipDirectory::Entry> m_plan;
    const qint64 m_budget;

    std::mutex m_mutex;
    std::condition_variable m_produced;
    std::condition_variable m_room;
    std::deque<Block> m_blocks;
    // Buffers of blocks already read, used again: fresh memory costs a page fault per page.
    std::vector<std::unique_ptr<char[]>> m_pool;
    qint64 m_inFlight = 0; // bytes held in blocks, the one being read included
    int m_wanted = 0;      // the earliest entry still needed
    int m_working = -1;    // the entry the thread works on, or has finished last
    bool m_sharesWork = true;
    bool m_stop = false;
    bool m_finished = false;                  // the thread has made its last block
    Block m_current;                          // handed out by read()
    std::unique_ptr<unsigned char[]> m_input; // the thread's compressed bytes
    std::thread m_thread;
};
