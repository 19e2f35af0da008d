#include "archive/zip/ORZipReadAhead.h"

#include "archive/core/ORArchiveBackend.h"
#include "archive/core/ORArchiveError.h"
#include "archive/zip/ORZipEntryInflater.h"

ORZipReadAhead::ORZipReadAhead(int fd, qint64 fileSize,
                               const std::vector<ORZipDirectory::Entry> &entries,
                               std::vector<int> plan, int first, qint64 budget)
    : m_fd(fd), m_fileSize(fileSize), m_entries(entries), m_plan(std::move(plan)),
      m_queue(batchSize, budget), m_next(first)
{
    m_input.reset(new unsigned char[ORZipEntryInflater::inputSize]);
    m_thread = std::thread([this, first] { run(first); });
}

ORZipReadAhead::~ORZipReadAhead()
{
    m_stop = true;
    m_queue.stop();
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
    std::unique_ptr<Batch> batch = m_queue.take();
    if (!batch)
        return nullptr; // stopped
    batch->used = 0;
    batch->pieces.clear();
    batch->pieces.reserve(piecesPerBatch);
    return batch;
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
                m_queue.publish(batch);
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
            if (m_queue.isAwaited())
                m_queue.publish(batch);
            if (piece.code != ORArchiveError::NoError) {
                // Past damaged data nothing can be trusted.
                trusted = !piece.badData;
                break;
            }
            if (m_stop)
                break;
        }
    }
    m_queue.publish(batch);
    m_queue.finish();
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
        if (m_current)
            m_queue.giveBack(std::move(m_current));
        m_piece = 0;
        m_current = m_queue.next([&] {
            // Not begun: a small entry is taken by the caller and skipped there.
            const ORZipDirectory::Entry &entry = m_entries[size_t(m_plan[size_t(position)])];
            if (!m_sharesWork || entry.compressedSize > shareLimit)
                return false;
            for (int next = m_next.load(); next <= position;) {
                if (m_next.compare_exchange_weak(next, position + 1))
                    return true;
            }
            return false;
        });
        if (!m_current)
            return NotAhead;
    }
}
