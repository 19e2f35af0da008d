#include "archive/writers/ORLibarchiveWriter.h"

#include "archive/core/ORUtf8LocaleScope.h"
#include "archive/names/ORArchiveNames.h"
#include "archive/names/OREncodings.h"
#include "archive/writers/ORArchiveEdit.h"
#include "archive/writers/ORParallelGzip.h"
#include "archive/writers/ORParallelXz.h"
#include "archive/writers/ORWriterProgress.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <utility>

namespace {

struct ArchiveFree
{
    void operator()(struct archive *a) const { archive_write_free(a); }
};
struct ReaderFree
{
    void operator()(struct archive *a) const { archive_read_free(a); }
};
struct EntryFree
{
    void operator()(struct archive_entry *e) const { archive_entry_free(e); }
};
using Archive = std::unique_ptr<struct archive, ArchiveFree>;
using Entry = std::unique_ptr<struct archive_entry, EntryFree>;
using Reader = std::unique_ptr<struct archive, ReaderFree>;

constexpr size_t BlockSize = 1 << 20;

bool isZip(const QString &kind)
{
    return kind == QLatin1String("zip");
}

// The cause of the writer's last failure.
QString writerCause(struct archive *a)
{
    const int error = archive_errno(a);
    const char *text = archive_error_string(a);
    if (error > 0 && error < 1000 && (!text || error == ENOSPC || error == EFBIG || error == EIO))
        return ORWriterEntries::causeForErrno(error);
    return text ? QString::fromUtf8(text) : ORWriterEntries::causeForErrno(EIO);
}

// gzip and xz are compressed on every core by our own filters; libarchive writes only
// the tar for them.
bool hasOwnFilter(const QString &kind)
{
    return kind == QLatin1String("tar.gz") || kind == QLatin1String("tar.xz");
}

bool setFormat(struct archive *a, const QString &kind)
{
    const auto filter = [a](int (*add)(struct archive *)) { return add(a) == ARCHIVE_OK; };
    if (isZip(kind))
        return archive_write_set_format_zip(a) == ARCHIVE_OK;
    if (kind == QLatin1String("cpio"))
        return archive_write_set_format_cpio_newc(a) == ARCHIVE_OK;
    if (kind == QLatin1String("iso"))
        return archive_write_set_format_iso9660(a) == ARCHIVE_OK;
    if (!kind.startsWith(QLatin1String("tar")))
        return false;
    if (archive_write_set_format_pax_restricted(a) != ARCHIVE_OK)
        return false;
    if (kind == QLatin1String("tar") || hasOwnFilter(kind))
        return true;
    if (kind == QLatin1String("tar.bz2"))
        return filter(archive_write_add_filter_bzip2);
    if (kind == QLatin1String("tar.xz"))
        return filter(archive_write_add_filter_xz);
    if (kind == QLatin1String("tar.zst"))
        return filter(archive_write_add_filter_zstd);
    if (kind == QLatin1String("tar.lz4"))
        return filter(archive_write_add_filter_lz4);
    return false;
}

// Zip and ISO 9660 have no place for device nodes, fifos and sockets.
bool storesSpecialFiles(const QString &kind)
{
    return !isZip(kind) && kind != QLatin1String("iso");
}

// Copies the file's data into the archive; what failed goes to result.
ORWriteResult writeData(struct archive *a, const ORWriterEntry &entry, char *buffer,
                        ORWriterProgress &progress)
{
    const int fd = ::open(entry.source.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return ORWriteResult::failure(QFile::decodeName(entry.source),
                                      ORWriterEntries::causeForErrno(errno));
    ORWriteResult result;
    qint64 left = entry.st.st_size;
    while (left > 0) {
        if (progress.isCancelled()) {
            result = ORWriteResult::cancelled();
            break;
        }
        const ssize_t n = ::read(fd, buffer, size_t(qMin<qint64>(left, BlockSize)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A file that shrank while it was read would leave a hole in the archive.
            result = ORWriteResult::failure(
                QFile::decodeName(entry.source),
                n < 0 ? ORWriterEntries::causeForErrno(errno)
                      : QCoreApplication::translate("ORLibarchiveWriter",
                                                    "The file changed while it was being "
                                                    "read."));
            break;
        }
        if (archive_write_data(a, buffer, size_t(n)) != n) {
            result = ORWriteResult::archiveFailure(writerCause(a));
            break;
        }
        left -= n;
        progress.addDone(n);
    }
    ::close(fd);
    return result;
}

bool setOption(struct archive *a, const char *module, const char *option, int value)
{
    return archive_write_set_option(a, module, option, QByteArray::number(value).constData()) ==
           ARCHIVE_OK;
}

// The filter's level and threads: each kind's usual level is Normal, and Store never
// reaches a compressed kind.
bool setLevel(struct archive *a, const QString &kind, ORCompressionLevel level)
{
    const auto pick = [level](int fast, int normal, int best) {
        return level == ORCompressionLevel::Fast   ? fast
               : level == ORCompressionLevel::Best ? best
                                                   : normal;
    };
    if (isZip(kind)) {
        if (level == ORCompressionLevel::Store)
            return archive_write_set_format_option(a, "zip", "compression", "store") == ARCHIVE_OK;
        return setOption(a, "zip", "compression-level", pick(1, 6, 9));
    }
    if (kind == QLatin1String("tar.bz2"))
        return setOption(a, "bzip2", "compression-level", pick(1, 6, 9));
    if (kind == QLatin1String("tar.lz4"))
        return setOption(a, "lz4", "compression-level", pick(1, 1, 9));
    if (kind == QLatin1String("tar.zst"))
        return setOption(a, "zstd", "compression-level", pick(1, 3, 19)) &&
               setOption(a, "zstd", "threads", ORCompressionLevels::threads(4));
    return true;
}

// Where libarchive's tar goes for tar.gz and tar.xz: through our filter into the file.
struct FilteredOutput
{
    int fd = -1;
    std::unique_ptr<ORCompressedFile> filter;
    // Set when every entry is written: only then is the stream finished (libarchive
    // closes its output on failures too, when it is freed).
    bool complete = false;
    bool finished = false;
    int closeError = 0;
};

std::unique_ptr<ORCompressedFile> makeFilter(const QString &kind, int fd, ORCompressionLevel level,
                                             qint64 expectedSize)
{
    if (kind == QLatin1String("tar.gz"))
        return std::make_unique<ORParallelGzip>(fd, level, ORCompressionLevels::threads());
    // xz at its best needs some 700 MB a thread.
    return std::make_unique<ORParallelXz>(
        fd, level, ORCompressionLevels::threads(level == ORCompressionLevel::Best ? 2 : 4),
        expectedSize);
}

la_ssize_t writeFiltered(struct archive *a, void *data, const void *buffer, size_t length)
{
    auto *output = static_cast<FilteredOutput *>(data);
    if (!output->filter->write(static_cast<const char *>(buffer), qsizetype(length))) {
        const int error = output->filter->error();
        archive_set_error(a, error, "%s", std::strerror(error));
        return -1;
    }
    return la_ssize_t(length);
}

int closeFiltered(struct archive *a, void *data)
{
    auto *output = static_cast<FilteredOutput *>(data);
    if (!output->complete)
        return ARCHIVE_OK;
    if (!output->filter->finish()) {
        const int error = output->filter->error();
        archive_set_error(a, error, "%s", std::strerror(error));
        return ARCHIVE_FATAL;
    }
    output->finished = true;
    // The descriptor is gone whatever close says.
    if (::close(std::exchange(output->fd, -1)) != 0) {
        output->closeError = errno;
        archive_set_error(a, errno, "%s", std::strerror(errno));
        return ARCHIVE_FATAL;
    }
    return ARCHIVE_OK;
}

ORWriteResult writeEntry(struct archive *a, const QString &kind, const ORWriterEntry &item,
                         char *buffer, ORWriterProgress &progress)
{
    if (item.type == ORWriterEntry::Special && !storesSpecialFiles(kind))
        return {};
    Entry entry(archive_entry_new());
    archive_entry_copy_stat(entry.get(), &item.st);
    archive_entry_copy_pathname(entry.get(), item.name.toUtf8().constData());
    if (item.type == ORWriterEntry::Symlink)
        archive_entry_copy_symlink(entry.get(), item.linkTarget.constData());
    if (item.type != ORWriterEntry::File)
        archive_entry_set_size(entry.get(), 0);

    const int status = archive_write_header(a, entry.get());
    if (status == ARCHIVE_FATAL)
        return ORWriteResult::archiveFailure(writerCause(a));
    if (status == ARCHIVE_FAILED)
        return ORWriteResult::failure(QFile::decodeName(item.source), writerCause(a));
    if (item.type == ORWriterEntry::File) {
        ORWriteResult result = writeData(a, item, buffer, progress);
        if (!result.ok())
            return result;
    }
    if (archive_write_finish_entry(a) < ARCHIVE_WARN)
        return ORWriteResult::archiveFailure(writerCause(a));
    return {};
}

// An entry's name (or link target) as the browser reads it.
QString decodedName(const char *bytes, quint32 encoding)
{
    const QByteArray name(bytes ? bytes : "");
    if (ORArchiveNames::isValidUtf8(name))
        return QString::fromUtf8(name);
    return OREncodings::decode(name, encoding != 0 ? encoding : OREncodings::ISOLatin1);
}

QString readerCause(struct archive *a)
{
    const char *text = archive_error_string(a);
    return text ? QString::fromUtf8(text) : ORWriterEntries::causeForErrno(EIO);
}

// Copies the entries of the open reader that newName keeps into the writer.
ORWriteResult copyEntries(struct archive *reader, struct archive *writer, const QString &source,
                          quint32 encoding, const ORLibarchiveWriter::Renamer &newName,
                          char *buffer, ORWriterProgress &progress, QStringList *names)
{
    const qint64 start = progress.done();
    for (;;) {
        if (progress.isCancelled())
            return ORWriteResult::cancelled();
        struct archive_entry *header = nullptr;
        const int status = archive_read_next_header(reader, &header);
        if (status == ARCHIVE_EOF)
            return {};
        if (status < ARCHIVE_WARN)
            return ORWriteResult::failure(source, readerCause(reader));
        const QString name = decodedName(archive_entry_pathname(header), encoding);
        const QString after = newName(name);
        progress.setDone(start + archive_filter_bytes(reader, -1));
        if (after.isEmpty())
            continue;
        Entry entry(archive_entry_clone(header));
        if (ORArchiveEdit::cleanName(name) != after) {
            const bool folder = archive_entry_filetype(header) == AE_IFDIR;
            archive_entry_copy_pathname(
                entry.get(), (folder ? after + QLatin1Char('/') : after).toUtf8().constData());
        }
        if (const char *link = archive_entry_hardlink(header)) {
            // A hard link holds no data of its own: its target must stay.
            const QString target = decodedName(link, encoding);
            const QString targetAfter = newName(target);
            if (targetAfter.isEmpty())
                return ORWriteResult::failure(
                    name, QCoreApplication::translate("ORLibarchiveWriter",
                                                      "It is a hard link to “%1”, which would "
                                                      "be gone.")
                              .arg(target));
            if (ORArchiveEdit::cleanName(target) != targetAfter)
                archive_entry_copy_hardlink(entry.get(), targetAfter.toUtf8().constData());
        }
        const int written = archive_write_header(writer, entry.get());
        if (written == ARCHIVE_FATAL)
            return ORWriteResult::archiveFailure(writerCause(writer));
        if (written == ARCHIVE_FAILED)
            return ORWriteResult::failure(name, writerCause(writer));
        for (;;) {
            if (progress.isCancelled())
                return ORWriteResult::cancelled();
            const la_ssize_t n = archive_read_data(reader, buffer, BlockSize);
            if (n < 0)
                return ORWriteResult::failure(source, readerCause(reader));
            if (n == 0)
                break;
            if (archive_write_data(writer, buffer, size_t(n)) != n)
                return ORWriteResult::archiveFailure(writerCause(writer));
            progress.setDone(start + archive_filter_bytes(reader, -1));
        }
        if (archive_write_finish_entry(writer) < ARCHIVE_WARN)
            return ORWriteResult::archiveFailure(writerCause(writer));
        names->append(after);
    }
}

// Writes what comes before the entries (rewrite()'s copies of an archive's entries).
using EntriesFirst = std::function<ORWriteResult(struct archive *writer, char *buffer)>;

ORWriteResult writeArchive(const QString &target, const QString &kind,
                           const QList<ORWriterEntry> &entries, const QString &password,
                           ORWriterProgress &progress, ORCompressionLevel level,
                           const EntriesFirst &first, qint64 firstBytes);

} // namespace

namespace ORLibarchiveWriter {

QStringList kinds()
{
    return {QStringLiteral("zip"),     QStringLiteral("tar"),    QStringLiteral("tar.gz"),
            QStringLiteral("tar.bz2"), QStringLiteral("tar.xz"), QStringLiteral("tar.zst"),
            QStringLiteral("tar.lz4"), QStringLiteral("cpio"),   QStringLiteral("iso")};
}

bool canWrite(const QString &kind)
{
    return kinds().contains(kind);
}

ORWriteResult write(const QString &target, const QString &kind, const QList<ORWriterEntry> &entries,
                    const QString &password, ORWriterProgress &progress, ORCompressionLevel level)
{
    // Names are handed over as UTF-8; the writers convert from the thread's locale.
    ORUtf8LocaleScope utf8;
    return writeArchive(target, kind, entries, password, progress, level, {}, 0);
}

} // namespace ORLibarchiveWriter

namespace {

ORWriteResult writeArchive(const QString &target, const QString &kind,
                           const QList<ORWriterEntry> &entries, const QString &password,
                           ORWriterProgress &progress, ORCompressionLevel level,
                           const EntriesFirst &first, qint64 firstBytes)
{
    // The archive (declared after it) goes first, then the filter, then the file.
    FilteredOutput filtered;
    struct CloseFile
    {
        FilteredOutput &output;
        ~CloseFile()
        {
            output.filter.reset();
            if (output.fd >= 0)
                ::close(output.fd);
        }
    } closeFile{filtered};
    Archive a(archive_write_new());
    if (!setFormat(a.get(), kind))
        return ORWriteResult::archiveFailure(writerCause(a.get()));
    if (isZip(kind)) {
        archive_write_set_format_option(a.get(), "zip", "hdrcharset", "UTF-8");
        if (!password.isEmpty()) {
            if (archive_write_set_format_option(a.get(), "zip", "encryption", "aes256") !=
                    ARCHIVE_OK ||
                archive_write_set_passphrase(a.get(), password.toUtf8().constData()) != ARCHIVE_OK)
                return ORWriteResult::archiveFailure(writerCause(a.get()));
        }
    } else if (kind == QLatin1String("iso")) {
        // Level 3 lets a file be larger than 4 GiB; Rock Ridge and Joliet keep the names.
        archive_write_set_format_option(a.get(), "iso9660", "iso-level", "3");
    }
    if (!setLevel(a.get(), kind, level))
        return ORWriteResult::archiveFailure(writerCause(a.get()));

    if (hasOwnFilter(kind)) {
        filtered.fd = ::open(QFile::encodeName(target).constData(),
                             O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (filtered.fd < 0)
            return ORWriteResult::archiveFailure(ORWriterEntries::causeForErrno(errno));
        // The tar is about the data and a header of 512 bytes or more an entry.
        const qint64 expected =
            firstBytes + ORWriterEntries::totalBytes(entries) + 1024 * entries.size();
        filtered.filter = makeFilter(kind, filtered.fd, level, expected);
        if (filtered.filter->error())
            return ORWriteResult::archiveFailure(
                ORWriterEntries::causeForErrno(filtered.filter->error()));
        if (archive_write_open2(a.get(), &filtered, nullptr, writeFiltered, closeFiltered,
                                nullptr) != ARCHIVE_OK)
            return ORWriteResult::archiveFailure(writerCause(a.get()));
    } else if (archive_write_open_filename(a.get(), QFile::encodeName(target).constData()) !=
               ARCHIVE_OK) {
        return ORWriteResult::archiveFailure(writerCause(a.get()));
    }

    std::unique_ptr<char[]> buffer(new char[BlockSize]);
    if (first) {
        if (ORWriteResult result = first(a.get(), buffer.get()); !result.ok())
            return result;
    }
    for (const ORWriterEntry &entry : entries) {
        if (progress.isCancelled())
            return ORWriteResult::cancelled();
        ORWriteResult result = writeEntry(a.get(), kind, entry, buffer.get(), progress);
        if (!result.ok())
            return result;
    }
    filtered.complete = true;
    if (archive_write_close(a.get()) != ARCHIVE_OK)
        return ORWriteResult::archiveFailure(writerCause(a.get()));
    // libarchive does not pass on what its output's close callback returns.
    if (filtered.filter && (filtered.filter->error() || filtered.closeError || !filtered.finished))
        return ORWriteResult::archiveFailure(
            ORWriterEntries::causeForErrno(filtered.filter->error() ? filtered.filter->error()
                                           : filtered.closeError    ? filtered.closeError
                                                                    : EIO));
    return {};
}

} // namespace

namespace ORLibarchiveWriter {

ORWriteResult rewrite(const QString &target, const QString &kind, const QString &source,
                      quint32 encoding, const Renamer &newName, const QList<ORWriterEntry> &entries,
                      ORWriterProgress &progress, QStringList *names)
{
    if (!kind.startsWith(QLatin1String("tar")))
        return ORWriteResult::archiveFailure(
            QCoreApplication::translate("ORLibarchiveWriter", "Archives of the kind “%1” cannot "
                                                              "be changed.")
                .arg(kind));
    ORUtf8LocaleScope utf8;
    Reader reader(archive_read_new());
    archive_read_support_filter_all(reader.get());
    archive_read_support_format_tar(reader.get());
    if (archive_read_open_filename(reader.get(), QFile::encodeName(source).constData(),
                                   BlockSize) != ARCHIVE_OK)
        return ORWriteResult::failure(source, readerCause(reader.get()));
    progress.setTotal(progress.done() + QFileInfo(source).size() +
                      ORWriterEntries::totalBytes(entries));
    const EntriesFirst copy = [&](struct archive *writer, char *buffer) {
        return copyEntries(reader.get(), writer, source, encoding, newName, buffer, progress,
                           names);
    };
    // The tar inside is some times larger than the compressed file.
    ORWriteResult result =
        writeArchive(target, kind, entries, QString(), progress, ORCompressionLevel::Normal, copy,
                     QFileInfo(source).size() * 4);
    if (result.ok()) {
        for (const ORWriterEntry &entry : entries)
            names->append(entry.name);
    }
    return result;
}

} // namespace ORLibarchiveWriter
