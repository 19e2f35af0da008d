#include "archive/writers/ORParallelXz.h"

#include "archive/core/ORFileIO.h"

#include <cerrno>

namespace {

constexpr qsizetype OutputSize = qsizetype(1) << 20;

quint32 preset(ORCompressionLevel level)
{
    return level == ORCompressionLevel::Fast ? 1 : level == ORCompressionLevel::Best ? 9 : 6;
}

} // namespace

quint64 ORParallelXz::blockSize(quint32 dictionary, int threads, qint64 expectedSize)
{
    const quint64 largest = 3 * quint64(dictionary);
    const quint64 expected = quint64(qMax<qint64>(expectedSize, 1));
    threads = qMax(1, threads);
    // The fewest blocks of at most three dictionaries, made a multiple of the threads.
    quint64 blocks = (expected + largest - 1) / largest;
    blocks = (blocks + quint64(threads) - 1) / quint64(threads) * quint64(threads);
    const quint64 size = (expected + blocks - 1) / blocks;
    return qBound(quint64(qMax<quint32>(dictionary, 1 << 20)), size, largest);
}

ORParallelXz::ORParallelXz(int fd, ORCompressionLevel level, int threads, qint64 expectedSize)
    : m_fd(fd), m_output(OutputSize, Qt::Uninitialized)
{
    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, preset(level))) {
        m_error = EINVAL;
        return;
    }
    // A dictionary larger than the data only costs memory and time (xz -9 takes some
    // 700 MB a thread for its 64 MiB): cut down to the expected size, as a power of two.
    quint32 dictionary = 1 << 16;
    while (dictionary < options.dict_size && qint64(dictionary) < expectedSize)
        dictionary <<= 1;
    options.dict_size = qMin(options.dict_size, dictionary);
    m_filters[0] = {LZMA_FILTER_LZMA2, &m_options};
    m_filters[1] = {LZMA_VLI_UNKNOWN, nullptr};
    m_options = options;
    lzma_mt mt = {};
    mt.threads = quint32(qMax(1, threads));
    mt.block_size = blockSize(options.dict_size, threads, expectedSize);
    mt.filters = m_filters;
    mt.check = LZMA_CHECK_CRC64;
    const lzma_ret status = lzma_stream_encoder_mt(&m_stream, &mt);
    if (status != LZMA_OK)
        m_error = status == LZMA_MEM_ERROR ? ENOMEM : EINVAL;
    m_stream.next_out = reinterpret_cast<uint8_t *>(m_output.data());
    m_stream.avail_out = size_t(m_output.size());
}

ORParallelXz::~ORParallelXz()
{
    lzma_end(&m_stream);
}

bool ORParallelXz::code(lzma_action action)
{
    for (;;) {
        const lzma_ret status = lzma_code(&m_stream, action);
        if (status != LZMA_OK && status != LZMA_STREAM_END) {
            m_error = status == LZMA_MEM_ERROR ? ENOMEM : EIO;
            return false;
        }
        // Write out what is there when the buffer is full, or at the end.
        if (m_stream.avail_out == 0 || status == LZMA_STREAM_END) {
            if (!ORFileIO::writeAll(m_fd, m_output.constData(),
                                    m_output.size() - qsizetype(m_stream.avail_out))) {
                m_error = errno;
                return false;
            }
            m_stream.next_out = reinterpret_cast<uint8_t *>(m_output.data());
            m_stream.avail_out = size_t(m_output.size());
        }
        if (status == LZMA_STREAM_END)
            return true;
        if (action == LZMA_RUN && m_stream.avail_in == 0)
            return true;
    }
}

bool ORParallelXz::write(const char *data, qsizetype length)
{
    if (m_error)
        return false;
    m_stream.next_in = reinterpret_cast<const uint8_t *>(data);
    m_stream.avail_in = size_t(length);
    return code(LZMA_RUN);
}

bool ORParallelXz::finish()
{
    if (m_error)
        return false;
    m_stream.next_in = nullptr;
    m_stream.avail_in = 0;
    return code(LZMA_FINISH);
}
