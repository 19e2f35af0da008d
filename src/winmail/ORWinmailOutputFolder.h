#pragma once

#include <QString>

// The winmail pane's output folders: private folders named "winmail…" in the program's
// temporary folder, one per opened file, kept until the program starts again.
namespace ORWinmailOutputFolder {

// A new empty folder (mode 0700) whose name begins with "winmail"; empty on failure.
QString make();
// Removes every output folder left by earlier runs; folders made since this process
// started stay. Returns how many were removed.
int removeEarlierFolders();
// removeEarlierFolders() the first time in a process, then nothing.
void removeEarlierFoldersOnce();

} // namespace ORWinmailOutputFolder
