#include "app/ORJobSetup.h"

#include "app/AppDelegate.h"
#include "app/ORTaskQueueObject.h"
#include "app/ORTaskTrampoline.h"
#include "app/ORTaskWindow.h"
#include "extraction/ORArchiveManageController.h"
#include "extraction/ORArchiveTaskView.h"
#include "shared/CustomePanel.h"
#include "shared/ORNameElision.h"
#include "shared/ORPrefsDefault.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMetaObject>
#include <unistd.h>

void ORJobSetup::checkDestPathForArchiveController(const Job &controller, bool secondAttempt)
{
    Q_UNUSED(secondAttempt);
    const QString destination = controller->destination();
    const QString remembered = ORPrefsDefault::lastDestination();
    if (!destination.isEmpty() && QFileInfo(destination).isDir() &&
        ::access(QFile::encodeName(destination).constData(), W_OK) == 0) {
        prepareArchiveController(controller);
        return;
    }

    // The panel names what it is for: this archive, or the batch that shares its answer
    // (every job still without a destination). It starts in the last confirmed folder,
    // else in the archive's own.
    qsizetype batch = 0;
    for (const Job &job : std::as_const(d.archivecontrollerArray)) {
        if (!job->isCancelled() && job->destination().isEmpty())
            ++batch;
    }
    const QString message =
        batch > 1
            ? tr("Please select the extracted destination for %n archives", nullptr, int(batch))
            : tr("Please select the extracted destination for \"%1\"")
                  .arg(ORNameElision::elideMiddle(QFileInfo(controller->filename()).fileName()));
    const QString start = !remembered.isEmpty() && QFileInfo(remembered).isDir()
                              ? remembered
                              : QFileInfo(controller->filename()).absolutePath();

    // The setup task stays current while the panel is open: the next job waits.
    QFileDialog *dialog = CustomePanel::openPanelWithTitleMessage(
        message, tr("Extract"), false, false, true, true, start, QStringList(), d.mainwindow);
    dialog->setObjectName(QStringLiteral("destinationPanel"));
    d.panel = dialog;
    d.bringTaskWindowToFront();
    const QPointer<AppDelegate> self(&d);
    QObject::connect(dialog, &QDialog::finished, dialog, [self, dialog, controller](int result) {
        dialog->deleteLater();
        if (self)
            self->m_setup->archiveDestinationPanelDidEnd(dialog, result, controller);
    });
    dialog->open();
}

void ORJobSetup::archiveDestinationPanelDidEnd(QFileDialog *dialog, int returnCode,
                                               const Job &controller)
{
    if (d.panel == dialog)
        d.panel = nullptr;
    const QString chosen = dialog->selectedFiles().value(0);
    if (returnCode == QDialog::Accepted && !chosen.isEmpty()) {
        d.selectedDestinaion = chosen;
        ORPrefsDefault::setLastDestination(chosen);
        controller->setDestination(chosen);
        // A folder that turns out not to be writable either shows the panel again.
        QMetaObject::invokeMethod(
            &d, [this, controller] { checkDestPathForArchiveController(controller, true); },
            Qt::QueuedConnection);
    } else {
        QMetaObject::invokeMethod(
            &d, [this, controller] { cancelSetupForArchiveController(controller); },
            Qt::QueuedConnection);
    }
}

void ORJobSetup::prepareArchiveController(const Job &controller)
{
    // Opening reads the folder for volumes and a zip's central directory: on a worker,
    // while the setup task stays current so that the queues keep their order.
    controller->prepareInBackground(&d, [this, controller] {
        // The folder could not be scanned for the other volumes: once more. (Access to
        // the folder needs no grant here.)
        if (controller->volumeScanningFailed()) {
            controller->prepareInBackground(
                &d, [this, controller] { finishSetupForArchiveController(controller); });
            return;
        }
        finishSetupForArchiveController(controller);
    });
}

void ORJobSetup::finishSetupForArchiveController(const Job &controller)
{
    d.dropJobsCoveredBy(controller);
    if (ORArchiveTaskView *view = d.taskViewForController(controller.get())) {
        view->updateWaitView();
        view->setCancelAction("cancelArchiveTaskViewBeforeExtract", &d);
    }
    d.extracttasks->taskWithTarget(&d).record(&AppDelegate::beginExtractForArchiveController,
                                              controller);
    d.setuptasks->finishCurrentTask();
}

void ORJobSetup::cancelSetupForArchiveController(Job controller)
{
    d.removeTaskViewOf(controller.get());
    d.removeJob(controller.get(), false);
    d.setuptasks->finishCurrentTask();
}