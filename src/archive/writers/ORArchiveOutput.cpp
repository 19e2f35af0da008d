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
