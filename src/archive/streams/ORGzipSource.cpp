/*
 * Inflates gzip members from the volumes straight into the caller's buffer. read() drives it:
 * refill() tops up a fixed input buffer, the start of each member is tested before ISA-L's state
 * is reset for it, and isal_inflate() moves bytes from input to output. m_inputStart and
 * m_inputSize mark the unused input between calls, so a call may stop in the middle of a member
 * and the next one goes on there. A failure is kept and ends the source.
 */
#include "archive/streams/ORGzipSource.h"

#include <cerrno>
#include <cstring>
#include <isa-l/igzip_lib.h>
#include <limits>

namespace {

// Large enough that a read costs little against the inflating of it, small enough to
// stay in the core's cache.
constexpr qint64 inputCapacity = 128 << 10;
// A gzip member begins with these bytes: the magic number and the method deflate.
constexpr unsigned char gzipStart[] = {0x1f, 0x8b, 0x08};

} // namespace

ORGzipSource::ORGzipSource(const QList<QByteArray> &paths)
    : m_volumes(paths), m_input(new unsigned char[inputCapacity]), m_state(new inflate_state)
{
    isal_inflate_init(m_state.get());
}

// Defined here because the header only declares inflate_state, and the unique_ptr needs the whole
// type to delete it.
ORGzipSource::~ORGzipSource() = default;

bool ORGzipSource::isGzip(const QByteArray &start)
{
    return start.size() >= qsizetype(sizeof gzipStart) &&
           std::memcmp(start.constData(), gzipStart, sizeof gzipStart) == 0;
}

qint64 ORGzipSource::fail(int number, const QByteArray &message)
{
    m_failed = true;
    m_error = {number, message};
    return -1;
}

bool ORGzipSource::refill()
{
    if (m_failed || m_inputEnded)
        return false;
    // Moves the unused bytes to the front, so that all the free room lies behind them in one
    // piece. The two ranges may overlap, hence memmove.
    if (m_inputStart > 0) {
        std::memmove(m_input.get(), m_input.get() + m_inputStart, size_t(m_inputSize));
        m_inputStart = 0;
    }
    // A full buffer must not reach the read below: a request for 0 bytes returns 0, which would
    // count as the end of the volumes.
    if (m_inputSize == inputCapacity)
        return true;
    const qint64 n = m_volumes.read(m_input.get() + m_inputSize, inputCapacity - m_inputSize);
    if (n < 0) {
        fail(m_volumes.error().number, m_volumes.error().message);
        return false;
    }
    if (n == 0) {
        m_inputEnded = true;
        return false;
    }
    m_inputSize += n;
    return true;
}

qint64 ORGzipSource::read(char *buffer, qint64 capacity)
{
    if (m_failed)
        return -1;
    inflate_state &state = *m_state;
    qint64 produced = 0;
    bool stalled = false; // the last inflate wanted more input than there was
    while (produced < capacity && !m_finished) {
        // With 2 bytes left between members the magic can't be tested yet, so more is read behind
        // them.
        if (m_inputSize == 0 || stalled ||
            (m_betweenMembers && m_inputSize < qint64(sizeof gzipStart))) {
            // False without m_failed is only the end of the volumes; the bytes still in the buffer
            // are worked off first.
            if (!refill() && m_failed)
                return -1;
            stalled = false;
        }
        if (m_betweenMembers) {
            if (m_inputSize < qint64(sizeof gzipStart) && !m_inputEnded)
                continue;
            const QByteArray start = QByteArray::fromRawData(
                reinterpret_cast<const char *>(m_input.get() + m_inputStart),
                qsizetype(qMin<qint64>(m_inputSize, sizeof gzipStart)));
            if (!isGzip(start)) {
                // The end of the data, or padding behind the last member.
                m_finished = true;
                break;
            }
            isal_inflate_reset(&state);
            state.crc_flag = ISAL_GZIP;
            m_betweenMembers = false;
        }

        state.next_in = m_input.get() + m_inputStart;
        state.avail_in = uint32_t(m_inputSize);
        state.next_out = reinterpret_cast<uint8_t *>(buffer + produced);
        // ISA-L counts in 32 bits; the loop serves a larger capacity in several rounds.
        state.avail_out =
            uint32_t(qMin<qint64>(capacity - produced, std::numeric_limits<uint32_t>::max()));
        const uint32_t room = state.avail_out;
        const int result = isal_inflate(&state);
        const qint64 used = m_inputSize - qint64(state.avail_in);
        const qint64 made = qint64(room - state.avail_out);
        m_inputStart += used;
        m_inputSize -= used;
        produced += made;

        if (result == ISAL_INCORRECT_CHECKSUM)
            return fail(EILSEQ, "gzip data fails its CRC or length check");
        if (result == ISAL_UNSUPPORTED_METHOD)
            return fail(EILSEQ, "Unsupported gzip compression method");
        if (result < 0)
            return fail(EILSEQ, "Damaged gzip data");
        if (state.block_state == ISAL_BLOCK_FINISH) {
            m_betweenMembers = true;
            continue;
        }
        // No progress means that the input ran out, that a full buffer still isn't enough, or that
        // more must be read although bytes are left. Data made before a truncation is returned
        // first, and the next call fails.
        if (used == 0 && made == 0) {
            if (m_inputEnded)
                return produced > 0 ? produced : fail(EILSEQ, "Truncated gzip input");
            if (m_inputSize == inputCapacity)
                return fail(EILSEQ, "Damaged gzip data");
            stalled = true;
        }
    }
    return produced;
}
