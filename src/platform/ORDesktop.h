#pragma once

#include <QString>
#include <QStringList>

// What the program asks of the desktop: the Trash, showing folders and items, the
// appearance. The real implementation is the default; tests install a recorder.
class ORDesktop
{
public:
    virtual ~ORDesktop() = default;

    // Moves the named items of folder to the Trash. True when every item went.
    virtual bool moveToTrash(const QString &folder, const QStringList &names) = 0;
    // Shows a folder's contents in the file manager.
    virtual void openFolder(const QString &path) = 0;
    // Shows the folder that holds path with the item selected.
    virtual void revealItem(const QString &path) = 0;
    // Opens a file with the desktop's default application for its type.
    virtual void openFile(const QString &path);
    // Whether the desktop has an application that opens the file at path.
    virtual bool canOpenFile(const QString &) { return true; }

    // The desktop's appearance preference ("color-scheme" of the freedesktop appearance
    // settings): 1 prefers dark, 2 prefers light, 0 no preference, -1 when unknown.
    virtual int colorScheme() { return -1; }

    // The desktop in use (the real one unless a test installed another).
    static ORDesktop *instance();
    // Installs desktop (not owned); nullptr goes back to the real one.
    static void setInstance(ORDesktop *desktop);
};
