#include "archive/streams/ORXzSource.h"

#include "archive/streams/ORStreamThreads.h"

#include <cerrno>
#include <cstring>
#include <limits>

namespace {

constexpr qint64 inputCapacity = 256 << 10;
constexpr unsigned char xzStart[] = {0xfd, '7', 'z', 'X', 'Z', 0x00};
// Above this, liblzma decodes with fewer threads (at last one): a file of large blocks
// (xz -9: 64 MiB of dictionary, 192 MiB blocks) then costs no more memory than
// single-threaded decoding does.
constexpr uint64_t threadingMemoryLimit = 64 << 20;
// The blocks decoded apart that wait for the reader, with their decoders, take at most this
// much: two blocks of xz -6 (24 MiB each, with a dictionary of 8 MiB) fit.
constexpr qint64 blocksMemoryLimit = 80 << 20;

} // namespace

ORXzSource::ORXzSource(const QList<QByteArray> &paths)
    : m_volumes(paths), m_input(new uint8_t[inputCapacity]), m_buffers(threadingMemoryLimit)
{
    m_allocator.opaque = &m_buffers;
    m_allocator.alloc = [](void *cache, size_t count, size_t size) {
        return static_cast<ORBufferCache *>(cache)->allocate(count * size);
    };
    m_allocator.free = [](void *cache, void *memory) {
        static_cast<ORBufferCache *>(cache)->release(memory);
    };
    m_stream.allocator = &m_allocator;
    if (paths.size() == 1) {
        m_blocks = ORXzBlocks::open(paths.first(), ORStreamThreads::count(), blocksMemoryLimit);
        if (m_blocks)
            return;
    }
    lzma_mt options = {};
    options.flags = LZMA_CONCATENATED;
    options.threads = uint32_t(ORStreamThreads::count());
    options.timeout = 0;
    options.memlimit_threading = threadingMemoryLimit;
    // As libarchive: whatever a single-threaded decoder of the file needs.
    options.memlimit_stop = std::numeric_limits<uint64_t>::max();
    if (lzma_stream_decoder_mt(&m_stream, &options) != LZMA_OK)
        fail(ENOMEM, "Can't initialize the xz decoder");
}

ORXzSource::~ORXzSource()
{
    lzma_end(&m_stream);
}

bool ORXzSource::isXz(const QByteArray &start)
{
    return start.size() >= qsizetype(sizeof xzStart) &&
           std::memcmp(start.constData(), xzStart, sizeof xzStart) == 0;
}

qint64 ORXzSource::fail(int number, const QByteArray &message)
{
    m_failed = true;
    m_error = {number, message};
    return -1;
}

qint64 ORXzSource::read(char *buffer, qint64 capacity)
{
    if (m_failed)
        return -1;
    if (m_finished)
        return 0;
    if (m_blocks) {
        ORStreamSource::Error error;
        const qint64 n = m_blocks->read(buffer, capacity, &error);
        if (n < 0)
            return fail(error.number, error.message);
        m_finished = n == 0;
        return n;
    }
    m_stream.next_out = reinterpret_cast<uint8_t *>(buffer);
    m_stream.avail_out = size_t(capacity);
    while (m_stream.avail_out > 0) {
        if (m_stream.avail_in == 0 && !m_inputEnded) {
            const qint64 n = m_volumes.read(m_input.get(), inputCapacity);
            if (n < 0)
                return fail(m_volumes.error().number, m_volumes.error().message);
            m_inputEnded = n == 0;
            m_stream.next_in = m_input.get();
            m_stream.avail_in = size_t(n);
        }
        const lzma_ret result = lzma_code(&m_stream, m_inputEnded ? LZMA_FINISH : LZMA_RUN);
        if (result == LZMA_STREAM_END) {
            m_finished = true;
            break;
        }
        switch (result) {
        case LZMA_OK:
            continue;
        case LZMA_MEM_ERROR:
            return fail(ENOMEM, "Out of memory for the xz decoder");
        case LZMA_MEMLIMIT_ERROR:
            return fail(ENOMEM, "The xz data needs more memory than is allowed");
        case LZMA_OPTIONS_ERROR:
            return fail(EILSEQ, "Unsupported xz options");
        case LZMA_FORMAT_ERROR:
            return fail(EILSEQ, "Damaged xz data: not an xz stream where one should be");
        case LZMA_BUF_ERROR:
            return fail(EILSEQ, "Truncated xz data");
        case LZMA_DATA_ERROR:
        default:
            return fail(EILSEQ, "Damaged xz data (a check, an index or the data failed)");
        }
    }
    return capacity - qint64(m_stream.avail_out);
}

qint64 ORXzSource::lend(const char **data)
{
    *data = nullptr;
    if (!m_blocks || m_failed)
        return -1;
    ORStreamSource::Error error;
    const qint64 n = m_blocks->lend(data, &error);
    if (n < 0)
        return fail(error.number, error.message);
    return n;
}
