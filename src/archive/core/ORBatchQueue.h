#pragma once

#include <QtGlobal>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

// The batches that a thread fills ahead of another (data decoded ahead of the extraction),
// handed over whole, in order, so that the two threads meet once a batch. At most a budget
// of bytes is in batches taken and not yet given back, so the thread ahead waits when it is
// far enough ahead; given-back batches are used again, since fresh pages cost the kernel a
// clearing each. Batch has the members std::unique_ptr<char[]> data and a container pieces.
template <typename Batch> class ORBatchQueue
{
public:
    ORBatchQueue(size_t batchSize, qint64 budget) : m_batchSize(batchSize), m_budget(budget) {}

    size_t batchSize() const { return m_batchSize; }

    // --- the thread ahead

    // A batch to fill, once the budget leaves room (one batch may always be out): one given
    // back, as it was left, or a new one with data of batchSize bytes (null data when there
    // is no memory). Null once stop() has been called.
    std::unique_ptr<Batch> take()
    {
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [&] {
            return m_stopped || m_held == 0 || m_held + qint64(m_batchSize) <= m_budget;
        });
        if (m_stopped)
            return nullptr;
        m_held += qint64(m_batchSize);
        if (!m_kept.empty()) {
            std::unique_ptr<Batch> batch = std::move(m_kept.back());
            m_kept.pop_back();
            return batch;
        }
        lock.unlock();
        auto batch = std::make_unique<Batch>();
        batch->data.reset(new (std::nothrow) char[m_batchSize]);
        return batch;
    }
    // Hands the batch over when it holds any piece, and clears the pointer.
    void publish(std::unique_ptr<Batch> &batch)
    {
        if (!batch || batch->pieces.empty())
            return;
        {
            std::lock_guard lock(m_mutex);
            m_ready.push_back(std::move(batch));
        }
        m_produced.notify_one();
    }
    // The last batch has been handed over.
    void finish()
    {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_produced.notify_one();
    }
    // True while the other thread waits for a batch: what there is should go at once.
    bool isAwaited() const { return m_awaited.load(std::memory_order_relaxed); }

    // --- the other thread

    // The next batch handed over, waiting for it; null once the thread ahead has finished
    // and every batch is taken, or when giveUp() (asked before each wait, with the queue's
    // lock held) returns true.
    template <typename GiveUp> std::unique_ptr<Batch> next(GiveUp giveUp)
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (!m_ready.empty()) {
                std::unique_ptr<Batch> batch = std::move(m_ready.front());
                m_ready.pop_front();
                return batch;
            }
            if (m_finished || giveUp())
                return nullptr;
            m_awaited.store(true, std::memory_order_relaxed);
            m_produced.wait(lock);
            m_awaited.store(false, std::memory_order_relaxed);
        }
    }
    std::unique_ptr<Batch> next()
    {
        return next([] { return false; });
    }
    // The batch is used up: it no longer counts against the budget.
    void giveBack(std::unique_ptr<Batch> batch)
    {
        {
            std::lock_guard lock(m_mutex);
            m_held -= qint64(m_batchSize);
            if (batch->data)
                m_kept.push_back(std::move(batch));
        }
        m_room.notify_one();
    }
    // take() returns null from now on, a waiting one at once.
    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_room.notify_all();
    }

private:
    const size_t m_batchSize;
    const qint64 m_budget;
    std::mutex m_mutex;
    std::condition_variable m_room;
    std::condition_variable m_produced;
    std::deque<std::unique_ptr<Batch>> m_ready;
    std::vector<std::unique_ptr<Batch>> m_kept;
    qint64 m_held = 0;
    bool m_finished = false;
    bool m_stopped = false;
    std::atomic<bool> m_awaited{false};
};
