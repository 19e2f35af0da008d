#include "archive/writers/ORArchiveOutput.h"

#include "archive/ORArchiveFiles.h"
#include "archive/writers/ORWriterEntries.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Renames without replacing: EEXIST when target is taken.
int renameNoReplace(const QByteArray &source, const QByteArray &target)
{
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the flag: a hard link fails just as well on a taken name.
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP)
        return errno;
    // Neither: look first, then rename (a name taken in between could be replaced).
    struct stat st;
    if (::lstat(target.constData(), &st) == 0 || errno != ENOENT)
        return EEXIST;
    return ::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
}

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
        const int error = renameNoReplace(source, QFile::encodeName(candidate));
        if (error == EEXIST)
            continue;
        if (error != 0)
            return ORWriteResult::archiveFailure(ORWriterEntries::causeForErrno(error));
        *path = candidate;
        discard();
        return {};
    }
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
