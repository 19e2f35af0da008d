#include "winmail/ORWinmailOutputFolder.h"

#include "archive/core/ORArchiveFiles.h"
#include "platform/ORTempFolder.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSet>

#include <cstdlib>

namespace {

QMutex madeLock;
QSet<QString> &madeHere()
{
    static QSet<QString> folders;
    return folders;
}

} // namespace

QString ORWinmailOutputFolder::make()
{
    const QString program = ORTempFolder::programFolder();
    if (program.isEmpty())
        return QString();
    QByteArray pattern = QFile::encodeName(program + QStringLiteral("/winmailXXXXXX"));
    // mkdtemp makes the folder with mode 0700.
    if (!::mkdtemp(pattern.data()))
        return QString();
    const QString folder = QFile::decodeName(pattern);
    QMutexLocker locker(&madeLock);
    madeHere().insert(folder);
    return folder;
}

int ORWinmailOutputFolder::removeEarlierFolders()
{
    const QString program = ORTempFolder::programFolder();
    if (program.isEmpty())
        return 0;
    const QStringList names =
        QDir(program).entryList({QStringLiteral("winmail*")},
                                QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    int removed = 0;
    for (const QString &name : names) {
        const QString folder = program + QLatin1Char('/') + name;
        {
            QMutexLocker locker(&madeLock);
            if (madeHere().contains(folder))
                continue;
        }
        if (ORArchiveFiles::removeItem(folder))
            ++removed;
    }
    return removed;
}

void ORWinmailOutputFolder::removeEarlierFoldersOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    removeEarlierFolders();
}
