#pragma once

#include "archive/core/ORBatchQueue.h"
#include "archive/zip/ORZipDirectory.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Inflates plain zip entries ahead of the extraction on a thread of its own, so that one
// core decompresses while the other writes files. The entries are taken in the order of
// the plan (the order in which the extraction reads them). Their data is packed into
// batches of about a megabyte, many small entries to a batch and a large one spread over
// as many as it needs; the two threads meet only to hand a whole batch over, so small
// entries cost no lock of their own. At most a budget of bytes waits in batches. The
// thread only produces bytes: everything else stays with the extraction.
class ORZipReadAhead
{
public:
    // The entry was passed over or is not planned here: read it some other way.
    static constexpr int NotAhead = -2;

    // Data comes in pieces of at most this size.
    static constexpr size_t pieceSize = 256 << 10;
    // An entry whose compressed data is at most this size may be taken by the caller
    // when the thread has not begun it (see setSharesWork()); larger ones are left to the
    // thread, so that one core inflates while the other writes.
    static constexpr quint64 shareLimit = 1 << 20;

    // Starts inflating entries[plan[first]] and on; fd and entries stay valid while this
    // object lives. At most budget bytes of batches are held at a time.
    ORZipReadAhead(int fd, qint64 fileSize, const std::vector<ORZipDirectory::Entry> &entries,
                   std::vector<int> plan, int first, qint64 budget);
    // Stops the thread, at the latest after the piece it is working on.
    ~ORZipReadAhead();

    // The next piece of entries[plan[position]]: NoError with data (valid until the next
    // call), End after the entry's last piece, an ORArchiveError code, or NotAhead. Pieces
    // of earlier entries are dropped. *badData is set when the code means that the
    // compressed data cannot be trusted past this point.
    int read(int position, const char **data, size_t *size, bool *badData);
    // On (the default): read() answers NotAhead for a small entry that the thread has not
    // begun yet, which the caller then inflates itself while the thread goes on with the
    // next ones; neither core waits for the other. Off: read() waits for the thread.
    void setSharesWork(bool on) { m_sharesWork = on; }

private:
    struct Piece
    {
        int position = -1;
        size_t offset = 0; // in the batch's data
        size_t size = 0;
        int code = 0; // NoError with data, else the entry's last piece: End or an error
        bool badData = false;
    };
    struct Batch
    {
        std::unique_ptr<char[]> data;
        size_t used = 0;
        std::vector<Piece> pieces;
    };

    void run(int first);
    // A batch to fill: from the pool, or new, once the budget leaves room. Null on stop.
    std::unique_ptr<Batch> emptyBatch();
    // Claims the first plan position that the caller has neither taken nor gone past, for
    // the thread; the plan's size when there is nothing left.
    int claim();

    const int m_fd;
    const qint64 m_fileSize;
    const std::vector<ORZipDirectory::Entry> &m_entries;
    const std::vector<int> m_plan;
    static constexpr size_t batchSize = 1 << 20;
    static constexpr size_t piecesPerBatch = 1024;

    ORBatchQueue<Batch> m_queue;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_next{0}; // the first plan position that nobody has claimed
    std::atomic<bool> m_sharesWork{true};

    // The caller's side, touched by read() alone.
    std::unique_ptr<Batch> m_current;
    size_t m_piece = 0; // the next piece of m_current

    std::unique_ptr<unsigned char[]> m_input; // the thread's compressed bytes
    std::thread m_thread;
};
