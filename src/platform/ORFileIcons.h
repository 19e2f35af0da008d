#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The icon that the desktop shows for a file, from its type (main thread only).
namespace ORFileIcons {

// A path that does not exist (or ends in "/", for a folder) gets the icon of its name.
QIcon iconForPath(const QString &path);
// The icon of the type that the name tells (its extension), without looking at any file;
// one icon a type, kept, so that a million rows share a few icons.
QIcon iconForName(const QString &name, bool folder);
// An archive's icon: its type's icon from the icon theme (by content, then by name),
// else the program's own archive icon.
QIcon archiveIconForPath(const QString &path);
// The icon drawn at size, for an icon label of that size.
QPixmap pixmapForPath(const QString &path, const QSize &size);

} // namespace ORFileIcons
