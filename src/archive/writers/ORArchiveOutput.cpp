#include "archive/writers/ORArchiveOutput.h"

#include "archive/core/ORArchiveFiles.h"
#include "archive/writers/ORWriterEntries.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

ORArchiveOutput::FolderRecorder &folderRecorder()
{
    static ORArchiveOutput::FolderRecorder recorder;
    return recorder;
}

} // namespace

ORArchiveOutput::ORArchiveOutput(const QString &destination, const QString &fileName)
    : m_destination(destination), m_fileName(fileName)
{
}

ORArchiveOutput::~ORArchiveOutput()
{
    discard();
}

QString ORArchiveOutput::folderPrefix()
{
    return QStringLiteral(".tarnvale-compress-");
}

void ORArchiveOutput::setFolderRecorder(FolderRecorder recorder)
{
    folderRecorder() = std::move(recorder);
}

ORWriteResult ORArchiveOutput::open()
{
    QByteArray pattern =
        QFile::encodeName(QDir(m_destination).filePath(folderPrefix() + QStringLiteral("XXXXXX")));
    if (!::mkdtemp(pattern.data()))
        return ORWriteResult::archiveFailure(ORWriterEntries::causeForErrno(errno));
    m_folder = QFile::decodeName(pattern);
    if (folderRecorder())
        folderRecorder()(m_folder, true);
    m_temporaryPath = QDir(m_folder).filePath(m_fileName);
    return {};
}

ORWriteResult ORArchiveOutput::commit(QString *path)
{
    const QByteArray source = QFile::encodeName(m_temporaryPath);
    for (int n = 1;; ++n) {
        const QString candidate =
            QDir(m_destination).filePath(ORArchiveFiles::numberedName(m_fileName, n));
        const int error = ORArchiveFiles::renameNoReplace(source, QFile::encodeName(candidate));
        if (error == EEXIST)
            continue;
        if (error != 0)
            return ORWriteResult::archiveFailure(ORWriterEntries::causeForErrno(error));
        *path = candidate;
        discard();
        return {};
    }
}

namespace {

QString withoutExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

} // namespace

ORWriteResult ORArchiveOutput::commitVolumes(QStringList *paths)
{
    const QString stem = withoutExtension(m_fileName);
    QStringList endings;
    for (const QString &name : QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (name.startsWith(stem) && name.size() > stem.size() &&
            name.at(stem.size()) == QLatin1Char('.'))
            endings << name.mid(stem.size());
    }
    if (endings.isEmpty())
        return ORWriteResult::archiveFailure(ORWriterEntries::causeForErrno(ENOENT));
    // A part of another set under the same name would be read with this one: a name is
    // free only when no item there ends as any part of such a set ("Photos.z07").
    QStringList families;
    for (const QString &ending : std::as_const(endings)) {
        QString family = QRegularExpression::escape(ending);
        family.replace(QRegularExpression(QStringLiteral("\\d+$")), QStringLiteral("\\d+"));
        families << family;
    }
    const QDir destination(m_destination);
    for (int n = 1;; ++n) {
        const QString numbered = withoutExtension(ORArchiveFiles::numberedName(m_fileName, n));
        const QRegularExpression taken(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(numbered) + QStringLiteral("(") +
            families.join(QLatin1Char('|')) + QStringLiteral(")")));
        const QStringList present = destination.entryList(QDir::AllEntries | QDir::Hidden |
                                                          QDir::System | QDir::NoDotAndDotDot);
        if (std::any_of(present.cbegin(), present.cend(),
                        [&](const QString &name) { return taken.match(name).hasMatch(); }))
            continue;
        QStringList moved;
        int error = 0;
        for (const QString &ending : std::as_const(endings)) {
            const QString target = destination.filePath(numbered + ending);
            error = ORArchiveFiles::renameNoReplace(
                QFile::encodeName(QDir(m_folder).filePath(stem + ending)),
                QFile::encodeName(target));
            if (error != 0)
                break;
            moved << target;
        }
        if (error == 0) {
            *paths = moved;
            discard();
            return {};
        }
        // One part's name is taken: the parts moved so far go back, and the next number
        // is tried for all of them.
        for (qsizetype i = 0; i < moved.size(); ++i)
            ORArchiveFiles::renameNoReplace(
                QFile::encodeName(moved[i]),
                QFile::encodeName(QDir(m_folder).filePath(stem + endings[i])));
        if (error != EEXIST)
            return ORWriteResult::archiveFailure(ORWriterEntries::causeForErrno(error));
    }
}

ORWriteResult ORArchiveOutput::replace(const QString &existing)
{
    const QByteArray source = QFile::encodeName(m_temporaryPath);
    const QByteArray target = QFile::encodeName(existing);
    struct stat st;
    if (::stat(target.constData(), &st) == 0) {
        ::chmod(source.constData(), st.st_mode & 07777);
        if (::chown(source.constData(), st.st_uid, st.st_gid) != 0)
            ::chmod(source.constData(), st.st_mode & 0777);
    }
    if (::rename(source.constData(), target.constData()) != 0)
        return ORWriteResult::archiveFailure(ORWriterEntries::causeForErrno(errno));
    discard();
    return {};
}

void ORArchiveOutput::discard()
{
    if (m_folder.isEmpty())
        return;
    ORArchiveFiles::removeItem(m_folder);
    if (folderRecorder())
        folderRecorder()(m_folder, false);
    m_folder.clear();
    m_temporaryPath.clear();
}
