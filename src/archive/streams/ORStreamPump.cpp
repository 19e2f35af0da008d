/*
 * Passes blocks of plain data from a producing thread to one reader. A block's index goes from
 * m_free through produce() to m_filled, is held by take(), and returns to m_free at the next
 * take(). m_mutex guards the queues, the counts and the final state, but the bytes are filled and
 * read outside it, as an index has one holder at a time.
 */
#include "archive/streams/ORStreamPump.h"

ORStreamPump::ORStreamPump(std::unique_ptr<ORStreamSource> source, qint64 blockSize, int blockCount)
    : m_source(std::move(source)), m_blockSize(blockSize)
{
    if (m_source->lends()) {
        m_lending = true;
        return;
    }
    m_blocks.resize(size_t(blockCount));
    for (int i = 0; i < blockCount; ++i) {
        m_blocks[size_t(i)].bytes.reset(new char[size_t(blockSize)]);
        m_free.push_back(i);
    }
    // Started last, because produce() uses the blocks and the free list at once.
    m_thread = std::thread([this] { produce(); });
}

ORStreamPump::~ORStreamPump()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void ORStreamPump::produce()
{
    for (;;) {
        int index;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The lead grows with use: nothing taken allows one block ahead, three taken allow
            // three, until the free blocks run out. A reader that stops early costs little
            // decoding.
            m_changed.wait(lock, [this] {
                // As far ahead as the reader has come, at least one block.
                const qint64 lead = qMax<qint64>(1, m_taken);
                return m_stopping || (!m_free.empty() && m_produced - m_taken < lead);
            });
            if (m_stopping)
                return;
            index = m_free.front();
            m_free.pop_front();
        }
        Block &block = m_blocks[size_t(index)];
        block.size = 0;
        qint64 result = 1;
        // Sources may return less than was asked for, so the block is filled in several reads.
        // result starts at 1, so that a stop before the first read doesn't pass for the end.
        while (block.size < m_blockSize && !m_stopping) {
            result = m_source->read(block.bytes.get() + block.size, m_blockSize - block.size);
            if (result <= 0)
                break;
            block.size += result;
        }
        block.consumed = m_source->consumed();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_produced;
            // Data read before the end or a failure still goes to the reader.
            if (block.size > 0)
                m_filled.push_back(index);
            else
                m_free.push_back(index);
            if (result <= 0) {
                m_ended = true;
                m_failed = result < 0;
                if (m_failed)
                    m_error = m_source->error();
            }
        }
        m_changed.notify_all();
        if (result <= 0)
            return;
    }
}

qint64 ORStreamPump::take(const char **data)
{
    *data = nullptr;
    if (m_lending) {
        const qint64 size = m_source->lend(data);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_consumed = m_source->consumed();
        if (size <= 0) {
            m_ended = true;
            m_failed = size < 0;
            if (m_failed)
                m_error = m_source->error();
        }
        return size;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    // Asking for the next block gives the last one back, which ends the validity of its pointer.
    if (m_held >= 0) {
        m_free.push_back(m_held);
        m_held = -1;
        m_changed.notify_all();
    }
    // Filled blocks are served before m_ended is looked at.
    m_changed.wait(lock, [this] { return !m_filled.empty() || m_ended; });
    if (m_filled.empty())
        return m_failed ? -1 : 0;
    m_held = m_filled.front();
    m_filled.pop_front();
    ++m_taken;
    m_changed.notify_all();
    const Block &block = m_blocks[size_t(m_held)];
    m_consumed = block.consumed;
    *data = block.bytes.get();
    return block.size;
}

qint64 ORStreamPump::consumed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_consumed;
}

bool ORStreamPump::failed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Stays false while blocks decoded before the failure are still waiting.
    return m_failed && m_filled.empty();
}

ORStreamSource::Error ORStreamPump::error() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_error;
}
