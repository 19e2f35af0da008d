#pragma once

#include "archive/writers/OR7zWriter.h"
#include "archive/writers/ORWriteResult.h"

#include <QString>
#include <QStringList>

class ORWriterProgress;

// One 7z archive made from a list of items: each item (a folder with all it holds) at the
// archive's root under its own name, in a file named after the first item.
class ORArchiveWrapper
{
public:
    ORArchiveWrapper(const QStringList &pathArray, const QString &password, const QString &type,
                     const QString &destPath);

    // The archive's name from the first item (unless one was given) and its full path
    // in the destination folder, before a free name is sought.
    void setDestinationPath();
    // Writes the archive under a hidden name and moves it to a free name; written is its
    // path then (the paths of its volumes, in order, when it is cut into several).
    ORWriteResult compress(ORWriterProgress &progress, QStringList *written);

    QStringList filePathArray() const { return m_filePathArray; }
    QString destFileName() const { return m_destFileName; }
    void setDestFileName(const QString &name) { m_destFileName = name; }
    QString password() const { return m_password; }
    QString destinationPath() const { return m_destinationPath; }
    void setDestinationPath(const QString &path) { m_destinationPath = path; }
    QString fileType() const { return m_fileType; }
    // How 7zz compresses: level 9 and solid, names encrypted with a password, unless set.
    void setSettings(const OR7zWriter::Settings &settings) { m_settings = settings; }

private:
    QString m_fileType;
    QStringList m_filePathArray;
    QString m_destFileName;
    QString m_password;
    QString m_destinationPath;
    QString m_destinationFolder;
    OR7zWriter::Settings m_settings;
};
