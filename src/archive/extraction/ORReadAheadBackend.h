#pragma once

#include "archive/core/ORArchiveBackend.h"
#include "archive/core/ORBatchQueue.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Reads another backend's pass on a thread of its own, ahead of the extraction, for a
// backend that decodes on the thread that reads it (libarchive's 7z reader): one core
// decodes while the other creates and writes the files. Headers, data and every code come
// out in the order the backend gave them, so all that the extraction decides (names,
// safety, limits, the entry an error belongs to) stays on its own thread. The data waits
// in batches of about a megabyte, at most a budget of them; the threads meet only to hand
// over a whole batch.
//
// At an encrypted entry the thread stops and the backend is read directly from then on,
// so that passwords are asked for on the extraction's thread.
class ORReadAheadBackend : public ORArchiveBackend
{
public:
    // For the lifetime of a Pass, slot holds a read-ahead over the backend it held, when
    // that pays: the backend decodes on its reading thread (decodesOnReadingThread()), every
    // entry is read, and the process may run on two cores. The backend must be at the
    // start of a pass. use is told of the read-ahead when it starts, and of the backend
    // again when it ends, for those who read through a pointer of their own. At the end
    // the backend is back in slot with its password source.
    class Pass
    {
    public:
        Pass(std::unique_ptr<ORArchiveBackend> &slot, bool readsEveryEntry,
             PasswordSource passwordSource, std::function<void(ORArchiveBackend *)> use);
        ~Pass();
        Pass(const Pass &) = delete;
        Pass &operator=(const Pass &) = delete;

    private:
        std::unique_ptr<ORArchiveBackend> &m_slot;
        std::unique_ptr<ORArchiveBackend> m_backend; // the backend read ahead, if any
        std::function<void(ORArchiveBackend *)> m_use;
    };

    // How many passes have been read ahead in this process.
    static int passesReadAhead();

    // backend outlives this object. The thread gets no password; passwordSource is the
    // backend's again once it is read directly, and when this object ends. At most budget
    // bytes of data wait at a time.
    ORReadAheadBackend(ORArchiveBackend &backend, PasswordSource passwordSource,
                       qint64 budget = 24 << 20);
    // Stops the thread, at the latest after the block it is decoding.
    ~ORReadAheadBackend() override;

    int rewind() override;
    int nextEntry(ORBackendEntry *entry) override;
    int readBlock(const char **data, size_t *size, qint64 *offset) override;
    bool isFatal() const override;
    qint64 bytesConsumed() const override;
    qint64 archiveSize() const override { return m_backend.archiveSize(); }
    QString currentVolume() const override;
    bool listsHeadersCheaply() const override { return m_backend.listsHeadersCheaply(); }
    bool isSingleFile() const override { return m_backend.isSingleFile(); }
    bool caresAboutPasswordEncoding() const override
    {
        return m_backend.caresAboutPasswordEncoding();
    }
    bool decryptsEntries() const override { return m_backend.decryptsEntries(); }
    void setPasswordSource(PasswordSource source) override;

private:
    struct Piece
    {
        enum Kind { Header, Data, Handover };
        Kind kind = Data;
        int code = 0;      // Header: nextEntry()'s; Data: NoError with data, else the last
        qint64 offset = 0; // in the entry (End: the end offset the backend gave)
        size_t start = 0;  // in the batch's data
        size_t size = 0;
        int entry = -1;      // Header: index in the batch's entries
        bool fatal = false;  // isFatal() after a code other than NoError
        qint64 consumed = 0; // bytesConsumed() after this piece
        int volume = -1;     // Header: index in the batch's volumes
    };
    struct Batch
    {
        std::unique_ptr<char[]> data;
        size_t used = 0;
        std::vector<Piece> pieces;
        std::vector<ORBackendEntry> entries;
        std::vector<QString> volumes;
    };

    void run();
    // Adds a piece to the batch (a Data piece with its bytes, split over batches as they
    // fill; a Header with its entry), handing full batches over; false on stop.
    bool add(std::unique_ptr<Batch> &batch, Piece piece, const char *data = nullptr,
             const ORBackendEntry *entry = nullptr);
    std::unique_ptr<Batch> emptyBatch();
    // The caller's next piece; null once the thread has ended and every piece is taken.
    const Piece *nextPiece();
    // After a Handover: the thread has ended, the backend is read directly.
    void goDirect();

    ORArchiveBackend &m_backend;
    PasswordSource m_passwordSource;
    static constexpr size_t batchSize = 1 << 20;
    static constexpr size_t pieceSize = 256 << 10;
    static constexpr size_t piecesPerBatch = 1024;

    ORBatchQueue<Batch> m_queue;
    std::atomic<bool> m_stop{false};

    // The caller's side.
    std::unique_ptr<Batch> m_current;
    size_t m_piece = 0;
    bool m_direct = false;  // the thread has handed the backend back
    bool m_inEntry = false; // the current entry's data pieces come next
    int m_lastCode = End;   // repeated once the thread has ended
    bool m_fatal = false;
    qint64 m_consumed = 0;
    // currentVolume() may be asked from another thread.
    mutable std::mutex m_volumeMutex;
    QString m_volume; // of the last header taken
    bool m_volumeDirect = false;

    std::thread m_thread;
};
