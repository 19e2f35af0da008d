#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The icon that the desktop shows for a file, from its type (main thread only).
namespace ORFileIcons {

QIcon iconForPath(const QString &path);
// An archive's icon: its type's icon from the icon theme (by content, then by name),
// else the program's own archive icon.
QIcon archiveIconForPath(const QString &path);
// The icon drawn at size, for an icon label of that size.
QPixmap pixmapForPath(const QString &path, const QSize &size);

} // namespace ORFileIcons
