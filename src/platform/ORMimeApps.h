#pragma once

#include <QString>
#include <QStringList>

// Which applications the desktop associates with a file type, read from the freedesktop
// association files: mimeapps.list (the user's and the system's, desktop-specific ones
// first) and the mimeinfo.cache files of the applications folders.
namespace ORMimeApps {

// Where the association files and desktop entries are looked for, most important first.
struct Folders
{
    QStringList config;       // mimeapps.list
    QStringList applications; // mimeapps.list, mimeinfo.cache and the desktop entries
    QStringList desktops;     // the current desktops' names, for NAME-mimeapps.list
};

// The folders of the freedesktop base directories and $XDG_CURRENT_DESKTOP.
Folders standardFolders();

// Whether some installed application is associated with mimeType or with a type it
// inherits from (text/x-csrc from text/plain, for instance), leaving out associations
// that a mimeapps.list removes.
bool hasApplicationFor(const QString &mimeType, const Folders &folders = standardFolders());

} // namespace ORMimeApps
