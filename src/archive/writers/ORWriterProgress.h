#pragma once

#include <QtGlobal>
#include <atomic>

// What a writer shares with whoever watches it, from any thread: the bytes of item data
// read so far out of the total, and the request to stop.
class ORWriterProgress
{
public:
    qint64 total() const { return m_total.load(std::memory_order_relaxed); }
    qint64 done() const { return m_done.load(std::memory_order_relaxed); }
    bool isCancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

    void setTotal(qint64 bytes) { m_total.store(bytes, std::memory_order_relaxed); }
    void setDone(qint64 bytes) { m_done.store(bytes, std::memory_order_relaxed); }
    void addDone(qint64 bytes) { m_done.fetch_add(bytes, std::memory_order_relaxed); }
    void cancel() { m_cancelled.store(true, std::memory_order_relaxed); }

private:
    std::atomic<qint64> m_total{0};
    std::atomic<qint64> m_done{0};
    std::atomic<bool> m_cancelled{false};
};
