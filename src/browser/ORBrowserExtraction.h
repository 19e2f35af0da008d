#pragma once

#include <QCoreApplication>
#include <QString>

class ORArchiveContentsViewController;
class QMimeData;

// The browser's extraction and drag-out: the whole archive or the selected entries as
// a job in the task window, a zip's selected rows written by the pane itself, and the
// files a drag out of the tree carries. Part of the pane, which owns it.
class ORBrowserExtraction
{
    Q_DECLARE_TR_FUNCTIONS(ORArchiveContentsViewController)
public:
    explicit ORBrowserExtraction(ORArchiveContentsViewController &pane) : p(pane) {}

    void toggleExtractAll();
    void toggleExtractSelectedItem();
    void extractBeing(const QString &destination);
    QMimeData *mimeDataForSelection();

private:
    bool isZipArchive() const;
    // Asks where, then extracts the selected rows there.
    void startToExtract();

    ORArchiveContentsViewController &p;
    // The destination chosen last, offered again.
    QString destArchivePath;
};
