/*
 * Reads a backend on a second thread and replays its results to the caller in order. run() wraps
 * headers and blocks in pieces, add() packs them into batches, and m_queue carries filled batches
 * over and used ones back; nextEntry() and readBlock() unpack them through nextPiece(). Until
 * goDirect() has joined the thread, only the thread moves m_backend on, so the caller's position,
 * volume and error state come from copies stored with the pieces. From then on the calls go
 * straight to the backend.
 */
#include "archive/extraction/ORReadAheadBackend.h"

#include "archive/core/ORArchiveError.h"
#include "archive/streams/ORStreamThreads.h"

#include <cstring>

namespace {

std::atomic<int> passes{0};

} // namespace

int ORReadAheadBackend::passesReadAhead()
{
    return passes.load();
}

ORReadAheadBackend::Pass::Pass(std::unique_ptr<ORArchiveBackend> &slot, bool readsEveryEntry,
                               PasswordSource passwordSource,
                               std::function<void(ORArchiveBackend *)> use)
    : m_slot(slot), m_use(std::move(use))
{
    // Leaving here keeps m_backend null, which tells the destructor that slot was never changed.
    if (!readsEveryEntry || !slot || !slot->decodesOnReadingThread() ||
        ORStreamThreads::count() < 2)
        return;
    // The read-ahead holds only a reference, so the backend is owned here, where it outlives the
    // object put into slot.
    m_backend = std::move(slot);
    slot = std::make_unique<ORReadAheadBackend>(*m_backend, std::move(passwordSource));
    m_use(slot.get());
}

ORReadAheadBackend::Pass::~Pass()
{
    if (!m_backend)
        return;
    // Users get the backend's pointer before the read-ahead is destroyed, so none is left with a
    // dangling one. The reset then joins the thread before the backend returns to slot.
    m_use(m_backend.get());
    m_slot.reset();
    m_slot = std::move(m_backend);
}

ORReadAheadBackend::ORReadAheadBackend(ORArchiveBackend &backend, PasswordSource passwordSource,
                                       qint64 budget)
    : m_backend(backend), m_passwordSource(std::move(passwordSource)), m_queue(batchSize, budget)
{
    ++passes;
    // Taken before the thread starts; later the backend may already be in another volume than the
    // caller.
    m_volume = m_backend.currentVolume();
    m_backend.setPasswordSource([] { return std::optional<QByteArray>(); });
    m_thread = std::thread([this] { run(); });
}

ORReadAheadBackend::~ORReadAheadBackend()
{
    // Stopping the queue as well ends a wait for an empty batch, which the flag alone would not.
    // The join must precede the change of password source, as the thread may still be using the
    // backend.
    m_stop = true;
    m_queue.stop();
    if (m_thread.joinable())
        m_thread.join();
    m_backend.setPasswordSource(m_passwordSource);
}

// --- the thread --------------------------------------------------------------------------

std::unique_ptr<ORReadAheadBackend::Batch> ORReadAheadBackend::emptyBatch()
{
    std::unique_ptr<Batch> batch = m_queue.take();
    if (!batch)
        return nullptr; // stopped
    batch->used = 0;
    batch->pieces.clear();
    batch->pieces.reserve(piecesPerBatch);
    batch->entries.clear();
    batch->volumes.clear();
    return batch;
}

// A block larger than the room left is split: 1,500,000 bytes into an empty batch of 1,048,576
// make one full piece and a second of 451,424 in the next batch, its offset moved on by 1,048,576.
bool ORReadAheadBackend::add(std::unique_ptr<Batch> &batch, Piece piece, const char *data,
                             const ORBackendEntry *entry)
{
    const bool withData = piece.kind == Piece::Data && piece.code == ORArchiveError::NoError;
    do {
        if (!batch && !(batch = emptyBatch()))
            return false; // stopped
        const size_t room = m_queue.batchSize() - batch->used;
        if ((withData && room == 0) || batch->pieces.size() >= piecesPerBatch) {
            m_queue.publish(batch);
            continue;
        }
        Piece part = piece;
        if (withData && !batch->data) {
            // No memory for the data: the pass cannot go on.
            part.size = 0;
            part.code = ORArchiveError::OutOfMemory;
            part.fatal = true;
            batch->pieces.push_back(part);
            m_queue.publish(batch);
            return false;
        }
        if (withData) {
            part.size = qMin(piece.size, room);
            part.start = batch->used;
            // The bytes are copied because the backend's block need not outlast its next read.
            std::memcpy(batch->data.get() + batch->used, data, part.size);
            batch->used += part.size;
            data += part.size;
            piece.offset += qint64(part.size);
            piece.size -= part.size;
        }
        if (entry) {
            // Pieces hold indices, not pointers, since these vectors may move their contents as
            // they grow. The volume is stored with the header because the thread may be volumes
            // ahead when the caller takes it.
            part.entry = int(batch->entries.size());
            batch->entries.push_back(*entry);
            part.volume = int(batch->volumes.size());
            batch->volumes.push_back(m_backend.currentVolume());
        }
        batch->pieces.push_back(part);
        // A caller that waits gets what there is at once.
        if (m_queue.isAwaited())
            m_queue.publish(batch);
    } while (withData && piece.size > 0);
    return !m_stop;
}

void ORReadAheadBackend::run()
{
    std::unique_ptr<Batch> batch;
    bool going = true;
    while (going) {
        ORBackendEntry entry;
        Piece header;
        header.kind = Piece::Header;
        header.code = m_backend.nextEntry(&entry);
        const bool ended = header.code == End;
        header.fatal = !ended && header.code != ORArchiveError::NoError && m_backend.isFatal();
        header.consumed = m_backend.bytesConsumed();
        // The header goes out even with an error code, so that the caller can tie the error to its
        // entry.
        if (!add(batch, header, nullptr, &entry) || ended || header.fatal)
            break;
        if (header.code != ORArchiveError::NoError)
            continue; // the header was unusable; the next one may be fine
        if (entry.encrypted) {
            // Passwords are asked for on the caller's thread: it reads on by itself.
            Piece handover;
            // Nothing of this entry's data has been read yet, so the caller can start on it
            // directly at its first byte.
            handover.kind = Piece::Handover;
            add(batch, handover);
            break;
        }
        // The whole of the data, whether the caller takes it or not (it is decoded all
        // the same when the backend moves on).
        for (;;) {
            const char *data = nullptr;
            Piece piece;
            piece.code = m_backend.readBlock(&data, &piece.size, &piece.offset);
            piece.consumed = m_backend.bytesConsumed();
            if (piece.code != ORArchiveError::NoError) {
                piece.size = 0;
                piece.fatal = piece.code != End && m_backend.isFatal();
                // An error inside the data ends this entry's pieces, and the loop goes on to ask
                // for the next header.
                going = add(batch, piece);
                break;
            }
            if (piece.size == 0)
                continue;
            if (!add(batch, piece, data)) {
                going = false;
                break;
            }
        }
    }
    // The last batch is usually only partly filled and has to be handed over before the queue is
    // closed.
    m_queue.publish(batch);
    m_queue.finish();
}

// --- the caller's side -------------------------------------------------------------------

const ORReadAheadBackend::Piece *ORReadAheadBackend::nextPiece()
{
    // The piece returned lies in m_current, and so do the bytes that readBlock() points to; both
    // hold only until a later call gives that batch back.
    for (;;) {
        if (m_current && m_piece < m_current->pieces.size())
            return &m_current->pieces[m_piece++];
        if (m_current)
            m_queue.giveBack(std::move(m_current));
        m_piece = 0;
        if (!(m_current = m_queue.next()))
            return nullptr;
    }
}

void ORReadAheadBackend::goDirect()
{
    // The thread handed over after its last piece: it has ended or is about to.
    if (m_thread.joinable())
        m_thread.join();
    // Only after the join may the caller touch the backend's password source or read from it.
    m_backend.setPasswordSource(m_passwordSource);
    m_direct = true;
    m_inEntry = false;
    std::lock_guard lock(m_volumeMutex);
    m_volumeDirect = true;
}

int ORReadAheadBackend::rewind()
{
    // The same stop as in the destructor. Pieces not yet taken are simply left, since m_direct
    // bypasses them, and no new thread starts: the pass after a rewind is read directly.
    m_stop = true;
    m_queue.stop();
    goDirect();
    return m_backend.rewind();
}

int ORReadAheadBackend::nextEntry(ORBackendEntry *entry)
{
    if (m_direct)
        return m_backend.nextEntry(entry);
    for (;;) {
        const Piece *piece = nextPiece();
        // The queue has run dry: the caller gets the end or the fatal code again, however often it
        // asks.
        if (!piece)
            return m_lastCode;
        // Reached when the caller skipped the encrypted entry's data; the backend then moves past
        // it itself.
        if (piece->kind == Piece::Handover) {
            goDirect();
            return m_backend.nextEntry(entry);
        }
        if (piece->kind != Piece::Header)
            continue; // the rest of an entry that was not read to its end
        *entry = m_current->entries[size_t(piece->entry)];
        m_fatal = piece->fatal;
        m_consumed = piece->consumed;
        // An unusable header has no data pieces, so readBlock() must not go looking for them.
        m_inEntry = piece->code == ORArchiveError::NoError;
        if (piece->code == End || piece->fatal)
            m_lastCode = piece->code;
        {
            std::lock_guard lock(m_volumeMutex);
            m_volume = m_current->volumes[size_t(piece->volume)];
        }
        return piece->code;
    }
}

int ORReadAheadBackend::readBlock(const char **data, size_t *size, qint64 *offset)
{
    if (m_direct)
        return m_backend.readBlock(data, size, offset);
    *data = nullptr;
    *size = 0;
    *offset = 0;
    // Without this check a read past the end would consume the next entry's header.
    if (!m_inEntry)
        return m_fatal ? m_lastCode : End;
    const Piece *piece = nextPiece();
    if (!piece) {
        // The thread ends each entry with its last piece: only a stop gets here.
        m_inEntry = false;
        return ORArchiveError::Stopped;
    }
    if (piece->kind == Piece::Handover) {
        goDirect();
        return m_backend.readBlock(data, size, offset);
    }
    m_consumed = piece->consumed;
    *offset = piece->offset;
    if (piece->code != ORArchiveError::NoError) {
        // The end and errors alike close the entry, so a further read takes no more pieces.
        m_inEntry = false;
        m_fatal = piece->fatal;
        if (piece->fatal)
            m_lastCode = piece->code;
        return piece->code;
    }
    *data = m_current->data.get() + piece->start;
    *size = piece->size;
    return ORArchiveError::NoError;
}

bool ORReadAheadBackend::isFatal() const
{
    // The thread may have met an error that the caller has not reached yet, so the answer is that
    // of the last piece taken.
    return m_direct ? m_backend.isFatal() : m_fatal;
}

qint64 ORReadAheadBackend::bytesConsumed() const
{
    return m_direct ? m_backend.bytesConsumed() : m_consumed;
}

QString ORReadAheadBackend::currentVolume() const
{
    std::lock_guard lock(m_volumeMutex);
    // m_volumeDirect repeats m_direct under the mutex, because m_direct itself is read and written
    // without a lock on the caller's thread.
    return m_volumeDirect ? m_backend.currentVolume() : m_volume;
}

void ORReadAheadBackend::setPasswordSource(PasswordSource source)
{
    // Only kept while the thread runs, which goes on without passwords; goDirect() passes it on.
    m_passwordSource = std::move(source);
    if (m_direct)
        m_backend.setPasswordSource(m_passwordSource);
}
