#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>

class ORArchiveContentsViewController;
class ORArchiveEdit;
class QModelIndex;

struct ORTreeNode;

// The browser's changes of the archive on show: adding files and folders, new folders,
// renames and deletions, each asked for and then written on a worker behind the pane's
// overlay. Part of the pane, which owns it.
class ORBrowserChanges
{
    Q_DECLARE_TR_FUNCTIONS(ORArchiveContentsViewController)
public:
    // Connects the pane's widgets of this job.
    explicit ORBrowserChanges(ORArchiveContentsViewController &pane);

    // Why the archive on show cannot be changed, in a sentence; empty when it can.
    QString changeBlocker() const;
    void updateChangeButtons(bool listed);
    void toggleAddItems();
    void addFiles(const QStringList &paths, const QModelIndex &at);
    void toggleNewFolder();
    void toggleRename();
    void toggleDelete();
    void applyChange(const ORArchiveEdit &edit, const QString &done, const QString &reveal);
    // The password needed for a change, checked, then the change.
    void tryChangePassword(const QString &password);
    // Selects the row of the entry with that cleaned name.
    void revealEntry(const QString &name);
    // The overlay's phase and count of the change being written.
    void showProgressOfChange();

private:
    // The folder that the node stands for, or holds when it is a file, as a cleaned name.
    QString folderOf(const ORTreeNode *node) const;
    // The child of node whose row shows name, or null.
    const ORTreeNode *childNamed(const ORTreeNode *node, const QString &name) const;
    // Asks for a name in a small window; accepted with the name.
    void askForName(const QString &title, const QString &label, const QString &name,
                    const std::function<QString(const QString &)> &problem,
                    const std::function<void(const QString &)> &accepted);

    ORArchiveContentsViewController &p;
};
