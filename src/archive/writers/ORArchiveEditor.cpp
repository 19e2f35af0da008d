#include "archive/writers/ORArchiveEditor.h"

#include "archive/core/ORArchiveFiles.h"
#include "archive/writers/OR7zWriter.h"
#include "archive/writers/ORArchiveCheck.h"
#include "archive/writers/ORArchiveOutput.h"
#include "archive/writers/ORFastZipWriter.h"
#include "archive/writers/ORLibarchiveWriter.h"
#include "archive/writers/ORWriterEntries.h"
#include "archive/writers/ORWriterProgress.h"
#include "archive/writers/ORZipRewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

QSet<QString> setOf(const QStringList &names)
{
    return QSet<QString>(names.cbegin(), names.cend());
}

// The folders above each name ("a/b/c" gives "a" and "a/b").
QSet<QString> parentsOf(const QStringList &names)
{
    QSet<QString> parents;
    for (const QString &name : names) {
        for (qsizetype slash = name.indexOf(QLatin1Char('/')); slash > 0;
             slash = name.indexOf(QLatin1Char('/'), slash + 1))
            parents.insert(name.left(slash));
    }
    return parents;
}

} // namespace

ORWriteResult ORArchiveEditor::apply(const ORArchiveEdit &edit, ORWriterProgress &progress)
{
    m_phase = Writing;
    // The archive itself, where a link leads to it: the new one goes beside it.
    const QString path = QFileInfo(m_archive.path).canonicalFilePath();
    struct stat before;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &before) != 0)
        return ORWriteResult::archiveFailure(tr("The archive is no longer there."));
    const QFileInfo info(path);
    if (!QFileInfo(info.path()).isWritable())
        return ORWriteResult::archiveFailure(
            tr("The folder that holds the archive cannot be written."));

    QList<ORWriterEntry> entries;
    if (ORWriteResult result = edit.entries(&entries); !result.ok())
        return result;
    QStringList added;
    for (const ORWriterEntry &entry : std::as_const(entries))
        added << entry.name;
    const ORLibarchiveWriter::Renamer renamer = [&edit, &added](const QString &name) {
        return edit.nameAfter(name, added);
    };

    ORArchiveOutput output(info.path(), info.fileName());
    if (ORWriteResult result = output.open(); !result.ok())
        return result;
    const QString target = output.temporaryPath();
    const QString folder = QFileInfo(target).path();
    progress.setDone(0);
    progress.setTotal(ORWriterEntries::totalBytes(entries));

    const QString &kind = m_archive.kind;
    QStringList written;
    ORWriteResult result;
    if (kind == QLatin1String("zip")) {
        // What is new is written by the zip writers first, then copied in with the rest.
        QString more;
        if (!entries.isEmpty()) {
            more = QDir(folder).filePath(info.fileName() == QLatin1String("added.zip")
                                             ? QStringLiteral("new.zip")
                                             : QStringLiteral("added.zip"));
            result =
                m_archive.password.isEmpty()
                    ? ORFastZipWriter::write(more, entries, progress)
                    : ORLibarchiveWriter::write(more, kind, entries, m_archive.password, progress);
        }
        if (result.ok())
            result = ORZipRewriter::rewrite(target, path, m_archive.nameEncoding, renamer, more,
                                            progress, &written);
        if (!more.isEmpty())
            QFile::remove(more);
    } else if (kind.startsWith(QLatin1String("tar"))) {
        result = ORLibarchiveWriter::rewrite(target, kind, path, m_archive.nameEncoding, renamer,
                                             entries, progress, &written);
    } else if (kind == QLatin1String("7z")) {
        result = write7z(edit, target, folder, progress);
    } else {
        result = ORWriteResult::archiveFailure(
            tr("Archives of this kind cannot be changed by Tarnvale."));
    }
    if (!result.ok())
        return result;

    // Read back whole, and compared with what the archive should now hold.
    m_phase = Checking;
    progress.setDone(0);
    progress.setTotal(QFileInfo(target).size());
    QStringList readBack;
    result = ORArchiveCheck::readBack(target, kind, m_archive.password, progress, &readBack);
    if (!result.ok()) {
        if (result.status == ORWriteResult::Failed)
            return ORWriteResult::archiveFailure(
                tr("The changed archive does not read back intact: %1").arg(result.cause));
        return result;
    }
    const QSet<QString> expected = setOf(edit.namesAfter(m_archive.names, added));
    QSet<QString> found = setOf(readBack);
    bool matches;
    if (kind == QLatin1String("7z")) {
        // 7zz may add entries of its own for the folders above what it adds.
        const QSet<QString> parents = parentsOf(added);
        for (auto it = found.begin(); it != found.end();)
            it = parents.contains(*it) && !expected.contains(*it) ? found.erase(it) : ++it;
        matches = found == expected;
    } else {
        matches = readBack.size() == written.size() && setOf(written) == expected;
    }
    if (!matches)
        return ORWriteResult::archiveFailure(
            tr("The changed archive does not hold the entries it should."));

    m_phase = Replacing;
    if (progress.isCancelled())
        return ORWriteResult::cancelled();
    struct stat now;
    if (::stat(QFile::encodeName(path).constData(), &now) != 0 || !sameFile(before, now))
        return ORWriteResult::archiveFailure(
            tr("The archive was changed by another program meanwhile."));
    return output.replace(path);
}

ORWriteResult ORArchiveEditor::write7z(const ORArchiveEdit &edit, const QString &target,
                                       const QString &folder, ORWriterProgress &progress)
{
    if (!ORArchiveFiles::copyFile(QFileInfo(m_archive.path).canonicalFilePath(), target))
        return ORWriteResult::archiveFailure(ORWriterEntries::causeForErrno(errno));
    progress.setTotal(progress.total() + QFileInfo(target).size());
    const auto run = [&](const QString &command, const QStringList &names,
                         const QString &directory = QString()) {
        return OR7zWriter::update(target, command, names, directory, m_archive.password,
                                  m_archive.encryptedNames, progress);
    };
    switch (edit.kind()) {
    case ORArchiveEdit::Remove:
        return run(QStringLiteral("d"), edit.names());
    case ORArchiveEdit::Rename:
        return run(QStringLiteral("rn"), {edit.name(), edit.newName()});
    case ORArchiveEdit::Add:
    case ORArchiveEdit::Replace:
    case ORArchiveEdit::MakeFolder:
        break;
    }
    // 7zz stores what it adds under the paths it is given: a folder of links to the new
    // items, laid out as in the archive, gives them their places there.
    const QString stage = QDir(folder).filePath(QStringLiteral("stage"));
    QStringList names;
    const auto link = [&](const QString &source, const QString &name) {
        const QString place = QDir(stage).filePath(name);
        QDir().mkpath(QFileInfo(place).path());
        names << name;
        return QFile::link(source, place);
    };
    bool staged = true;
    if (edit.kind() == ORArchiveEdit::Add) {
        for (const QString &source : edit.paths()) {
            const QString name = edit.name().isEmpty() ? QFileInfo(source).fileName()
                                                       : edit.name() + QLatin1Char('/') +
                                                             QFileInfo(source).fileName();
            staged = staged && link(source, name);
        }
    } else if (edit.kind() == ORArchiveEdit::Replace) {
        staged = link(edit.paths().constFirst(), edit.name());
    } else {
        staged = QDir().mkpath(QDir(stage).filePath(edit.name()));
        names << edit.name();
    }
    if (!staged)
        return ORWriteResult::archiveFailure(ORWriterEntries::causeForErrno(errno));
    return run(QStringLiteral("a"), names, stage);
}
