#pragma once

#include <QCoreApplication>
#include <QString>

class ORArchiveContentsViewController;
class QModelIndex;

// The browser's preview and opening of entries: an entry is written to a private
// staging folder and shown in the shared preview window, or opened with its
// application (and watched, to be offered back when it is saved there). Part of the
// pane, which owns it.
class ORBrowserPreview
{
    Q_DECLARE_TR_FUNCTIONS(ORArchiveContentsViewController)
public:
    // Connects the pane's widgets of this job.
    explicit ORBrowserPreview(ORArchiveContentsViewController &pane);

    void togglePreview();
    void openItem(const QModelIndex &index);

private:
    // Opens a written file with its application, or says that the desktop has none.
    void openWrittenFile(const QString &file);

    ORArchiveContentsViewController &p;
};
