#include "platform/ORTrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isFolder(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates each missing folder of path, from the top, with mode 0700.
bool makePrivatePath(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    QString done;
    for (const QString &part : clean.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        done += QLatin1Char('/') + part;
        if (isFolder(done))
            continue;
        if (::mkdir(QFile::encodeName(done).constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (!isFolder(done))
            return false;
    }
    return true;
}

bool exists(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

namespace ORTrash {

QString homeTrash()
{
    // The same data home that Qt trashes into ($XDG_DATA_HOME, else ~/.local/share).
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Trash"));
}

bool makeHomeTrash()
{
    const QString trash = homeTrash();
    return makePrivatePath(QDir(trash).filePath(QStringLiteral("files"))) &&
           makePrivatePath(QDir(trash).filePath(QStringLiteral("info")));
}

bool isInTrash(const QString &path)
{
    const QFileInfo item(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
    const QFileInfo files(item.absolutePath());
    if (files.fileName() != QLatin1String("files"))
        return false;
    const QFileInfo trash(files.absolutePath());
    const QString uid = QString::number(::getuid());
    if (trash.fileName() == QLatin1String(".Trash-") + uid)
        return true;
    if (trash.fileName() == uid &&
        QFileInfo(trash.absolutePath()).fileName() == QLatin1String(".Trash"))
        return true;
    const QFileInfo home(homeTrash());
    return trash.absoluteFilePath() == home.absoluteFilePath() ||
           (home.exists() && trash.canonicalFilePath() == home.canonicalFilePath());
}

bool moveToTrash(const QString &path)
{
    makeHomeTrash();
    // Where Qt writes when it finds no Trash: the current working folder.
    const QDir fallback = QDir::current();
    const bool hadFiles = exists(fallback.filePath(QStringLiteral("files")));
    const bool hadInfo = exists(fallback.filePath(QStringLiteral("info")));

    QString trashed;
    if (!QFile::moveToTrash(path, &trashed))
        return false;
    if (isInTrash(trashed))
        return true;

    // It went somewhere that is no Trash: it goes back, and what Qt made for it goes.
    const QString landed = QDir::current().absoluteFilePath(trashed);
    if (::rename(QFile::encodeName(landed).constData(), QFile::encodeName(path).constData()) != 0)
        std::fprintf(stderr, "tarnvale: %s was moved to %s, not to the Trash.\n",
                     qUtf8Printable(path), qUtf8Printable(landed));
    const QDir info(QFileInfo(QFileInfo(landed).absolutePath()).absolutePath() +
                    QStringLiteral("/info"));
    QFile::remove(info.filePath(QFileInfo(landed).fileName() + QStringLiteral(".trashinfo")));
    if (!hadFiles)
        fallback.rmdir(QStringLiteral("files"));
    if (!hadInfo)
        fallback.rmdir(QStringLiteral("info"));
    return false;
}

} // namespace ORTrash
