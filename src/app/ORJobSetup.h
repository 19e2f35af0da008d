#pragma once

#include <QCoreApplication>
#include <memory>

class AppDelegate;
class ORArchiveManageController;
class QFileDialog;

// The setup queue's steps of an extraction job, one job at a time: its destination
// (asked for with the destination panel when it has none, or none that can be written),
// then its preparation on a worker; the job then waits in the extract queue. Part of
// the application's delegate, which owns it.
class ORJobSetup
{
    Q_DECLARE_TR_FUNCTIONS(AppDelegate)
public:
    using Job = std::shared_ptr<ORArchiveManageController>;

    explicit ORJobSetup(AppDelegate &delegate) : d(delegate) {}

    void checkDestPathForArchiveController(const Job &controller, bool secondAttempt);
    void archiveDestinationPanelDidEnd(QFileDialog *panel, int returnCode, const Job &controller);
    void prepareArchiveController(const Job &controller);
    void finishSetupForArchiveController(const Job &controller);
    void cancelSetupForArchiveController(Job controller);

private:
    AppDelegate &d;
};
