#include "archive/backends/ORUnpackedFile.h"

#include "archive/backends/ORToolProcess.h"
#include "archive/core/ORArchiveBackend.h"
#include "archive/core/ORArchiveError.h"

#include <cerrno>
#include <unistd.h>

namespace {

constexpr size_t blockSize = 256 * 1024;

} // namespace

bool ORUnpackedFile::open(const QString &folder, const QByteArray &name)
{
    close();
    m_fd = ORToolProcess::openInside(folder, name);
    m_offset = 0;
    return m_fd >= 0;
}

int ORUnpackedFile::readBlock(const char **data, size_t *size, qint64 *offset)
{
    if (m_fd < 0)
        return ORArchiveBackend::End;
    if (!m_buffer)
        m_buffer.reset(new char[blockSize]);
    ssize_t n;
    do {
        n = ::read(m_fd, m_buffer.get(), blockSize);
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        return ORArchiveError::DamagedData;
    if (n == 0) {
        close();
        return ORArchiveBackend::End;
    }
    *data = m_buffer.get();
    *size = size_t(n);
    *offset = m_offset;
    m_offset += n;
    return ORArchiveError::NoError;
}

void ORUnpackedFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}
