#pragma once

#include <QDateTime>
#include <QIcon>
#include <QString>
#include <optional>

// One listed entry of an archive, or a folder of the tree that has no entry of its own
// (a made-up folder). What a row shows is computed once and kept here.
class ORArchiveItem
{
public:
    ORArchiveItem(const QString &path, const QString &name, bool folder);

    bool isFolder = false;
    // The item's placeholder in the listing folder.
    QString itemPath;
    // The entry's name inside the archive (a relative path such as "docs/a.txt"); for a
    // made-up folder, its last path component.
    QString itemName;
    // The entry index in the archive; -1 for a made-up folder.
    int index = -1;
    qint64 size = 0;
    QDateTime modified;

    // The last path component of the placeholder: the name the row shows.
    QString displayName() const;
    // Kept once shown.
    std::optional<QIcon> itemImage;
    std::optional<QString> sizeText;
    std::optional<QString> dateText;
};
