#pragma once

#include <QCoreApplication>
#include <QString>
#include <memory>

class ORArchiveContentsViewController;
struct ORTreeNode;

// The browser's listing: opens an archive, reads its entries on a worker behind the
// pane's progress overlay, asks for the names' encoding or the password when it must,
// and shows the tree. Part of the pane, which owns it.
class ORBrowserListing
{
    Q_DECLARE_TR_FUNCTIONS(ORArchiveContentsViewController)
public:
    explicit ORBrowserListing(ORArchiveContentsViewController &pane) : p(pane) {}

    // The listing state shared by every pane (ORArchiveContentsViewController::ListingState).
    static int listingState();

    // Lists the archive when listing is on (or forceListing), else hands it to a job.
    void getArchiveContainerWithPath(const QString &path, bool forceListing = false);
    // Lists the archive on show again after a change, with the password it had.
    void relistArchive();
    void askForPassword(bool again);
    void togglePasswordOK();
    void togglePasswordCancel();
    // The encoding bar: the samples follow the pop-up, List reads the names with it.
    void updateSamples();
    void listWithEncoding(quint32 encoding);

private:
    void startListing(const QString &path);
    void showTree(std::unique_ptr<ORTreeNode> tree);
    void showInformation();
    void askForEncoding();
    // Asks for the password, or tries the one an archive was changed with.
    void askOrTryPassword(const QString &known);
    void tryPassword(const QString &password);

    ORArchiveContentsViewController &p;
};
