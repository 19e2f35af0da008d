#pragma once

#include <QCoreApplication>

class ORArchiveContentsViewController;

// What the browser tells about the archive on show: its comment above the tree, the
// Properties window, and a test of the archive in the task window. Part of the pane,
// which owns it.
class ORBrowserArchiveInfo
{
    Q_DECLARE_TR_FUNCTIONS(ORArchiveContentsViewController)
public:
    explicit ORBrowserArchiveInfo(ORArchiveContentsViewController &pane) : p(pane) {}

    // Reads the listed archive's comment on a worker and shows it above the tree.
    void showComment();
    void toggleProperties();
    void toggleTest();

private:
    ORArchiveContentsViewController &p;
};
