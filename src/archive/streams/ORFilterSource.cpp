#include "archive/streams/ORFilterSource.h"

#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <vector>

namespace {

constexpr size_t readBlockSize = 1 << 20;

} // namespace

std::unique_ptr<ORFilterSource> ORFilterSource::open(const QList<QByteArray> &paths)
{
    struct archive *a = archive_read_new();
    if (!a)
        return nullptr;
    std::unique_ptr<ORFilterSource> source(new ORFilterSource(a));
    archive_read_support_filter_bzip2(a);
    archive_read_support_filter_compress(a);
    archive_read_support_filter_gzip(a);
    archive_read_support_filter_lz4(a);
    archive_read_support_filter_lzip(a);
    archive_read_support_filter_lzma(a);
    archive_read_support_filter_xz(a);
    archive_read_support_filter_zstd(a);
    archive_read_support_format_raw(a);

    std::vector<const char *> names;
    for (const QByteArray &path : paths)
        names.push_back(path.constData());
    names.push_back(nullptr);
    struct archive_entry *entry = nullptr;
    if (archive_read_open_filenames(a, names.data(), readBlockSize) != ARCHIVE_OK) {
        // libarchive asks a filter it has chosen for its first bytes before it looks for a
        // format: when the decoder fails there, that error is the one set. Without data
        // (an empty stream) it is the format error instead, and libarchive reads that on
        // its own; a file it cannot open fails there as well.
        const int number = archive_errno(a);
        const QByteArray message = archive_error_string(a) ? archive_error_string(a) : "";
        if (message.contains("Unrecognized archive format") || number == ENOENT ||
            number == EACCES || number == EPERM || number == EISDIR || number == EIO ||
            number == ENOMEM)
            return nullptr;
        source->m_error = {number ? number : EILSEQ,
                           message.isEmpty() ? QByteArray("Damaged compressed data") : message};
        return source;
    }
    if (archive_filter_count(a) < 2 || archive_read_next_header(a, &entry) != ARCHIVE_OK)
        return nullptr;
    return source;
}

ORFilterSource::~ORFilterSource()
{
    archive_read_free(m_archive);
}

qint64 ORFilterSource::read(char *buffer, qint64 capacity)
{
    if (m_error.number || !m_error.message.isEmpty())
        return -1;
    const la_ssize_t n = archive_read_data(m_archive, buffer, size_t(capacity));
    if (n >= 0)
        return n;
    const char *message = archive_error_string(m_archive);
    m_error = {archive_errno(m_archive), message ? QByteArray(message) : QByteArray("Read error")};
    return -1;
}

qint64 ORFilterSource::consumed() const
{
    return archive_filter_bytes(m_archive, -1);
}
