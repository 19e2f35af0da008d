#include "archive/extraction/OREntryData.h"

#include "archive/core/ORArchiveBackend.h"
#include "archive/core/ORArchiveError.h"
#include "archive/extraction/ORExpansionGuard.h"
#include "archive/extraction/ORExtractionCallbacks.h"
#include "archive/extraction/ORExtractionTarget.h"
#include "archive/extraction/ORProgressReporter.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Small pieces of entry data are gathered into blocks of this size before they go to
// disk. The block stays in the core's cache between the decompressor's copy and the
// kernel's; a block of 1 MiB did not, and cost twice bsdtar's time on a busy machine.
constexpr size_t writeBlockSize = 64 << 10;

} // namespace

OREntryData::OREntryData(ORArchiveBackend *backend, bool isVolumeSet,
                         ORExtractionCallbacks &callbacks, ORProgressReporter &progress,
                         ORExpansionGuard &guard)
    : m_backend(backend), m_isVolumeSet(isVolumeSet), m_callbacks(callbacks), m_progress(progress),
      m_guard(guard)
{
}

OREntryData::~OREntryData() = default;

bool OREntryData::holdsData(const ORBackendEntry &entry)
{
    return entry.type == ORBackendEntry::File ||
           (entry.type == ORBackendEntry::Hardlink && entry.size > 0);
}

bool OREntryData::cannotDecrypt(const ORBackendEntry &entry) const
{
    return holdsData(entry) && entry.encrypted && !m_backend->decryptsEntries();
}

int OREntryData::test(const ORBackendEntry &entry, const OREntryProperties &properties)
{
    m_callbacks.willExtractEntry(properties, QString());
    // Folders, links and special entries carry no data to check.
    if (!holdsData(entry))
        return ORArchiveError::NoError;
    if (cannotDecrypt(entry))
        return ORArchiveError::UnsupportedEncryption;
    return write(-1, entry, properties);
}

int OREntryData::write(int fd, const ORBackendEntry &entry, const OREntryProperties &properties)
{
    m_progress.setCurrentEntry(properties);
    if (!m_buffer)
        m_buffer.reset(new char[writeBlockSize]);
    const bool discard = fd < 0;
    char *buffer = m_buffer.get();
    size_t buffered = 0;
    qint64 bufferStart = 0;
    qint64 end = 0; // end of the data written so far
    qint64 endOffset = -1;
    qint64 entryDone = 0;

    auto flush = [&]() -> int {
        if (buffered == 0)
            return 0;
        const int error = ORExtractionTarget::writeAll(fd, buffer, buffered, bufferStart);
        bufferStart += qint64(buffered);
        buffered = 0;
        return error;
    };

    for (;;) {
        const char *data = nullptr;
        size_t size = 0;
        qint64 offset = 0;
        const int code = m_backend->readBlock(&data, &size, &offset);
        if (code == ORArchiveBackend::End) {
            endOffset = offset;
            break;
        }
        if (code != ORArchiveError::NoError)
            return m_callbacks.stopRequested() ? int(ORArchiveError::Stopped) : code;
        if (size == 0)
            continue;
        if (discard) {
            // A test: the block has passed the reader's checks, and that is all.
        } else if (offset != bufferStart + qint64(buffered)) {
            if (const int error = flush())
                return ORExtractionTarget::codeForErrno(error);
            bufferStart = offset;
        }
        if (discard) {
        } else if (buffered == 0 && size >= writeBlockSize) {
            if (const int error = ORExtractionTarget::writeAll(fd, data, size, offset))
                return ORExtractionTarget::codeForErrno(error);
            bufferStart = offset + qint64(size);
        } else {
            const char *p = data;
            size_t left = size;
            while (left > 0) {
                const size_t n = qMin(left, writeBlockSize - buffered);
                std::memcpy(buffer + buffered, p, n);
                buffered += n;
                p += n;
                left -= n;
                if (buffered == writeBlockSize) {
                    if (const int error = flush())
                        return ORExtractionTarget::codeForErrno(error);
                }
            }
        }
        end = qMax(end, offset + qint64(size));
        entryDone += qint64(size);
        m_progress.addDone(qint64(size));
        m_progress.report(properties, entryDone, entry.size, false);
        // Only what is written counts against the expansion limit.
        if ((!discard && !m_guard.mayWrite(qint64(size), properties)) || m_callbacks.shouldStop())
            return ORArchiveError::Stopped;
    }
    if (const int error = flush())
        return ORExtractionTarget::codeForErrno(error);

    const qint64 writtenEnd = end; // the file reaches this far already
    if (entry.size >= 0 && end < entry.size) {
        // A sparse file may end in a hole, which the format marks by ending the data at the
        // entry's size. Otherwise the data stopped short: the archive is cut off, or a
        // volume is missing. (Some formats give a meaningless end offset, so it only
        // counts when it matches the size.)
        if (endOffset != entry.size && !entry.zeroFillsToSize)
            return m_isVolumeSet ? ORArchiveError::MissingVolume : ORArchiveError::DamagedData;
        end = entry.size;
    }
    if (end <= writtenEnd || discard)
        return ORArchiveError::NoError;
    // A hole at the end: the file is made as long as the entry (never shorter than it is).
    struct stat st;
    if (::fstat(fd, &st) == 0 && st.st_size < end && ::ftruncate(fd, off_t(end)) != 0)
        return ORExtractionTarget::codeForErrno(errno);
    return ORArchiveError::NoError;
}
