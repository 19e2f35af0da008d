#include "platform/ORFileIcons.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QStyle>

QIcon ORFileIcons::iconForName(const QString &name, bool folder)
{
    static QHash<QString, QIcon> byType;
    static const QMimeDatabase types;
    const QMimeType type = folder ? types.mimeTypeForName(QStringLiteral("inode/directory"))
                                  : types.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    const QString key = (folder ? QStringLiteral("/") : QString()) + type.name();
    const auto found = byType.constFind(key);
    if (found != byType.cend())
        return *found;
    QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    if (icon.isNull() && folder)
        icon = QIcon::fromTheme(QStringLiteral("folder"));
    if (icon.isNull() && qobject_cast<QApplication *>(QCoreApplication::instance()))
        icon =
            QApplication::style()->standardIcon(folder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
    byType.insert(key, icon);
    return icon;
}

QIcon ORFileIcons::iconForPath(const QString &path)
{
    if (path.endsWith(QLatin1Char('/')))
        return iconForName(path, true);
    const QFileInfo info(path);
    QIcon icon;
    if (info.exists()) {
        static QFileIconProvider provider;
        icon = provider.icon(info);
    }
    if (icon.isNull()) // themes without the type's icon, and paths that are not there
        icon = iconForName(info.fileName(), info.isDir());
    return icon;
}

QPixmap ORFileIcons::pixmapForPath(const QString &path, const QSize &size)
{
    return iconForPath(path).pixmap(size);
}

QIcon ORFileIcons::archiveIconForPath(const QString &path)
{
    const QMimeDatabase types;
    for (const QMimeType &type : {types.mimeTypeForFile(path),
                                  types.mimeTypeForFile(path, QMimeDatabase::MatchExtension)}) {
        for (const QString &name : {type.iconName(), type.genericIconName()}) {
            if (QIcon::hasThemeIcon(name))
                return QIcon::fromTheme(name);
        }
    }
    return QIcon(QStringLiteral(":/icons/archive.svg"));
}
