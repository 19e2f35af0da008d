#pragma once

#include "archive/writers/ORCompressedFile.h"
#include "archive/writers/ORCompressionLevel.h"

#include <QByteArray>
#include <QtGlobal>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// Writes one gzip member to a file, its data deflated on several threads: the data is cut
// into blocks of 1 MiB, each deflated on its own (ORBlockDeflater) and the blocks written
// in order, so gzip, zcat and bsdtar read the result as any gzip file. Written to from one
// thread.
class ORParallelGzip : public ORCompressedFile
{
public:
    ORParallelGzip(int fd, ORCompressionLevel level, int threads);
    ~ORParallelGzip() override;
    ORParallelGzip(const ORParallelGzip &) = delete;
    ORParallelGzip &operator=(const ORParallelGzip &) = delete;

    bool write(const char *data, qsizetype length) override;
    // Writes the rest and the member's trailer.
    bool finish() override;
    int error() const override { return m_error; }

private:
    struct Job
    {
        QByteArray input; // the dictionary (up to 32 KiB), then the block
        qsizetype primed = 0;
        bool last = false;
        bool started = false;
        bool ready = false;
        bool failed = false;
        QByteArray output;
        quint32 crc = 0;
    };

    void submit(bool last);
    bool drain(bool wait);
    bool writeAll(const char *data, qsizetype length);
    void work(ORCompressionLevel level);

    int m_fd;
    int m_error = 0;
    QByteArray m_block;
    QByteArray m_tail; // the last 32 KiB before m_block
    quint32 m_crc = 0;
    quint64 m_size = 0;
    int m_window;
    bool m_headerWritten = false;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs; // in stream order; the front is written next
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};
