#include "archive/streams/ORBzip2Source.h"

#include "archive/streams/ORStreamThreads.h"

#include <algorithm>
#include <bzlib.h>
#include <cerrno>
#include <cstring>

namespace {

constexpr quint64 blockMagic = 0x314159265359ull;
constexpr quint64 endMagic = 0x177245385090ull;
constexpr quint64 magicMask = 0xFFFFFFFFFFFFull;
constexpr int magicBits = 48;
constexpr qint64 readSize = 1 << 20;
// Output is handed on in pieces of this size; a job that has this many waiting pauses.
constexpr size_t chunkSize = 256 << 10;
constexpr size_t waitingChunks = 8;

// What libbz2 allocates for one block at the most (its tables for 900 kB blocks), kept
// for each thread.
constexpr size_t keptTables = 4 << 20;

// Blocks being decoded or waiting to be handed on, for each thread: enough that a slow
// block leaves no thread idle.
constexpr int jobsPerThread = 3;

// No block of a stream with this block size can be longer: every one of its at most
// 100,000 × level symbols takes 20 bits at most, and its tables less than 40,000 more.
qint64 longestBlockBits(int level)
{
    return qint64(level) * 100000 * 20 + 40000;
}

// For each value of the byte that lies wholly inside a magic number starting in the byte
// two before it, at bit s of that byte: bit s for the block magic, bit 8 + s for the end.
struct Sieve
{
    quint16 shifts[256] = {};
    Sieve()
    {
        for (int s = 0; s < 8; ++s) {
            // Byte i + 2 holds bits 16 - s … 23 - s of the magic number.
            shifts[(blockMagic >> (magicBits - 24 + s)) & 0xFF] |= quint16(1u << s);
            shifts[(endMagic >> (magicBits - 24 + s)) & 0xFF] |= quint16(1u << (8 + s));
        }
    }
};
const Sieve sieve;

// Writes bits, the first one in the highest bit of each byte, as bzip2 does.
class BitWriter
{
public:
    explicit BitWriter(std::vector<char> *out) : m_out(out) {}
    void put(quint64 value, int count) // count ≤ 32
    {
        m_bits = (m_bits << count) | (value & ((quint64(1) << count) - 1));
        m_count += count;
        while (m_count >= 8) {
            m_count -= 8;
            m_out->push_back(char(m_bits >> m_count));
        }
    }
    void flush()
    {
        if (m_count > 0)
            m_out->push_back(char(m_bits << (8 - m_count)));
        m_count = 0;
    }
    bool aligned() const { return m_count == 0; }

private:
    std::vector<char> *m_out;
    quint64 m_bits = 0;
    int m_count = 0;
};

} // namespace

struct ORBzip2Source::Job
{
    enum State { Waiting, Running, Done, Failed };
    std::vector<char> input; // a bzip2 stream of this one block
    // The bytes of it up to the block's last bit: libbz2 has read that many when it has
    // read the block and begins to give out its data.
    unsigned blockBytes = 0;
    std::deque<std::vector<char>> output;
    size_t taken = 0;    // of the first output chunk
    qint64 handedOn = 0; // bytes
    State state = Waiting;
    bool cancelled = false;
    QByteArray error;
};

ORBzip2Source::ORBzip2Source(const QList<QByteArray> &paths)
    : m_volumes(paths), m_buffers(keptTables * size_t(ORStreamThreads::count()))
{
    const int threads = ORStreamThreads::count();
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { work(); });
}

ORBzip2Source::~ORBzip2Source()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        for (Item &item : m_items) {
            if (item.job)
                item.job->cancelled = true;
        }
    }
    m_work.notify_all();
    m_changed.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
}

bool ORBzip2Source::isBzip2(const QByteArray &start)
{
    if (start.size() < 10 || !start.startsWith("BZh") || start.at(3) < '1' || start.at(3) > '9')
        return false;
    quint64 magic = 0;
    for (int i = 4; i < 10; ++i)
        magic = (magic << 8) | quint8(start.at(i));
    return magic == blockMagic || magic == endMagic;
}

void ORBzip2Source::addFalseBoundaries(const QList<qint64> &blockBits, const QList<qint64> &endBits)
{
    m_falseBlocks.assign(blockBits.begin(), blockBits.end());
    m_falseEnds.assign(endBits.begin(), endBits.end());
    std::sort(m_falseBlocks.begin(), m_falseBlocks.end());
    std::sort(m_falseEnds.begin(), m_falseEnds.end());
}

qint64 ORBzip2Source::fail(int number, const QByteArray &message)
{
    m_failed = true;
    if (!m_error.number)
        m_error = {number, message};
    return -1;
}

// --- the window of compressed data ---------------------------------------------------------

bool ORBzip2Source::readMore()
{
    if (m_inputEnded || m_failed)
        return false;
    // What lies before the first item (or the scan, when there is none) is done with.
    qint64 keepFrom = m_items.empty() ? (m_atStreamStart ? m_streamByte * 8 : m_current.bit)
                                      : m_items.front().start;
    keepFrom = std::max<qint64>(0, keepFrom / 8 - 8);
    if (keepFrom > m_windowStart + qint64(m_window.size()) / 2) {
        const qint64 drop = std::min<qint64>(keepFrom - m_windowStart, qint64(m_window.size()));
        m_window.erase(m_window.begin(), m_window.begin() + drop);
        m_windowStart += drop;
    }
    const size_t had = m_window.size();
    m_window.resize(had + size_t(readSize));
    const qint64 n = m_volumes.read(m_window.data() + had, readSize);
    m_window.resize(had + size_t(std::max<qint64>(n, 0)));
    if (n < 0) {
        fail(m_volumes.error().number, m_volumes.error().message);
        return false;
    }
    if (n == 0) {
        m_inputEnded = true;
        return false;
    }
    return true;
}

bool ORBzip2Source::haveBits(qint64 bit, int count)
{
    while ((bit + count + 7) / 8 > m_windowStart + qint64(m_window.size())) {
        if (!readMore())
            return false;
    }
    return true;
}

quint64 ORBzip2Source::bits(qint64 bit, int count) const
{
    quint64 value = 0;
    qint64 at = bit;
    for (int i = 0; i < count; ++i, ++at) {
        const unsigned char byte = m_window[size_t(at / 8 - m_windowStart)];
        value = (value << 1) | ((byte >> (7 - at % 8)) & 1);
    }
    return value;
}

ORBzip2Source::Candidate ORBzip2Source::nextCandidate(qint64 bit) const
{
    const qint64 end = m_windowStart + qint64(m_window.size()); // in bytes
    const unsigned char *data = m_window.data();
    Candidate found;
    // Byte i may start a magic number at its bit s when byte i + 2 passes the sieve; the
    // magic's 48 bits then end within byte i + 6.
    for (qint64 i = std::max<qint64>(bit / 8, m_windowStart); i + 8 <= end; ++i) {
        const quint16 shifts = sieve.shifts[data[i + 2 - m_windowStart]];
        if (!shifts)
            continue;
        quint64 word = 0;
        for (int k = 0; k < 8; ++k)
            word = (word << 8) | data[i + k - m_windowStart];
        for (int s = 0; s < 8; ++s) {
            if (!(shifts & (0x101u << s)))
                continue;
            const qint64 at = i * 8 + s;
            if (at < bit)
                continue;
            const quint64 magic = (word >> (64 - magicBits - s)) & magicMask;
            if (magic == blockMagic || magic == endMagic) {
                found = {at, magic == blockMagic ? Kind::Block : Kind::End};
                break;
            }
        }
        if (found.bit >= 0)
            break;
    }
    const bool more = found.bit < 0 && !m_inputEnded; // the magic may lie further on
    if (found.bit < 0)
        found = {end * 8, Kind::None};
    // Boundaries that tests ask for stand where no magic number is.
    bool asked = false;
    for (const auto &[list, kind] :
         {std::pair{&m_falseBlocks, Kind::Block}, std::pair{&m_falseEnds, Kind::End}}) {
        const auto next = std::lower_bound(list->begin(), list->end(), bit);
        if (next != list->end() && *next < found.bit) {
            found = {*next, kind};
            asked = true;
        }
    }
    return more && !asked ? Candidate{} : found;
}

ORBzip2Source::Candidate ORBzip2Source::findNext(qint64 bit, qint64 blockStart, int level)
{
    for (;;) {
        const Candidate next = nextCandidate(bit);
        if (next.bit >= 0)
            return next;
        // Up to here there is none: the search goes on where it stopped.
        bit = std::max(bit, (m_windowStart + qint64(m_window.size()) - 8) * 8);
        // Read no further than a block of this stream can reach.
        if ((m_windowStart + qint64(m_window.size())) * 8 - blockStart > longestBlockBits(level))
            return {};
        if (!readMore() && m_failed)
            return {};
    }
}

// --- the scan --------------------------------------------------------------------------------

std::shared_ptr<ORBzip2Source::Job> ORBzip2Source::startJob(qint64 start, qint64 end, int level,
                                                            bool first)
{
    auto job = std::make_shared<Job>();
    std::vector<char> &in = job->input;
    in.reserve(size_t((end - start) / 8 + 32));
    in.insert(in.end(), {'B', 'Z', 'h', char('0' + level)});
    // The block's bits, shifted to begin at a byte.
    const qint64 count = end - start;
    const int shift = int(start % 8);
    const unsigned char *from = m_window.data() + (start / 8 - m_windowStart);
    const qint64 whole = count / 8;
    if (shift == 0) {
        in.insert(in.end(), from, from + whole);
    } else {
        for (qint64 k = 0; k < whole; ++k)
            in.push_back(char((from[k] << shift) | (from[k + 1] >> (8 - shift))));
    }
    job->blockBytes = unsigned(in.size()) + (count % 8 ? 1 : 0);
    BitWriter writer(&in);
    if (const int rest = int(count % 8))
        writer.put(bits(start + whole * 8, rest), rest);
    // The stream's end: its combined CRC is the block's own CRC.
    const quint64 crc = bits(start + magicBits, 32);
    writer.put(endMagic >> 24, 24);
    writer.put(endMagic & 0xFFFFFF, 24);
    writer.put(crc, 32);
    writer.flush();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (first)
            m_queue.push_front(job); // before any other job that waits
        else
            m_queue.push_back(job);
    }
    m_work.notify_one();
    return job;
}

bool ORBzip2Source::fill()
{
    const size_t wanted = m_threads.size() * jobsPerThread;
    while (!m_scanEnded && !m_failed) {
        size_t jobs = 0;
        for (const Item &item : m_items)
            jobs += item.job ? 1 : 0;
        if (jobs >= wanted)
            return true;
        if (m_atStreamStart) {
            // "BZh", the block size, and the magic that must follow at once.
            const qint64 at = m_streamByte * 8;
            if (!haveBits(at, 32 + magicBits)) {
                if (m_failed)
                    return false;
                if (m_firstStream)
                    return fail(EILSEQ, "Truncated bzip2 data") >= 0;
                m_scanEnded = true; // nothing, or too little to be a stream, follows
                return true;
            }
            const quint64 head = bits(at, 32);
            const quint64 magic = bits(at + 32, magicBits);
            const int level = int(head & 0xFF) - '0';
            if ((head >> 8) != 0x425A68 || level < 1 || level > 9 ||
                (magic != blockMagic && magic != endMagic)) {
                if (m_firstStream)
                    return fail(EILSEQ, "Damaged bzip2 data") >= 0;
                m_scanEnded = true; // padding or other data behind the last stream
                return true;
            }
            m_level = level;
            m_current = {at + 32, magic == blockMagic ? Kind::Block : Kind::End};
            m_atStreamStart = false;
            m_firstStream = false;
        }
        if (m_current.kind == Kind::End) {
            if (!haveBits(m_current.bit, magicBits + 32)) {
                if (m_failed)
                    return false;
                return fail(EILSEQ, "Truncated bzip2 data") >= 0;
            }
            Item end;
            end.kind = Kind::End;
            end.start = m_current.bit;
            end.end = m_current.bit + magicBits + 32;
            end.crc = quint32(bits(m_current.bit + magicBits, 32));
            m_items.push_back(end);
            m_streamByte = (end.end + 7) / 8;
            m_atStreamStart = true;
            continue;
        }
        // A block: it lasts up to the next magic number, or to the end of the data.
        const Candidate next = findNext(m_current.bit + magicBits + 32, m_current.bit, m_level);
        if (m_failed)
            return false;
        if (next.bit < 0)
            return fail(EILSEQ, "Damaged bzip2 data: a block longer than its stream allows") >= 0;
        if (next.kind == Kind::None) {
            // The data ends inside a block: decoded all the same, it fails as truncated.
            m_scanEnded = true;
            if (next.bit - m_current.bit < magicBits + 32)
                return fail(EILSEQ, "Truncated bzip2 data") >= 0;
        }
        Item block;
        block.start = m_current.bit;
        block.end = next.bit;
        block.crc = quint32(bits(block.start + magicBits, 32));
        block.level = m_level;
        block.job = startJob(block.start, block.end, m_level);
        m_items.push_back(block);
        m_current = next;
    }
    return !m_failed;
}

void ORBzip2Source::dropItemsAfterFirst()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    while (m_items.size() > 1) {
        if (const std::shared_ptr<Job> &job = m_items.back().job) {
            job->cancelled = true;
            m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), job), m_queue.end());
        }
        m_items.pop_back();
    }
    m_changed.notify_all();
}

bool ORBzip2Source::rejoin()
{
    Item &first = m_items.front();
    // The block went on beyond the magic number it was cut at, which lay in its data.
    if (first.end >= (m_windowStart + qint64(m_window.size())) * 8 && m_inputEnded)
        return false;
    dropItemsAfterFirst();
    const Candidate next = findNext(first.end + 1, first.start, first.level);
    if (m_failed || next.bit < 0 || next.bit - first.start > longestBlockBits(first.level))
        return false;
    // The scan goes on from there, in the stream of this block.
    m_level = first.level;
    m_atStreamStart = false;
    m_scanEnded = next.kind == Kind::None;
    m_current = next;
    first.end = next.bit;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        first.job->cancelled = true;
    }
    first.job = startJob(first.start, first.end, first.level, true);
    return true;
}

// --- handing on the data -------------------------------------------------------------------

qint64 ORBzip2Source::read(char *buffer, qint64 capacity)
{
    if (m_failed)
        return -1;
    qint64 produced = 0;
    while (produced < capacity) {
        if (!fill())
            return -1;
        if (m_items.empty()) {
            // The end of the data: what follows it is passed over, read all the same.
            while (readMore()) {
                m_windowStart += qint64(m_window.size());
                m_window.clear();
            }
            m_consumed = m_volumes.bytesRead();
            break;
        }
        Item &item = m_items.front();
        m_consumed = std::max(m_consumed, item.start / 8);
        if (item.kind == Kind::End) {
            if (item.crc != m_combined && produced > 0)
                break; // the failure is told at the next read
            if (item.crc != m_combined)
                return fail(EILSEQ, "bzip2 data fails its stream CRC");
            m_combined = 0;
            m_items.pop_front();
            continue;
        }
        std::shared_ptr<Job> job = item.job;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] {
            return !job->output.empty() || job->state == Job::Done || job->state == Job::Failed;
        });
        if (!job->output.empty()) {
            std::vector<char> &chunk = job->output.front();
            const size_t n = std::min(size_t(capacity - produced), chunk.size() - job->taken);
            std::memcpy(buffer + produced, chunk.data() + job->taken, n);
            produced += qint64(n);
            job->taken += n;
            job->handedOn += qint64(n);
            if (job->taken == chunk.size()) {
                m_spareChunks.push_back(std::move(chunk));
                job->output.pop_front();
                job->taken = 0;
                lock.unlock();
                m_changed.notify_all();
            }
            continue;
        }
        if (job->state == Job::Failed) {
            const qint64 handedOn = job->handedOn;
            lock.unlock();
            // A piece cut at a magic number inside the block's data fails before it gives
            // out anything: libbz2 gives out nothing before it has read a block's end. One
            // that gave out data was a block, and a damaged one.
            if (handedOn == 0 && rejoin())
                continue;
            if (produced > 0)
                break; // the failure is told at the next read
            return fail(EILSEQ, "Damaged bzip2 data: " + job->error);
        }
        lock.unlock();
        m_combined = ((m_combined << 1) | (m_combined >> 31)) ^ item.crc;
        m_items.pop_front();
    }
    return produced;
}

void ORBzip2Source::work()
{
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_work.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping)
                return;
            job = m_queue.front();
            m_queue.pop_front();
            job->state = Job::Running;
        }
        bz_stream stream = {};
        stream.opaque = &m_buffers;
        stream.bzalloc = [](void *cache, int count, int size) {
            return static_cast<ORBufferCache *>(cache)->allocate(size_t(count) * size_t(size));
        };
        stream.bzfree = [](void *cache, void *memory) {
            static_cast<ORBufferCache *>(cache)->release(memory);
        };
        int result = BZ2_bzDecompressInit(&stream, 0, 0);
        if (result == BZ_OK) {
            stream.next_in = job->input.data();
            stream.avail_in = unsigned(job->input.size());
        }
        bool first = true;
        while (result == BZ_OK) {
            std::vector<char> chunk;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (!m_spareChunks.empty()) {
                    chunk = std::move(m_spareChunks.back());
                    m_spareChunks.pop_back();
                }
            }
            chunk.resize(chunkSize);
            stream.next_out = chunk.data();
            stream.avail_out = unsigned(chunk.size());
            while (result == BZ_OK && stream.avail_out > 0) {
                // The first call gives out one byte: it returns as soon as it has read the
                // block, and what it has read can be told.
                const unsigned room = stream.avail_out;
                if (first)
                    stream.avail_out = 1;
                const unsigned before = stream.avail_in + stream.avail_out;
                result = BZ2_bzDecompress(&stream);
                // Input used up without the stream's end: the block was cut short.
                if (result == BZ_OK && stream.avail_in + stream.avail_out == before)
                    result = BZ_UNEXPECTED_EOF;
                // libbz2 reads a whole block before it gives out any of it, and no bit
                // more. A block that ended elsewhere than where the piece ends was a piece
                // cut at a magic number inside the data, whose end (the bits put behind
                // it) happened to read as one: nothing of it may go on.
                if (first && (result == BZ_OK || result == BZ_STREAM_END) &&
                    stream.total_in_lo32 != job->blockBytes)
                    result = BZ_DATA_ERROR_MAGIC;
                if (first)
                    stream.avail_out += room - 1;
                first = false;
            }
            // Of a piece that was no block, not a byte goes on.
            chunk.resize(result == BZ_DATA_ERROR_MAGIC ? 0 : chunk.size() - stream.avail_out);
            std::unique_lock<std::mutex> lock(m_mutex);
            if (job->cancelled || m_stopping)
                break;
            if (!chunk.empty())
                job->output.push_back(std::move(chunk));
            m_changed.notify_all();
            m_changed.wait(lock, [&] {
                return job->output.size() < waitingChunks || job->cancelled || m_stopping;
            });
        }
        BZ2_bzDecompressEnd(&stream);
        std::lock_guard<std::mutex> lock(m_mutex);
        if (result == BZ_STREAM_END) {
            job->state = Job::Done;
        } else {
            job->state = Job::Failed;
            job->error = result == BZ_DATA_ERROR         ? "a block fails its CRC"
                         : result == BZ_MEM_ERROR        ? "out of memory"
                         : result == BZ_UNEXPECTED_EOF   ? "a block ends early"
                         : result == BZ_DATA_ERROR_MAGIC ? "a block does not end where it should"
                                                         : "a block cannot be decoded";
        }
        m_changed.notify_all();
    }
}
