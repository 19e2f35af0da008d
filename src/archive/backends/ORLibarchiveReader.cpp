#include "archive/backends/ORLibarchiveReader.h"

#include "archive/core/ORUtf8LocaleScope.h"
#include "archive/names/ORArchiveNames.h"
#include "archive/streams/ORStreamPump.h"

#include <QFile>

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>
#include <vector>

namespace {

// libarchive reads the volumes in blocks of this size.
constexpr size_t readBlockSize = 1 << 20;
// When only headers are read through libarchive (zips whose data is read directly), every
// header follows a seek: a large block would be read for a few hundred bytes.
constexpr size_t headerReadBlockSize = 64 << 10;
constexpr qint64 tarBlockSize = 512;

// The filters read without an outside program.
void supportFilters(struct archive *a)
{
    archive_read_support_filter_bzip2(a);
    archive_read_support_filter_compress(a);
    archive_read_support_filter_gzip(a);
    archive_read_support_filter_lz4(a);
    archive_read_support_filter_lzip(a);
    archive_read_support_filter_lzma(a);
    archive_read_support_filter_rpm(a);
    archive_read_support_filter_uu(a);
    archive_read_support_filter_xz(a);
    archive_read_support_filter_zstd(a);
}

// The paths as libarchive takes them: null-terminated.
std::vector<const char *> pathList(const QList<QByteArray> &paths)
{
    std::vector<const char *> names;
    for (const QByteArray &path : paths)
        names.push_back(path.constData());
    names.push_back(nullptr);
    return names;
}

} // namespace

ORLibarchiveReader::ORLibarchiveReader(const ORArchiveVolumes::Set &volumes) : m_volumes(volumes)
{
    for (const QString &path : volumes.volumes) {
        m_paths.append(QFile::encodeName(path));
        struct stat st;
        if (::stat(m_paths.last().constData(), &st) == 0) {
            m_archiveSize += st.st_size;
            if (m_paths.size() == 1)
                m_archiveTime = st.st_mtim.tv_sec;
        }
        m_volumeEnds.append(m_archiveSize);
    }
}

ORLibarchiveReader::~ORLibarchiveReader()
{
    close();
}

int ORLibarchiveReader::open(bool rawOnly, bool headersOnly)
{
    ORUtf8LocaleScope locale;
    close();
    struct archive *a = archive_read_new();
    if (!a)
        return ARCHIVE_FATAL;
    supportFilters(a);

    if (!rawOnly) {
        archive_read_support_format_7zip(a);
        archive_read_support_format_ar(a);
        archive_read_support_format_cab(a);
        archive_read_support_format_cpio(a);
        archive_read_support_format_iso9660(a);
        archive_read_support_format_lha(a);
        archive_read_support_format_rar(a);
        archive_read_support_format_rar5(a);
        archive_read_support_format_tar(a);
        archive_read_support_format_warc(a);
        archive_read_support_format_xar(a);
        archive_read_support_format_zip(a);
    }
    archive_read_support_format_raw(a);
    archive_read_support_format_empty(a);

    // LHA names would otherwise be converted from Shift JIS; as Latin-1 they come back
    // byte for byte, so that the names' encoding is detected like any other's.
    archive_read_set_format_option(a, "lha", "hdrcharset", "ISO-8859-1");
    archive_read_set_passphrase_callback(a, this, &ORLibarchiveReader::passphrase);

    std::vector<const char *> names = pathList(m_paths);
    m_archive = a;
    const size_t blockSize = headersOnly ? headerReadBlockSize : readBlockSize;
    if (std::unique_ptr<ORStreamSource> source = ORStreamSource::open(m_paths)) {
        m_pump = std::make_unique<ORStreamPump>(std::move(source));
        return archive_read_open(a, this, nullptr, &ORLibarchiveReader::readPump, nullptr);
    }
    return archive_read_open_filenames(a, names.data(), blockSize);
}

void ORLibarchiveReader::close()
{
    if (m_archive) {
        ORUtf8LocaleScope locale;
        archive_read_free(m_archive);
    }
    m_archive = nullptr;
    m_pump.reset();
}

bool ORLibarchiveReader::isNoTar() const
{
    ORUtf8LocaleScope locale;
    struct archive *a = archive_read_new();
    if (!a)
        return false;
    supportFilters(a);
    archive_read_support_format_raw(a);
    std::vector<const char *> names = pathList(m_paths);
    // Where the first non-zero byte lies: within the first block, a header was read (a
    // volume label, say) and this is a tar.
    qint64 firstNonZero = -1;
    struct archive_entry *entry = nullptr;
    if (archive_read_open_filenames(a, names.data(), readBlockSize) == ARCHIVE_OK &&
        archive_read_next_header(a, &entry) == ARCHIVE_OK) {
        const void *buffer = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        while (firstNonZero < 0 &&
               archive_read_data_block(a, &buffer, &size, &offset) == ARCHIVE_OK) {
            const auto *bytes = static_cast<const unsigned char *>(buffer);
            for (size_t i = 0; i < size && firstNonZero < 0; ++i) {
                if (bytes[i] != 0)
                    firstNonZero = offset + qint64(i);
            }
        }
    }
    archive_read_free(a);
    if (firstNonZero >= 0)
        return firstNonZero >= tarBlockSize;
    // Nothing but zeros: an empty tar if it is named like one.
    return !ORArchiveNames::decompressedName(m_volumes.first)
                .endsWith(QLatin1String(".tar"), Qt::CaseInsensitive);
}

bool ORLibarchiveReader::streamEndsWell()
{
    if (!m_pump)
        return true;
    const char *data = nullptr;
    qint64 size;
    while ((size = m_pump->take(&data)) > 0) {
    }
    if (size == 0)
        return true;
    const ORStreamSource::Error error = m_pump->error();
    archive_set_error(m_archive, error.number, "%s", error.message.constData());
    return false;
}

bool ORLibarchiveReader::isCompressed() const
{
    return m_pump || (m_archive && archive_filter_count(m_archive) > 1);
}

qint64 ORLibarchiveReader::bytesConsumed() const
{
    if (!m_archive)
        return 0;
    const qint64 consumed = m_pump ? m_pump->consumed() : archive_filter_bytes(m_archive, -1);
    return qMin<qint64>(consumed, m_archiveSize);
}

QString ORLibarchiveReader::currentVolume() const
{
    const qint64 position = bytesConsumed();
    for (qsizetype i = 0; i < m_volumeEnds.size(); ++i) {
        if (position < m_volumeEnds.at(i))
            return m_volumes.volumes.at(i);
    }
    return m_volumes.volumes.isEmpty() ? QString() : m_volumes.volumes.last();
}

const char *ORLibarchiveReader::passphrase(struct archive *, void *self)
{
    auto *reader = static_cast<ORLibarchiveReader *>(self);
    if (!reader->m_passwordSource)
        return nullptr;
    const std::optional<QByteArray> password = reader->m_passwordSource();
    if (!password)
        return nullptr;
    reader->m_passwordHold = *password;
    return reader->m_passwordHold.constData(); // libarchive keeps its own copy
}

ssize_t ORLibarchiveReader::readPump(struct archive *archive, void *self, const void **buffer)
{
    auto *reader = static_cast<ORLibarchiveReader *>(self);
    const char *data = nullptr;
    const qint64 size = reader->m_pump->take(&data);
    *buffer = data;
    if (size >= 0)
        return ssize_t(size);
    const ORStreamSource::Error error = reader->m_pump->error();
    archive_set_error(archive, error.number, "%s", error.message.constData());
    return -1;
}
