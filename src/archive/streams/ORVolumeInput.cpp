/*
 * Joins the volumes into one stream of bytes, opening each when the one before is used up, so that
 * one descriptor at most is open; the first error is kept for all later calls.
 */
#include "archive/streams/ORVolumeInput.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

ORVolumeInput::~ORVolumeInput()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

qint64 ORVolumeInput::read(void *buffer, qint64 capacity)
{
    if (m_error.number)
        return -1;
    for (;;) {
        if (m_fd < 0) {
            if (m_nextPath >= m_paths.size())
                return 0;
            const QByteArray &path = m_paths.at(m_nextPath++);
            m_fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
            if (m_fd < 0) {
                m_error = {errno, "Failed to open '" + path + "': " + std::strerror(errno)};
                return -1;
            }
        }
        const ssize_t n = ::read(m_fd, buffer, size_t(capacity));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_error = {errno, QByteArray("Read error: ") + std::strerror(errno)};
            return -1;
        }
        // The end of one volume, or an empty one, leads on to the next. capacity must be above 0,
        // or the volume would seem to end here.
        if (n == 0) {
            ::close(m_fd);
            m_fd = -1;
            continue;
        }
        m_bytesRead += n;
        return n;
    }
}
