#include "archive/backends/ORSwfStream.h"

#include <QtEndian>

#include <lzma.h>
#include <zlib.h>

namespace {

constexpr qint64 inputBlock = 64 * 1024;
// The most memory LZMA's dictionary may take; more is no film of any player.
constexpr quint64 lzmaMemoryLimit = 256u << 20;

} // namespace

struct ORSwfStream::Codec
{
    z_stream zlib{};
    lzma_stream lzma = LZMA_STREAM_INIT;
    bool zlibOpen = false;
    bool lzmaOpen = false;

    ~Codec() { close(); }
    void close()
    {
        if (zlibOpen)
            inflateEnd(&zlib);
        if (lzmaOpen)
            lzma_end(&lzma);
        zlibOpen = lzmaOpen = false;
    }
};

ORSwfStream::ORSwfStream() : m_codec(std::make_unique<Codec>()) {}

ORSwfStream::~ORSwfStream() = default;

bool ORSwfStream::open(const QString &path)
{
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = m_file.read(17);
    if (head.size() < 9 || head.mid(1, 2) != "WS")
        return false;
    const char kind = head.at(0);
    m_version = quint8(head.at(3));
    m_declared = qint64(qFromLittleEndian<quint32>(head.constData() + 4)) - 8;
    if (m_declared < 8)
        return false;
    if (kind == 'F') {
        m_compression = None;
    } else if (kind == 'C') {
        // A zlib header: deflate with a window of at most 32 KiB, its check right.
        const int cmf = quint8(head.at(8));
        if (head.size() < 10 || (cmf & 0x0f) != 8 || (cmf >> 4) > 7 ||
            ((cmf << 8) | quint8(head.at(9))) % 31 != 0)
            return false;
        m_compression = Zlib;
    } else if (kind == 'Z') {
        // The compressed length, then LZMA's five bytes of properties.
        if (head.size() < 17 || quint8(head.at(12)) >= 9 * 5 * 5)
            return false;
        m_compression = Lzma;
        m_dataStart = 17;
    } else {
        return false;
    }
    return restart();
}

bool ORSwfStream::restart()
{
    m_codec->close();
    m_position = 0;
    m_status = Fine;
    m_input.clear();
    m_inputTaken = 0;
    if (!m_file.seek(m_dataStart)) {
        m_status = Unreadable;
        return false;
    }
    if (m_compression == Zlib) {
        m_codec->zlib = z_stream{};
        if (inflateInit(&m_codec->zlib) != Z_OK)
            return false;
        m_codec->zlibOpen = true;
    } else if (m_compression == Lzma) {
        m_codec->lzma = LZMA_STREAM_INIT;
        if (lzma_alone_decoder(&m_codec->lzma, lzmaMemoryLimit) != LZMA_OK)
            return false;
        m_codec->lzmaOpen = true;
        // The .lzma header that the film leaves out: its properties and the length.
        if (!m_file.seek(12)) {
            m_status = Unreadable;
            return false;
        }
        QByteArray header = m_file.read(5);
        QByteArray length(8, '\0');
        qToLittleEndian<quint64>(quint64(m_declared), length.data());
        m_input = header + length;
        if (!m_file.seek(m_dataStart)) {
            m_status = Unreadable;
            return false;
        }
    }
    return true;
}

bool ORSwfStream::refill()
{
    if (m_inputTaken < m_input.size())
        return true;
    m_input = m_file.read(inputBlock);
    m_inputTaken = 0;
    if (m_input.isEmpty()) {
        if (m_file.error() != QFileDevice::NoError)
            m_status = Unreadable;
        return false;
    }
    return true;
}

qint64 ORSwfStream::inflateInto(char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size && m_status == Fine) {
        if (!refill()) {
            // The file ends before the stream does.
            if (m_status == Fine)
                m_status = Damaged;
            break;
        }
        const auto *in = reinterpret_cast<const uint8_t *>(m_input.constData() + m_inputTaken);
        const size_t inLength = size_t(m_input.size() - m_inputTaken);
        auto *out = reinterpret_cast<uint8_t *>(data + done);
        const size_t outLength = size_t(qMin<qint64>(size - done, 1 << 30));
        size_t taken = 0;
        size_t given = 0;
        bool finished = false;
        bool failed = false;
        if (m_compression == Zlib) {
            z_stream &z = m_codec->zlib;
            z.next_in = const_cast<Bytef *>(in);
            z.avail_in = uInt(inLength);
            z.next_out = out;
            z.avail_out = uInt(outLength);
            const int code = inflate(&z, Z_NO_FLUSH);
            taken = inLength - z.avail_in;
            given = outLength - z.avail_out;
            finished = code == Z_STREAM_END;
            failed = code != Z_OK && code != Z_STREAM_END && code != Z_BUF_ERROR;
        } else {
            lzma_stream &l = m_codec->lzma;
            l.next_in = in;
            l.avail_in = inLength;
            l.next_out = out;
            l.avail_out = outLength;
            const lzma_ret code = lzma_code(&l, LZMA_RUN);
            taken = inLength - l.avail_in;
            given = outLength - l.avail_out;
            finished = code == LZMA_STREAM_END;
            failed = code != LZMA_OK && code != LZMA_STREAM_END && code != LZMA_BUF_ERROR;
        }
        m_inputTaken += qint64(taken);
        done += qint64(given);
        if (failed || (taken == 0 && given == 0 && !finished))
            m_status = Damaged;
        else if (finished)
            m_status = Ended;
    }
    return done;
}

qint64 ORSwfStream::read(char *data, qint64 size)
{
    size = qMax<qint64>(0, qMin(size, m_declared - m_position));
    if (size == 0) {
        if (m_status == Fine && m_position >= m_declared)
            m_status = Ended;
        return 0;
    }
    qint64 got = 0;
    if (m_compression == None) {
        got = qMax<qint64>(0, m_file.read(data, size));
        if (got < size)
            m_status = m_file.error() != QFileDevice::NoError ? Unreadable : Damaged;
    } else {
        got = inflateInto(data, size);
        // The stream ends before the length its header gives.
        if (got < size && m_status == Ended)
            m_status = Damaged;
    }
    m_position += got;
    return got;
}

bool ORSwfStream::seek(qint64 place)
{
    if (place < 0 || place > m_declared)
        return false;
    if (m_compression == None) {
        if (place > m_file.size() - m_dataStart) {
            m_status = Damaged;
            return false;
        }
        if (!m_file.seek(m_dataStart + place)) {
            m_status = Unreadable;
            return false;
        }
        m_position = place;
        m_status = Fine;
        return true;
    }
    if (place < m_position && !restart())
        return false;
    char scratch[16 * 1024];
    while (m_position < place) {
        if (read(scratch, qMin<qint64>(sizeof scratch, place - m_position)) == 0)
            return false;
    }
    return true;
}

bool ORSwfStream::readAt(qint64 place, qint64 length, QByteArray *out)
{
    if (length < 0 || !seek(place))
        return false;
    out->resize(length);
    const qint64 got = read(out->data(), length);
    out->resize(got);
    return got == length;
}

qint64 ORSwfStream::filePosition() const
{
    return qMin(m_file.size(), m_file.pos() - (m_input.size() - m_inputTaken));
}
