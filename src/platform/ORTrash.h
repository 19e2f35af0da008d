#pragma once

#include <QString>

// The freedesktop.org Trash. Qt's QFile::moveToTrash needs the home trash's parent
// folder to exist; without it, it writes "files" and "info" into the current working
// folder. Here the home trash is made first, as freedesktop.org's Trash standard says, and
// an item is never left anywhere but in a Trash folder.
namespace ORTrash {

// $XDG_DATA_HOME/Trash, by default ~/.local/share/Trash.
QString homeTrash();
// Makes the home trash with its "files" and "info" folders: missing folders of the
// data home and the three Trash folders are created with mode 0700 (existing ones are
// left as they are). True when all three are folders.
bool makeHomeTrash();
// True when path lies directly in the "files" folder of a Trash: the home trash, or a
// volume's $topdir/.Trash/$uid or $topdir/.Trash-$uid.
bool isInTrash(const QString &path);
// Moves the item at path to the Trash. True when it is there; on false the item is
// where it was.
bool moveToTrash(const QString &path);

} // namespace ORTrash
