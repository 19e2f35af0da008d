#pragma once

#include <QString>

// The program's private temporary folder: the browser keeps its listings there and
// the winmail pane its output, and every listing deletes the other folders in it, so
// it belongs to this program and user alone (mode 0700, owned by the user, never a
// link). It lies in $XDG_RUNTIME_DIR/tarnvale, else in the user's cache folder.
namespace ORTempFolder {

// The folder, created when missing; empty when no private folder can be had.
QString programFolder();
// A new, empty private folder (mode 0700) whose name begins with prefix, beside the
// program folder rather than inside it, so that the clean-up of listings leaves it
// alone; empty on failure. Used for files that are opened, previewed or dragged out.
QString makeStagingFolder(const QString &prefix);
// Deletes the staging folders that nothing has changed in for maxAgeDays days: files
// dragged out or opened stay there until then (another program may still be reading
// them), so they do not pile up where no logout clears them.
void removeOldStagingFolders(int maxAgeDays);
// Makes path a private folder of the user: created with mode 0700 when missing;
// an existing one must be a real folder owned by the user and is set to 0700.
bool makePrivate(const QString &path);

} // namespace ORTempFolder
