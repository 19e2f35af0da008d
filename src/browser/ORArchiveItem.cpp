#include "browser/ORArchiveItem.h"

ORArchiveItem::ORArchiveItem(const QString &path, const QString &name, bool folder)
    : isFolder(folder), itemPath(path), itemName(name)
{
}

QString ORArchiveItem::displayName() const
{
    const qsizetype slash = itemPath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? itemPath : itemPath.mid(slash + 1);
}
