/*
 * Makes a uniquely named folder through mkdtemp and keeps its path as bytes; the destructor
 * removes it by that path, or does nothing when mkdtemp failed.
 */
#include "archive/core/ORPrivateFolder.h"

#include "archive/core/ORArchiveFiles.h"

#include <cstdlib>

ORPrivateFolder::ORPrivateFolder(const QString &parent, const QString &prefix)
{
    QByteArray pattern = QFile::encodeName(parent);
    if (!pattern.endsWith('/'))
        pattern += '/';
    // mkdtemp overwrites the six X's in place, so pattern then holds the real path.
    pattern += QFile::encodeName(prefix) + "XXXXXX";
    // mkdtemp makes the folder with mode 0700.
    if (::mkdtemp(pattern.data()))
        m_path = pattern;
}

ORPrivateFolder::~ORPrivateFolder()
{
    if (!m_path.isEmpty())
        ORArchiveFiles::removeItem(m_path);
}

QString ORPrivateFolder::filePath(const QString &name) const
{
    return path() + QLatin1Char('/') + name;
}
