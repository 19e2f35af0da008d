/*
 * Loops over write and pread until the full length is transferred, since either may move fewer
 * bytes than asked for.
 */
#include "archive/core/ORFileIO.h"

#include <cerrno>
#include <unistd.h>

namespace ORFileIO {

bool writeAll(int fd, const char *data, qint64 length)
{
    while (length > 0) {
        const ssize_t n = ::write(fd, data, size_t(length));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so the caller would see a stale one.
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        length -= n;
    }
    return true;
}

bool readAt(int fd, char *buffer, qint64 length, qint64 offset)
{
    while (length > 0) {
        // pread leaves the descriptor's own file position unchanged.
        const ssize_t n = ::pread(fd, buffer, size_t(length), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = 0;
            return false;
        }
        buffer += n;
        length -= n;
        offset += n;
    }
    return true;
}

} // namespace ORFileIO
