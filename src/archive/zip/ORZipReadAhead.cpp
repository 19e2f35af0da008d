#include "archive/zip/ORZipReadAhead.h"

#include "archive/core/ORArchiveBackend.h"
#include "archive/core/ORArchiveError.h"
#include "archive/zip/ORZipEntryInflater.h"

ORZipReadAhead::ORZipReadAhead(int fd, qint64 fileSize,
                               const std::vector<ORZipDirectory::Entry> &entries,
                               std::vector<int> plan, int first, qint64 budget)
    : m_fd(fd), m_fileSize(fileSize), m_entries(entries), m_plan(std::move(plan)), m_budget(budget),
      m_next(first)
{
    m_input.reset(new unsigned char[ORZipEntryInflater::inputSize]);
    m_thread = std::thread([this, first] { run(first); });
}

ORZipReadAhead::~ORZipReadAhead()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_room.notify_all();
    m_thread.join();
}

int ORZipReadAhead::claim()
{
    const int count = int(m_plan.size());
    int next = m_next.load();
    for (;;) {
        if (next >= count)
            return count;
        // The first position that nobody has claimed (the caller may move it on first).
        if (m_next.compare_exchange_weak(next, next + 1))
            return next;
    }
}

std::unique_ptr<ORZipReadAhead::Batch> ORZipReadAhead::emptyBatch()
{
    std::unique_ptr<Batch> batch;
    {
        std::unique_lock lock(m_mutex);
        m_room.wait(
            lock, [&] { return m_stop || m_held == 0 || m_held + qint64(batchSize) <= m_budget; });
        if (m_stop)
            return nullptr;
        m_held += qint64(batchSize);
        if (!m_pool.empty()) {
            batch = std::move(m_pool.back());
            m_pool.pop_back();
        }
    }
    if (!batch) {
        batch = std::make_unique<Batch>();
        batch->data.reset(new (std::nothrow) char[batchSize]);
        batch->pieces.reserve(piecesPerBatch);
    }
    batch->used = 0;
    batch->pieces.clear();
    return batch;
}

void ORZipReadAhead::publish(std::unique_ptr<Batch> &batch)
{
    if (!batch || batch->pieces.empty())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_ready.push_back(std::move(batch));
    }
    m_produced.notify_one();
}

void ORZipReadAhead::recycle(std::unique_ptr<Batch> batch)
{
    m_held -= qint64(batchSize);
    if (batch->data)
        m_pool.push_back(std::move(batch));
}

void ORZipReadAhead::run(int first)
{
    std::unique_ptr<Batch> batch;
    bool trusted = true;
    (void)first; // m_next starts there
    while (trusted && !m_stop) {
        const int position = claim();
        if (position >= int(m_plan.size()))
            break;
        ORZipEntryInflater inflater(m_fd, m_fileSize, m_entries[size_t(m_plan[size_t(position)])],
                                    m_input.get());
        for (;;) {
            if (!batch && !(batch = emptyBatch()))
                break; // stopped
            const size_t room = batchSize - batch->used;
            if ((inflater.remaining() > 0 && room == 0) || batch->pieces.size() >= piecesPerBatch) {
                publish(batch);
                continue;
            }
            Piece piece;
            piece.position = position;
            piece.offset = batch->used;
            if (!batch->data)
                piece.code = ORArchiveError::OutOfMemory;
            else
                piece.code = inflater.read(batch->data.get() + batch->used, qMin(room, pieceSize),
                                           &piece.size);
            piece.badData = inflater.foundBadData();
            if (piece.code == ORArchiveError::NoError)
                batch->used += piece.size;
            else
                piece.size = 0;
            batch->pieces.push_back(piece);
            // A caller that waits gets what there is at once.
            if (m_waiting.load(std::memory_order_relaxed))
                publish(batch);
            if (piece.code != ORArchiveError::NoError) {
                // Past damaged data nothing can be trusted.
                trusted = !piece.badData;
                break;
            }
            if (m_stop)
                break;
        }
    }
    publish(batch);
    {
        std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    m_produced.notify_one();
}

int ORZipReadAhead::read(int position, const char **data, size_t *size, bool *badData)
{
    *data = nullptr;
    *size = 0;
    *badData = false;
    for (;;) {
        while (m_current && m_piece < m_current->pieces.size()) {
            const Piece &piece = m_current->pieces[m_piece];
            if (piece.position < position) {
                ++m_piece;
                continue;
            }
            if (piece.position > position)
                return NotAhead; // the thread did not take it
            ++m_piece;
            *data = m_current->data.get() + piece.offset;
            *size = piece.size;
            *badData = piece.badData;
            return piece.code;
        }
        // The batch is used up: the next one.
        {
            std::unique_lock lock(m_mutex);
            if (m_current) {
                recycle(std::move(m_current));
                m_piece = 0;
                m_room.notify_one();
            }
            for (;;) {
                if (!m_ready.empty()) {
                    m_current = std::move(m_ready.front());
                    m_ready.pop_front();
                    m_piece = 0;
                    break;
                }
                if (m_finished)
                    return NotAhead;
                int next = m_next.load();
                if (next <= position) {
                    // Not begun: a small entry is taken by the caller and skipped there.
                    const ORZipDirectory::Entry &entry =
                        m_entries[size_t(m_plan[size_t(position)])];
                    if (m_sharesWork && entry.compressedSize <= shareLimit) {
                        if (m_next.compare_exchange_strong(next, position + 1))
                            return NotAhead;
                        continue;
                    }
                }
                m_waiting.store(true, std::memory_order_relaxed);
                m_produced.wait(lock);
                m_waiting.store(false, std::memory_order_relaxed);
            }
        }
    }
}
