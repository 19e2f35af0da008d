#pragma once

#include <QString>
#include <functional>

class QObject;

// What earlier runs left behind, removed at start-up.
namespace ORLeftoverCleanup {

// The only names the start-up clean-up deletes, whatever the settings list.
bool isTemporaryFolderPath(const QString &path);
// Deletes, in the background, the temporary folders whose owning process has ended
// (only names that isTemporaryFolderPath takes) and the staging folders of dragged-out
// and opened files older than a few days; done runs on context's thread afterwards.
void clearTempFolders(QObject *context, std::function<void()> done);

} // namespace ORLeftoverCleanup
