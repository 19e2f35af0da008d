#pragma once

#include "platform/ORDesktop.h"

// The desktop on Linux: freedesktop Trash, the FileManager1 D-Bus interface for
// revealing, and QDesktopServices for opening.
class ORFreedesktop : public ORDesktop
{
public:
    bool moveToTrash(const QString &folder, const QStringList &names) override;
    void openFolder(const QString &path) override;
    void revealItem(const QString &path) override;
    // By the file's type and the desktop's associations of types and applications.
    bool canOpenFile(const QString &path) override;
    // Read from the desktop portal (org.freedesktop.portal.Settings).
    int colorScheme() override;
};
