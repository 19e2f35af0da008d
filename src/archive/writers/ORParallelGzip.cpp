#include "archive/writers/ORParallelGzip.h"

#include "archive/core/ORFileIO.h"
#include "archive/writers/ORBlockDeflater.h"

#include <isa-l/crc.h>
#include <zlib.h>

#include <cerrno>

namespace {

constexpr qsizetype BlockSize = qsizetype(1) << 20;

void appendLittleEndian(QByteArray *out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out->append(char(value >> (8 * i)));
}

} // namespace

ORParallelGzip::ORParallelGzip(int fd, ORCompressionLevel level, int threads)
    : m_fd(fd), m_window(4 * qMax(1, threads))
{
    m_block.reserve(BlockSize);
    for (int i = 0; i < qMax(1, threads); ++i)
        m_workers.emplace_back([this, level] { work(level); });
}

ORParallelGzip::~ORParallelGzip()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    for (std::thread &worker : m_workers)
        worker.join();
}

void ORParallelGzip::work(ORCompressionLevel level)
{
    ORBlockDeflater deflater(level);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        Job *job = nullptr;
        m_changed.wait(lock, [&] {
            if (m_stopping)
                return true;
            for (Job &candidate : m_jobs)
                if (!candidate.started) {
                    job = &candidate;
                    return true;
                }
            return false;
        });
        if (m_stopping)
            return;
        job->started = true;
        lock.unlock();
        // The deque only grows at the back and loses its front once ready, so job stays put.
        const auto *input = reinterpret_cast<const uint8_t *>(job->input.constData());
        const qsizetype length = job->input.size() - job->primed;
        QByteArray output;
        const bool ok =
            deflater.deflate(input, job->primed, input + job->primed, length, job->last, &output);
        const quint32 crc = crc32_gzip_refl(0, input + job->primed, uint64_t(length));
        lock.lock();
        job->output = std::move(output);
        job->crc = crc;
        job->failed = !ok;
        job->ready = true;
        m_changed.notify_all();
    }
}

bool ORParallelGzip::writeAll(const char *data, qsizetype length)
{
    if (ORFileIO::writeAll(m_fd, data, length))
        return true;
    m_error = errno;
    return false;
}

void ORParallelGzip::submit(bool last)
{
    Job job;
    job.primed = m_tail.size();
    job.input = m_tail + m_block;
    job.last = last;
    m_size += quint64(m_block.size());
    m_tail = m_block.right(ORBlockDeflater::Dictionary);
    m_block.clear();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_changed.notify_all();
}

// Writes the blocks that are done, in order; with wait, every block submitted.
bool ORParallelGzip::drain(bool wait)
{
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_jobs.empty())
                return true;
            // Past the window the producer waits for the oldest block.
            const bool mustWait = wait || int(m_jobs.size()) >= m_window;
            if (!m_jobs.front().ready) {
                if (!mustWait)
                    return true;
                m_changed.wait(lock, [&] { return m_jobs.front().ready; });
            }
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        if (job.failed) {
            m_error = EIO;
            return false;
        }
        m_crc = quint32(crc32_combine64(m_crc, job.crc, job.input.size() - job.primed));
        if (!writeAll(job.output.constData(), job.output.size()))
            return false;
    }
}

bool ORParallelGzip::write(const char *data, qsizetype length)
{
    if (m_error)
        return false;
    if (!m_headerWritten) {
        // No name, no time (0), made on Unix.
        static const char header[10] = {'\x1f', '\x8b', 8, 0, 0, 0, 0, 0, 0, 3};
        if (!writeAll(header, sizeof header))
            return false;
        m_headerWritten = true;
    }
    while (length > 0) {
        const qsizetype part = qMin(length, BlockSize - m_block.size());
        m_block.append(data, part);
        data += part;
        length -= part;
        if (m_block.size() == BlockSize) {
            submit(false);
            if (!drain(false))
                return false;
        }
    }
    return true;
}

bool ORParallelGzip::finish()
{
    if (!write(nullptr, 0))
        return false;
    submit(true);
    if (!drain(true))
        return false;
    QByteArray trailer;
    appendLittleEndian(&trailer, m_crc);
    appendLittleEndian(&trailer, quint32(m_size));
    return writeAll(trailer.constData(), trailer.size());
}
