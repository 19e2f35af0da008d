#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class ORArchiveContentsViewController;

// The browser's update bar: an entry opened from the tree and saved in another program
// is offered back to the archive, one file at a time, until it is updated or ignored.
// Part of the pane, which owns it.
class ORBrowserUpdates
{
    Q_DECLARE_TR_FUNCTIONS(ORArchiveContentsViewController)
public:
    // Connects the bar's buttons and the pane's watch of opened entries.
    explicit ORBrowserUpdates(ORArchiveContentsViewController &pane);

    // Offers the next changed file, when the archive is on show and the bar is free.
    void showNextUpdate();
    void toggleUpdateEntry();
    void toggleIgnoreUpdate();
    // The entries opened so far are no longer watched nor offered back.
    void forget();

private:
    ORArchiveContentsViewController &p;
    QStringList pendingUpdates; // changed files not yet offered
};
