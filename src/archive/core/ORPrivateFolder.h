#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A fresh folder of this user alone (mode 0700) for another program to write into, deleted
// with everything in it when the object goes. The deletion goes by the bytes of each name,
// so that what the program wrote under a name that is not valid UTF-8 goes too.
class ORPrivateFolder
{
public:
    // Makes parent/prefix + six random characters.
    ORPrivateFolder(const QString &parent, const QString &prefix);
    ~ORPrivateFolder();
    ORPrivateFolder(const ORPrivateFolder &) = delete;
    ORPrivateFolder &operator=(const ORPrivateFolder &) = delete;

    // False when the folder could not be made.
    bool isValid() const { return !m_path.isEmpty(); }
    // Empty when not valid.
    QString path() const { return QFile::decodeName(m_path); }
    QString filePath(const QString &name) const;

private:
    QByteArray m_path;
};
