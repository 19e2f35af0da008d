#include "platform/ORFileIcons.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStyle>

QIcon ORFileIcons::iconForPath(const QString &path)
{
    const QFileInfo info(path);
    QIcon icon;
    if (info.exists()) {
        static QFileIconProvider provider;
        icon = provider.icon(info);
    }
    if (icon.isNull()) {
        // Themes without the type's icon (and paths that are gone) still get one.
        const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
        icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    }
    if (icon.isNull() && qobject_cast<QApplication *>(QCoreApplication::instance()))
        icon = QApplication::style()->standardIcon(info.isDir() ? QStyle::SP_DirIcon
                                                                : QStyle::SP_FileIcon);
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
