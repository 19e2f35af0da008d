#include "archive/writers/ORArchiveCheck.h"

#include "archive/backends/ORToolProcess.h"
#include "archive/core/ORUtf8LocaleScope.h"
#include "archive/writers/OR7zWriter.h"
#include "archive/writers/ORArchiveEdit.h"
#include "archive/writers/ORWriterEntries.h"
#include "archive/writers/ORWriterProgress.h"

#include <QCoreApplication>
#include <QFile>

#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <memory>

namespace {

constexpr size_t BlockSize = 1 << 20;

QString libarchiveCause(struct archive *a)
{
    const char *text = archive_error_string(a);
    return text ? QString::fromUtf8(text) : ORWriterEntries::causeForErrno(EIO);
}

ORWriteResult readWithLibarchive(const QString &path, const QString &password,
                                 ORWriterProgress &progress, QStringList *names)
{
    ORUtf8LocaleScope utf8;
    std::unique_ptr<struct archive, int (*)(struct archive *)> reader(archive_read_new(),
                                                                      archive_read_free);
    archive_read_support_filter_all(reader.get());
    archive_read_support_format_all(reader.get());
    if (!password.isEmpty())
        archive_read_add_passphrase(reader.get(), password.toUtf8().constData());
    if (archive_read_open_filename(reader.get(), QFile::encodeName(path).constData(), BlockSize) !=
        ARCHIVE_OK)
        return ORWriteResult::archiveFailure(libarchiveCause(reader.get()));
    std::unique_ptr<char[]> buffer(new char[BlockSize]);
    const qint64 start = progress.done();
    for (;;) {
        if (progress.isCancelled())
            return ORWriteResult::cancelled();
        struct archive_entry *entry = nullptr;
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF)
            break;
        if (status < ARCHIVE_WARN)
            return ORWriteResult::archiveFailure(libarchiveCause(reader.get()));
        const char *bytes = archive_entry_pathname(entry);
        const QString name = ORArchiveEdit::cleanName(QString::fromUtf8(bytes ? bytes : ""));
        for (;;) {
            if (progress.isCancelled())
                return ORWriteResult::cancelled();
            const la_ssize_t n = archive_read_data(reader.get(), buffer.get(), BlockSize);
            // A warning here is a CRC that does not match.
            if (n < 0)
                return ORWriteResult::failure(name, libarchiveCause(reader.get()));
            if (n == 0)
                break;
            progress.setDone(start + archive_filter_bytes(reader.get(), -1));
        }
        names->append(name);
    }
    return {};
}

ORWriteResult readWith7zz(const QString &path, const QString &password, ORWriterProgress &progress,
                          QStringList *names)
{
    const QString program = OR7zWriter::program();
    if (program.isEmpty())
        return ORWriteResult::archiveFailure(QCoreApplication::translate(
            "ORArchiveCheck", "The 7-Zip program (7zz) is not installed."));
    // 7zz asks for the password on its standard input when it needs one.
    const QByteArray input = (password.toUtf8() + '\n').repeated(2);
    const auto stop = [&progress] { return progress.isCancelled(); };
    const ORToolProcess::Result tested = ORToolProcess::run(
        program, {"t", "-ba", "-bso0", "-bsp0", "--", path}, input, QString(), stop);
    if (tested.stopped || progress.isCancelled())
        return ORWriteResult::cancelled();
    if (tested.exitCode != 0)
        return ORWriteResult::archiveFailure(
            QString::fromUtf8(tested.err).trimmed().split(QLatin1Char('\n')).constLast());
    const ORToolProcess::Result listed = ORToolProcess::run(
        program, {"l", "-slt", "-ba", "-sccUTF-8", "--", path}, input, QString(), stop);
    if (listed.stopped || progress.isCancelled())
        return ORWriteResult::cancelled();
    if (listed.exitCode != 0)
        return ORWriteResult::archiveFailure(
            QCoreApplication::translate("ORArchiveCheck", "The archive cannot be listed again."));
    for (const QByteArray &line : listed.out.split('\n')) {
        if (line.startsWith("Path = "))
            names->append(ORArchiveEdit::cleanName(QString::fromUtf8(line.mid(7))));
    }
    progress.setDone(progress.total());
    return {};
}

} // namespace

namespace ORArchiveCheck {

ORWriteResult readBack(const QString &path, const QString &kind, const QString &password,
                       ORWriterProgress &progress, QStringList *names)
{
    if (kind == QLatin1String("7z"))
        return readWith7zz(path, password, progress, names);
    return readWithLibarchive(path, password, progress, names);
}

} // namespace ORArchiveCheck
