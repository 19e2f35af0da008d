#include "platform/ORTempFolder.h"

#include <QDir>
#include <QFile>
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

} // namespace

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
