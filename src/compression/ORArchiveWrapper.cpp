#include "compression/ORArchiveWrapper.h"

#include "archive/writers/OR7zWriter.h"
#include "archive/writers/ORArchiveOutput.h"
#include "compression/ORCompressionJob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ORArchiveWrapper::ORArchiveWrapper(const QStringList &pathArray, const QString &password,
                                   const QString &type, const QString &destPath)
    : m_fileType(type), m_filePathArray(pathArray), m_password(password),
      m_destinationPath(destPath), m_destinationFolder(destPath)
{
}

void ORArchiveWrapper::setDestinationPath()
{
    if (m_destFileName.isEmpty() && !m_filePathArray.isEmpty())
        m_destFileName = ORCompressionJob::baseName(m_filePathArray.constFirst());
    m_destinationPath =
        QDir(m_destinationFolder).filePath(m_destFileName + QLatin1Char('.') + m_fileType);
}

ORWriteResult ORArchiveWrapper::compress(ORWriterProgress &progress, QStringList *written)
{
    if (m_fileType.compare(QLatin1String("7z"), Qt::CaseInsensitive) != 0)
        return {};
    ORArchiveOutput output(m_destinationFolder, QFileInfo(m_destinationPath).fileName());
    ORWriteResult result = output.open();
    if (result.ok())
        result = OR7zWriter::write(output.temporaryPath(), m_filePathArray, m_password, progress,
                                   m_settings);
    if (!result.ok())
        return result;
    if (m_settings.volumeSize > 0) {
        // 7zz names even a single volume .001: that one is the archive itself.
        const QString first = output.temporaryPath() + QStringLiteral(".001");
        if (QFileInfo::exists(output.temporaryPath() + QStringLiteral(".002")))
            return output.commitVolumes(written);
        if (!QFile::rename(first, output.temporaryPath()))
            return ORWriteResult::archiveFailure(QFile(first).errorString());
    }
    QString path;
    result = output.commit(&path);
    if (result.ok())
        *written = {path};
    return result;
}
