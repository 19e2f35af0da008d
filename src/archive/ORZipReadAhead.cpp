/*
 * Inflates the planned zip entries on a background thread and hands them to the reader through a
 * queue of blocks. run() fills buffers and appends them to m_blocks; read() drops blocks of
 * earlier entries, moves the front one into m_current and lends its data out until the next call.
 * One mutex guards the queue, the buffer pool and the counters; m_room wakes the thread,
 * m_produced the reader. Positions passed to read() have to go upwards, because blocks of earlier
 * entries are gone.
 */
#include "archive/ORZipReadAhead.h"

#include "archive/ORArchiveBackend.h"
#include "archive/ORArchiveError.h"
#include "archive/ORZipEntryInflater.h"

ORZipReadAhead::ORZipReadAhead(int fd, qint64 fileSize, QList<ORZipDirectory::Entry> plan,
                               int first, qint64 budget)
    : m_fd(fd), m_fileSize(fileSize), m_plan(std::move(plan)), m_budget(budget), m_wanted(first),
      m_working(first - 1)
{
    m_input.reset(new unsigned char[ORZipEntryInflater::inputSize]);
    // Started last, when the members run() uses are in place.
    m_thread = std::thread([this, first] { run(first); });
}

// The join comes before the members are destroyed, since the thread uses them until run() returns.
ORZipReadAhead::~ORZipReadAhead()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_room.notify_all();
    m_thread.join();
}

void ORZipReadAhead::release(Block &block)
{
    // Counts the whole buffer, as run() did: a block with 10 bytes of data still takes 256 KiB of
    // the budget.
    m_inFlight -= qint64(block.capacity);
    if (block.data)
        m_pool.push_back(std::move(block.data));
    block = Block();
}

void ORZipReadAhead::run(int first)
{
    for (int position = first; position < m_plan.size(); ++position) {
        {
            std::lock_guard lock(m_mutex);
            if (m_stop)
                break;
            // Skips what the reader has passed or taken itself. m_wanted is read and m_working set
            // under one lock, so read() cannot take an entry that is just being begun.
            position = qMax(position, m_wanted);
            if (position >= m_plan.size())
                break;
            m_working = position;
        }
        ORZipEntryInflater inflater(m_fd, m_fileSize, m_plan.at(position), m_input.get());
        for (;;) {
            // Every buffer has the same size, so that any of them can be used again.
            const size_t capacity = inflater.remaining() > 0 ? blockSize : 0;
            Block block;
            block.position = position;
            {
                std::unique_lock lock(m_mutex);
                // With nothing in flight a block is let through even if the budget is smaller than
                // it; otherwise both threads could wait for ever.
                m_room.wait(lock, [&] {
                    return m_stop || m_wanted > position || capacity == 0 || m_inFlight == 0 ||
                           m_inFlight + qint64(capacity) <= m_budget;
                });
                // Leaves this entry only; after a stop, the check at the top of the outer loop
                // ends the thread.
                if (m_stop || m_wanted > position)
                    break;
                m_inFlight += qint64(capacity);
                block.capacity = capacity;
                if (capacity > 0 && !m_pool.empty()) {
                    block.data = std::move(m_pool.back());
                    m_pool.pop_back();
                }
            }
            if (capacity > 0 && !block.data)
                block.data.reset(new (std::nothrow) char[capacity]);
            if (capacity > 0 && !block.data)
                block.code = ORArchiveError::OutOfMemory;
            else
                block.code = inflater.read(block.data.get(), capacity, &block.size);
            block.badData = inflater.foundBadData();
            const bool last = block.code != ORArchiveError::NoError;
            {
                std::lock_guard lock(m_mutex);
                m_blocks.push_back(std::move(block));
            }
            m_produced.notify_one();
            if (last)
                break;
        }
    }
    {
        std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    m_produced.notify_one();
}

void ORZipReadAhead::setSharesWork(bool on)
{
    std::lock_guard lock(m_mutex);
    m_sharesWork = on;
}

int ORZipReadAhead::read(int position, const char **data, size_t *size, bool *badData)
{
    *data = nullptr;
    *size = 0;
    *badData = false;
    std::unique_lock lock(m_mutex);
    release(m_current);
    if (position > m_wanted)
        m_wanted = position;
    for (;;) {
        while (!m_blocks.empty() && m_blocks.front().position < position) {
            release(m_blocks.front());
            m_blocks.pop_front();
        }
        if (!m_blocks.empty()) {
            // The thread has gone past this entry; the block stays queued for a later call.
            if (m_blocks.front().position != position) {
                m_room.notify_one();
                return NotAhead;
            }
            m_current = std::move(m_blocks.front());
            m_blocks.pop_front();
            break;
        }
        if (m_finished) {
            m_room.notify_one();
            return NotAhead;
        }
        if (m_sharesWork && m_working < position) {
            // Not begun: taken by the caller, and skipped here.
            m_wanted = position + 1;
            lock.unlock();
            m_room.notify_one();
            return NotAhead;
        }
        // Blocks released above may have made the room the thread waits for, so it is woken before
        // this side sleeps.
        m_room.notify_one();
        m_produced.wait(lock);
    }
    // The thread never touches m_current, so it can be read without the lock.
    lock.unlock();
    m_room.notify_one();
    *data = m_current.data.get();
    *size = m_current.size;
    *badData = m_current.badData;
    return m_current.code;
}
