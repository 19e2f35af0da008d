/*
 * Decodes the blocks of an xz file on several threads and returns their data in the file's order.
 * open() learns from the indexes where the blocks lie, checks that at least two fit into the
 * memory limit together, and starts the threads. In work() each thread claims the next block,
 * queues a slot for it in m_work and decodes it outside the lock. read() and lend() wait for the
 * front slot and drop it once its data is used up, which makes room for further blocks.
 */
#include "archive/streams/ORXzBlocks.h"

#include "archive/core/ORFileIO.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Compressed bytes are read in pieces of this size.
constexpr size_t inputSize = 256 << 10;
// An index of more records than this much memory holds is left to the stream decoder.
constexpr uint64_t indexMemoryLimit = 16 << 20;

const ORStreamSource::Error damaged{EILSEQ,
                                    "Damaged xz data (a check, an index or the data failed)"};
const ORStreamSource::Error outOfMemory{ENOMEM, "Out of memory for the xz decoder"};

void freeFilters(lzma_filter *filters, const lzma_allocator *allocator)
{
    lzma_filters_free(filters, allocator);
}

// Reads and decodes the header of the block at offset into block (its filters into filters,
// which the caller frees) and checks it against the index's unpadded and uncompressed sizes.
// NoError-like 0, else an errno (EILSEQ for a header that is wrong).
int readHeader(int fd, qint64 offset, lzma_vli unpaddedSize, lzma_vli uncompressedSize,
               lzma_block *block, lzma_filter *filters, const lzma_allocator *allocator)
{
    uint8_t header[LZMA_BLOCK_HEADER_SIZE_MAX];
    if (!ORFileIO::readAt(fd, reinterpret_cast<char *>(header), 1, offset))
        return errno ? errno : EILSEQ;
    if (header[0] == 0x00) // an index where a block should start
        return EILSEQ;
    // The first byte states the header's size in units of four bytes, less one: 0x02 gives 12
    // bytes. The largest value gives 1024, the size of the array.
    block->header_size = lzma_block_header_size_decode(header[0]);
    if (!ORFileIO::readAt(fd, reinterpret_cast<char *>(header) + 1, block->header_size - 1,
                          offset + 1))
        return errno ? errno : EILSEQ;
    block->filters = filters;
    filters[0].id = LZMA_VLI_UNKNOWN;
    if (lzma_block_header_decode(block, allocator, header) != LZMA_OK)
        return EILSEQ; // it has freed what it decoded
    // Sizes that the header states must be the index's.
    if (lzma_block_compressed_size(block, unpaddedSize) != LZMA_OK ||
        (block->uncompressed_size != LZMA_VLI_UNKNOWN &&
         block->uncompressed_size != uncompressedSize)) {
        freeFilters(filters, allocator);
        return EILSEQ;
    }
    // A header may leave its sizes out. With the index's values filled in, the block decoder can
    // hold the data to them.
    block->uncompressed_size = uncompressedSize;
    return 0;
}

} // namespace

// Null for a file that gains nothing from this way or can't be indexed. Every exit before the
// object exists has to close fd itself; afterwards the destructor does.
std::unique_ptr<ORXzBlocks> ORXzBlocks::open(const QByteArray &path, int threads,
                                             qint64 memoryLimit)
{
    if (threads < 2)
        return nullptr;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    // The file's size and reads at chosen offsets are needed, so pipes and devices are refused.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }

    // The indexes of all streams, from the file's end (liblzma checks every stream's header
    // against its footer and the padding between them).
    lzma_index *index = nullptr;
    lzma_stream stream = LZMA_STREAM_INIT;
    bool indexed =
        lzma_file_info_decoder(&stream, &index, indexMemoryLimit, uint64_t(st.st_size)) == LZMA_OK;
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[64 << 10]);
    qint64 position = 0;
    bool atEnd = false;
    // The decoder jumps about in the file by asking for seeks. idle counts the calls at the file's
    // end that bring no answer, so that the loop ends after four of them; index is then still null
    // and the file is refused.
    for (int idle = 0; indexed && idle < 4;) {
        if (stream.avail_in == 0 && !atEnd) {
            const ssize_t n = ::pread(fd, buffer.get(), 64 << 10, off_t(position));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                indexed = false;
                break;
            }
            atEnd = n == 0;
            position += n;
            stream.next_in = buffer.get();
            stream.avail_in = size_t(n);
        }
        const lzma_ret result = lzma_code(&stream, atEnd ? LZMA_FINISH : LZMA_RUN);
        if (result == LZMA_STREAM_END)
            break;
        // The rest of the buffer belongs to the old position and is thrown away.
        if (result == LZMA_SEEK_NEEDED) {
            position = qint64(stream.seek_pos);
            stream.avail_in = 0;
            atEnd = false;
            idle = 0;
            continue;
        }
        if (result != LZMA_OK)
            indexed = false;
        else if (atEnd)
            ++idle; // no more input, and no answer yet
    }
    // Frees the decoder only. A finished index belongs to this function and is freed separately.
    lzma_end(&stream);
    if (!indexed || !index) {
        if (index)
            lzma_index_end(index, nullptr);
        ::close(fd);
        return nullptr;
    }

    std::vector<Block> blocks;
    lzma_index_iter iter;
    // The iterator points into the index, so what is needed later is copied into blocks before the
    // index goes. Offsets count from the start of the file, across all its streams.
    lzma_index_iter_init(&iter, index);
    while (!lzma_index_iter_next(&iter, LZMA_INDEX_ITER_BLOCK)) {
        Block block;
        block.offset = qint64(iter.block.compressed_file_offset);
        block.unpaddedSize = iter.block.unpadded_size;
        // The unpadded size rounded up to a multiple of four: 1001 bytes take up 1004 in the file.
        block.totalSize = iter.block.total_size;
        block.uncompressedSize = iter.block.uncompressed_size;
        block.check = iter.stream.flags->check;
        blocks.push_back(block);
    }
    lzma_index_end(index, nullptr);

    // What each block's decoding takes: its data, the decoder (the dictionary) and the input.
    // Two of the largest must fit, or nothing is gained over the stream decoder.
    qint64 largestNeed = 0;
    bool usable = blocks.size() >= 2;
    // Reads the header of each block before any thread starts, so that an unsupported check or
    // filter still leads to null instead of a failure halfway through the data.
    for (const Block &block : blocks) {
        if (!usable)
            break;
        lzma_block header = {};
        header.version = 1;
        header.check = block.check;
        lzma_filter filters[LZMA_FILTERS_MAX + 1];
        if (!lzma_check_is_supported(block.check) || qint64(block.uncompressedSize) > memoryLimit ||
            readHeader(fd, block.offset, block.unpaddedSize, block.uncompressedSize, &header,
                       filters, nullptr) != 0) {
            usable = false;
            break;
        }
        const uint64_t decoder = lzma_raw_decoder_memusage(filters);
        freeFilters(filters, nullptr);
        if (decoder == UINT64_MAX) {
            usable = false;
            break;
        }
        // With a limit of 64 MiB, a block of 24 MiB whose decoder takes 8 MiB needs 32.25 MiB with
        // its input. That is above half the limit, so the file is refused.
        largestNeed = std::max(largestNeed, qint64(block.uncompressedSize + decoder + inputSize));
    }
    if (!usable || largestNeed > memoryLimit / 2) {
        ::close(fd);
        return nullptr;
    }
    std::unique_ptr<ORXzBlocks> blocksSource(
        new ORXzBlocks(fd, std::move(blocks), memoryLimit, largestNeed));
    // Both values must be set before the threads start, as work() reads m_window. Four threads may
    // have eight blocks claimed and not yet dropped.
    blocksSource->m_fileSize = qint64(st.st_size);
    blocksSource->m_window = threads * 2;
    // The threads hold a plain pointer to the object, which the destructor keeps valid by joining
    // them before any member goes.
    for (int i = 0; i < threads; ++i)
        blocksSource->m_threads.emplace_back([source = blocksSource.get()] { source->work(); });
    return blocksSource;
}

ORXzBlocks::ORXzBlocks(int fd, std::vector<Block> blocks, qint64 memoryLimit, qint64 largestNeed)
    : m_fd(fd), m_blocks(std::move(blocks)), m_memoryLimit(memoryLimit), m_largestNeed(largestNeed),
      m_buffers(size_t(largestNeed) * 2)
{
    // liblzma hands opaque back to both functions as their first argument, which is how lambdas
    // without captures reach the cache.
    m_allocator.opaque = &m_buffers;
    m_allocator.alloc = [](void *cache, size_t count, size_t size) {
        return static_cast<ORBufferCache *>(cache)->allocate(count * size);
    };
    m_allocator.free = [](void *cache, void *memory) {
        static_cast<ORBufferCache *>(cache)->release(memory);
    };
}

// The flag is set under the lock, so that no thread can miss it between testing its condition and
// going to sleep. The buffers are released only after the joins, because until then a thread may
// still write to its block.
ORXzBlocks::~ORXzBlocks()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
    for (Decoded &decoded : m_work) {
        if (decoded.data)
            m_buffers.release(decoded.data);
    }
    ::close(m_fd);
}

// The body of each thread. Claiming a block and queueing its slot happen under one lock, so m_work
// keeps the order of the file whichever thread finishes first.
void ORXzBlocks::work()
{
    // An exception would leave the thread and end the program. A null buffer is instead reported
    // through the slot as lack of memory.
    std::unique_ptr<unsigned char[]> input(new (std::nothrow) unsigned char[inputSize]);
    std::unique_lock lock(m_mutex);
    for (;;) {
        // The next block in order, once the memory of the blocks waiting leaves room for it.
        m_changed.wait(lock, [&] {
            // Each claimed block is charged at the largest need, whatever its own. With a limit of
            // 100 MiB and a need of 30 MiB three blocks are under way or waiting, and the fourth
            // waits because 120 is over the limit.
            return m_stopping ||
                   (m_nextBlock < int(m_blocks.size()) && int(m_work.size()) < m_window &&
                    (m_memoryHeld == 0 || m_memoryHeld + m_largestNeed <= m_memoryLimit));
        });
        if (m_stopping)
            return;
        const Block &block = m_blocks[size_t(m_nextBlock)];
        m_work.push_back(Decoded{m_nextBlock, nullptr, m_largestNeed, false, {}});
        ++m_nextBlock;
        m_memoryHeld += m_largestNeed;
        Decoded &slot = m_work.back(); // stays in place until the reader has taken it
        lock.unlock();

        char *data = nullptr;
        ORStreamSource::Error error;
        // An empty block has no buffer, and a null pointer is no error for it. It is still
        // decoded, so that its header and check are verified.
        if (block.uncompressedSize > 0)
            data = static_cast<char *>(m_buffers.allocate(size_t(block.uncompressedSize)));
        if (!input || (block.uncompressedSize > 0 && !data))
            error = outOfMemory;
        else
            error = decode(block, data, input.get());

        lock.lock();
        // Stored after a failure too, so that the buffer is released with the slot.
        slot.data = data;
        slot.error = error;
        slot.done = true;
        // Past a block that failed nothing is read.
        if (error.number != 0)
            m_nextBlock = int(m_blocks.size());
        m_changed.notify_all();
    }
}

// Decodes one whole block into out, which must hold the uncompressed size from the index. Runs
// without the lock; an error number of 0 means success.
ORStreamSource::Error ORXzBlocks::decode(const Block &block, char *out, unsigned char *input)
{
    lzma_block header = {};
    header.version = 1;
    header.check = block.check;
    lzma_filter filters[LZMA_FILTERS_MAX + 1];
    // Read a second time, because open() kept only the index's values and freed the filters.
    if (const int error = readHeader(m_fd, block.offset, block.unpaddedSize, block.uncompressedSize,
                                     &header, filters, &m_allocator))
        return error == EILSEQ ? damaged : ORStreamSource::Error{error, "Can't read the xz data"};
    lzma_stream stream = LZMA_STREAM_INIT;
    stream.allocator = &m_allocator;
    const lzma_ret started = lzma_block_decoder(&stream, &header);
    // The decoder has taken what it needs of the filters' options.
    freeFilters(filters, &m_allocator);
    if (started != LZMA_OK) {
        lzma_end(&stream);
        return started == LZMA_MEM_ERROR ? outOfMemory : damaged;
    }

    // The header is already decoded, so the stream starts behind it. What is left covers the data,
    // its padding and the check: a total of 1004 with a header of 12 leaves 992 bytes.
    qint64 position = block.offset + qint64(header.header_size);
    qint64 left = qint64(block.totalSize) - qint64(header.header_size);
    stream.next_out = reinterpret_cast<uint8_t *>(out);
    stream.avail_out = size_t(block.uncompressedSize);
    // Damaged until proven otherwise: only an end of the block with all input used and the output
    // exactly full clears it.
    ORStreamSource::Error result = damaged;
    for (;;) {
        // Tested in every round, so that the destructor doesn't have to wait for the whole of a
        // large block.
        if (m_stopping) {
            result = {ECANCELED, "Stopped"};
            break;
        }
        if (stream.avail_in == 0 && left > 0) {
            const size_t n = size_t(std::min<qint64>(left, qint64(inputSize)));
            if (!ORFileIO::readAt(m_fd, reinterpret_cast<char *>(input), qint64(n), position)) {
                result = errno ? ORStreamSource::Error{errno, "Can't read the xz data"} : damaged;
                break;
            }
            position += qint64(n);
            left -= qint64(n);
            stream.next_in = input;
            stream.avail_in = n;
        }
        // LZMA_FINISH goes with the last piece and stays from then on, as liblzma requires, since
        // left never grows again.
        const lzma_ret code = lzma_code(&stream, left == 0 ? LZMA_FINISH : LZMA_RUN);
        if (code == LZMA_STREAM_END) {
            // The block ends where the index says, with all of its data.
            if (left == 0 && stream.avail_in == 0 && stream.avail_out == 0)
                result = {};
            break;
        }
        if (code != LZMA_OK) {
            result = code == LZMA_MEM_ERROR ? outOfMemory : damaged;
            break;
        }
    }
    // Every way out of the loop comes through here, which gives the decoder's memory back to the
    // cache.
    lzma_end(&stream);
    return result;
}

// Called with the lock held. False means that all blocks have been taken and dropped. True means
// that the front slot is done, possibly with a failure, so callers have to test m_failed before
// they use its data.
bool ORXzBlocks::waitForFront(std::unique_lock<std::mutex> &lock)
{
    if (m_work.empty() && m_nextBlock >= int(m_blocks.size())) {
        m_consumed = m_fileSize; // the indexes and footers too
        return false;
    }
    m_changed.wait(lock, [&] { return !m_work.empty() && m_work.front().done; });
    const Decoded &front = m_work.front();
    // A failure reaches the reader only when its block stands at the front, after the data of the
    // blocks before it.
    if (front.error.number != 0) {
        m_failed = true;
        m_error = front.error;
    }
    return true;
}

// Needs the lock and a front slot that is done. Any pointer lent into the block ends here, and the
// memory given back may let a waiting thread claim its next block.
void ORXzBlocks::dropFront()
{
    Decoded &front = m_work.front();
    const Block &block = m_blocks[size_t(front.block)];
    if (front.data)
        m_buffers.release(front.data);
    m_memoryHeld -= front.memory;
    // Advances by whole blocks, so a block only partly read isn't counted yet.
    m_consumed = block.offset + qint64(block.totalSize);
    m_work.pop_front();
    m_frontOffset = 0;
    m_changed.notify_all();
}

// Copies across block borders until buffer is full, the data ends or a block fails. If 100 bytes
// were copied before the failure, this call returns 100 and the next one -1.
qint64 ORXzBlocks::read(char *buffer, qint64 capacity, ORStreamSource::Error *error)
{
    qint64 written = 0;
    std::unique_lock lock(m_mutex);
    while (written < capacity && !m_failed) {
        if (!m_work.empty() && m_work.front().done &&
            m_frontOffset == size_t(m_blocks[size_t(m_work.front().block)].uncompressedSize)) {
            dropFront(); // lent whole before
            continue;
        }
        if (!waitForFront(lock) || m_failed)
            break;
        const Decoded &front = m_work.front();
        const Block &block = m_blocks[size_t(front.block)];
        const size_t n = size_t(
            std::min<qint64>(capacity - written, qint64(block.uncompressedSize) - m_frontOffset));
        const char *from = front.data + m_frontOffset;
        // The copy runs unlocked, so that threads can store results and claim blocks meanwhile.
        // The front stays in place because only the reader drops it, which is why read() and
        // lend() must not run at the same time.
        lock.unlock();
        if (n > 0)
            std::memcpy(buffer + written, from, n);
        lock.lock();
        written += qint64(n);
        m_frontOffset += n;
    }
    // The data before a failed block first.
    if (m_failed && written == 0) {
        *error = m_error;
        return -1;
    }
    return written;
}

// Lends the rest of the front block without copying. After a read() of 300 bytes from a block of
// 1000, it lends the other 700.
qint64 ORXzBlocks::lend(const char **data, ORStreamSource::Error *error)
{
    *data = nullptr;
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_failed) {
            *error = m_error;
            return -1;
        }
        if (!m_work.empty() && m_work.front().done &&
            m_frontOffset == size_t(m_blocks[size_t(m_work.front().block)].uncompressedSize)) {
            dropFront(); // lent whole before (or empty)
            continue;
        }
        if (!waitForFront(lock))
            return 0;
        // Back to the top of the loop, which reports the error.
        if (m_failed)
            continue;
        const Decoded &front = m_work.front();
        const Block &block = m_blocks[size_t(front.block)];
        const size_t n = size_t(block.uncompressedSize) - m_frontOffset;
        if (n == 0)
            continue;
        *data = front.data + m_frontOffset;
        // Marks the block as used up but leaves it queued, so that the pointer stays valid until
        // the next call drops it.
        m_frontOffset += n;
        return qint64(n);
    }
}

// Takes no lock, as m_consumed changes only within read() and lend(); call it from the thread that
// calls those.
qint64 ORXzBlocks::consumed() const
{
    return m_consumed;
}
