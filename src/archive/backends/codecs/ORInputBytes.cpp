#include "archive/backends/codecs/ORInputBytes.h"

#include <QIODevice>
#include <cstring>

namespace {

constexpr qint64 blockSize = 64 * 1024;

} // namespace

ORInputBytes::ORInputBytes(QIODevice *device, qint64 offset, qint64 length)
    : m_device(device), m_next(offset), m_left(qMax<qint64>(length, 0))
{
}

ORInputBytes::ORInputBytes(const QByteArray &data) : m_taken(data.size()), m_buffer(data)
{
    m_at = m_buffer.constData();
    m_end = m_at + m_buffer.size();
}

bool ORInputBytes::refill()
{
    if (!m_device || m_left <= 0 || m_failed)
        return false;
    const qint64 want = qMin(m_left, blockSize);
    m_buffer.resize(want);
    if (!m_device->seek(m_next)) {
        m_failed = true;
        return false;
    }
    const qint64 got = m_device->read(m_buffer.data(), want);
    if (got <= 0) {
        m_failed = true;
        return false;
    }
    m_next += got;
    m_left -= got;
    m_taken += got;
    m_at = m_buffer.constData();
    m_end = m_at + got;
    return true;
}

qint64 ORInputBytes::read(char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        if (m_at == m_end && !refill())
            break;
        const qint64 n = qMin<qint64>(size - done, m_end - m_at);
        std::memcpy(data + done, m_at, size_t(n));
        m_at += n;
        done += n;
    }
    return done;
}

bool ORInputBytes::skip(qint64 size)
{
    while (size > 0) {
        if (m_at == m_end && !refill())
            return false;
        const qint64 n = qMin<qint64>(size, m_end - m_at);
        m_at += n;
        size -= n;
    }
    return true;
}

bool ORInputBytes::atEnd()
{
    return m_at == m_end && !refill();
}
