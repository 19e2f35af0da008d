#include "shared/ORUtilities.h"

#include "platform/ORDesktop.h"
#include "platform/ORImageTypes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <sys/stat.h>

bool ORUtilities::isDarkMode()
{
    switch (ORDesktop::instance()->colorScheme()) {
    case 1:
        return true;
    case 2:
        return false;
    default:
        break;
    }
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    return window.lightnessF() < 0.5;
}

bool ORUtilities::isFolder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

std::optional<QStringList> ORUtilities::contentsOfFolder(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir() || !info.isReadable())
        return std::nullopt;
    QDir dir(path);
    if (!dir.isReadable())
        return std::nullopt;
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDir::Unsorted);
}

qint64 ORUtilities::fileSizeForPath(const QString &path)
{
    struct stat st;
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return qint64(st.st_size);
}

qint64 ORUtilities::folderSizeForPath(const QString &path)
{
    if (path.isEmpty())
        return 0;
    qint64 total = 0;
    // QDirIterator does not descend through links to folders unless told to.
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        total += fileSizeForPath(it.next());
    return total;
}

QString ORUtilities::sizeFormatForNumber(qint64 bytes)
{
    // Single precision on purpose: the shown digits are those of a float.
    const float value = float(bytes);
    if (value > 1073741824.0f)
        return QString::asprintf("%.2f GB", double(value * (1.0f / 1073741824.0f)));
    if (bytes >= 1048577)
        return QString::asprintf("%.2f MB", double(value * (1.0f / 1048576.0f)));
    if (bytes >= 1025)
        return QString::asprintf("%.2f KB", double(value * (1.0f / 1024.0f)));
    return QString::asprintf("%lld B", static_cast<long long>(bytes < 0 ? 0 : bytes));
}

bool ORUtilities::isImageForPath(const QString &path)
{
    return ORImageTypes::isReadableImage(path);
}

QString ORUtilities::stringLongFromDate(const QDateTime &date)
{
    if (!date.isValid())
        return QString();
    // The calendar year ("yyyy"): the week-based year would show 30 December 2024 as
    // 2025/12/30.
    return date.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm"));
}
