#include "platform/ORTempFolder.h"

#include "archive/core/ORArchiveFiles.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder that holds the program folder and the staging folders.
QString baseFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QString base = QFile::decodeName(runtime) + QStringLiteral("/tarnvale");
        if (ORTempFolder::makePrivate(base))
            return base;
    }
    QString cache = QFile::decodeName(qgetenv("XDG_CACHE_HOME"));
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache))
        cache = QDir::homePath() + QStringLiteral("/.cache");
    QDir().mkpath(cache + QStringLiteral("/tarnvale"));
    const QString base = cache + QStringLiteral("/tarnvale/temporary");
    return ORTempFolder::makePrivate(base) ? base : QString();
}

// True when the folder or anything in it was changed after cutoff (links not followed).
bool changedSince(const QString &folder, qint64 cutoff)
{
    const auto changed = [cutoff](const QString &path) {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) != 0 || st.st_mtime > cutoff;
    };
    if (changed(folder))
        return true;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (changed(it.next()))
            return true;
    }
    return false;
}

} // namespace

void ORTempFolder::removeOldStagingFolders(int maxAgeDays)
{
    const QString base = baseFolder();
    if (base.isEmpty())
        return;
    // Only the names makeStagingFolder() gives; the listings folder has its own clean-up.
    static const QRegularExpression name(QStringLiteral("^(drag|open|preview)-[A-Za-z0-9]{6}$"));
    const qint64 cutoff = QDateTime::currentDateTime().addDays(-maxAgeDays).toSecsSinceEpoch();
    const QFileInfoList entries =
        QDir(base).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        struct stat st;
        if (!name.match(entry.fileName()).hasMatch() ||
            ::lstat(QFile::encodeName(entry.filePath()).constData(), &st) != 0 ||
            !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
            continue;
        if (!changedSince(entry.filePath(), cutoff))
            ORArchiveFiles::removeItem(entry.filePath());
    }
}

bool ORTempFolder::makePrivate(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st;
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    if ((st.st_mode & 07777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

QString ORTempFolder::programFolder()
{
    const QString base = baseFolder();
    if (base.isEmpty())
        return QString();
    const QString folder = base + QStringLiteral("/listings");
    return makePrivate(folder) ? folder : QString();
}

QString ORTempFolder::makeStagingFolder(const QString &prefix)
{
    const QString base = baseFolder();
    if (base.isEmpty())
        return QString();
    QByteArray pattern = QFile::encodeName(base + QLatin1Char('/') + prefix) + "-XXXXXX";
    // mkdtemp makes the folder with mode 0700.
    if (!::mkdtemp(pattern.data()))
        return QString();
    return QFile::decodeName(pattern);
}
