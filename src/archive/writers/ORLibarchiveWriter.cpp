#include "archive/writers/ORLibarchiveWriter.h"

#include "archive/ORUtf8LocaleScope.h"
#include "archive/writers/ORWriterProgress.h"

#include <QCoreApplication>
#include <QFile>

#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

struct ArchiveFree
{
    void operator()(struct archive *a) const { archive_write_free(a); }
};
struct EntryFree
{
    void operator()(struct archive_entry *e) const { archive_entry_free(e); }
};
using Archive = std::unique_ptr<struct archive, ArchiveFree>;
using Entry = std::unique_ptr<struct archive_entry, EntryFree>;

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
    if (kind == QLatin1String("tar"))
        return true;
    if (kind == QLatin1String("tar.gz"))
        return filter(archive_write_add_filter_gzip);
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
                    const QString &password, ORWriterProgress &progress)
{
    // Names are handed over as UTF-8; the writers convert from the thread's locale.
    ORUtf8LocaleScope utf8;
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
    if (archive_write_open_filename(a.get(), QFile::encodeName(target).constData()) != ARCHIVE_OK)
        return ORWriteResult::archiveFailure(writerCause(a.get()));

    std::unique_ptr<char[]> buffer(new char[BlockSize]);
    for (const ORWriterEntry &entry : entries) {
        if (progress.isCancelled())
            return ORWriteResult::cancelled();
        ORWriteResult result = writeEntry(a.get(), kind, entry, buffer.get(), progress);
        if (!result.ok())
            return result;
    }
    if (archive_write_close(a.get()) != ARCHIVE_OK)
        return ORWriteResult::archiveFailure(writerCause(a.get()));
    return {};
}

} // namespace ORLibarchiveWriter
