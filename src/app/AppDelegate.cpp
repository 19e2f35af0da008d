#include "app/AppDelegate.h"

#include "app/ORJobNotification.h"
#include "app/ORJobSetup.h"
#include "app/ORLaunchBatch.h"
#include "app/ORLeftoverCleanup.h"
#include "app/ORTaskQueueObject.h"
#include "app/ORTaskTrampoline.h"
#include "app/ORTaskWindow.h"
#include "archive/writers/ORArchiveOutput.h"
#include "extraction/ORArchiveManageController.h"
#include "extraction/ORArchiveTaskView.h"
#include "extraction/ORTaskListsView.h"
#include "shared/CustomePanel.h"
#include "shared/OREncodePopButton.h"
#include "shared/ORExtractionSession.h"
#include "shared/ORNameElision.h"
#include "shared/ORPrefsDefault.h"
#include "shared/ORSupportedFormats.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <cstdio>

namespace {

// Whether the live job does the work asked for: tests or extracts, with the same entries.
bool doesSameWork(const AppDelegate::Job &job, bool testsOnly, const QList<int> &selection)
{
    return !job->isCancelled() && job->testsOnly() == testsOnly &&
           job->entrySelection() == selection;
}

} // namespace

AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent), setuptasks(new ORTaskQueueObject(this)),
      extracttasks(new ORTaskQueueObject(this)), mainwindow(new ORTaskWindow),
      btnEncodePopButton(std::make_unique<OREncodePopButton>()),
      m_setup(std::make_unique<ORJobSetup>(*this))
{
    setuptasks->setObjectName(QStringLiteral("setuptasks"));
    extracttasks->setObjectName(QStringLiteral("extracttasks"));
    setuptasks->setFinishAction("setupQueueEmpty", this);
    // A compression killed half-way leaves its hidden folder listed for the next start.
    ORArchiveOutput::setFolderRecorder([](const QString &folder, bool made) {
        if (made)
            ORPrefsDefault::rememberTempDirectory(folder);
        else
            ORPrefsDefault::forgetTempDirectory(folder);
    });
    extracttasks->setFinishAction("extractQueueEmpty", this);
}

AppDelegate::~AppDelegate()
{
    delete mainwindow;
}

ORTaskListsView *AppDelegate::taskListsView() const
{
    return mainwindow->taskListsView();
}

// ---- start-up ----

void AppDelegate::awakeFromNib()
{
    taskListsView()->setResizeAction("listResized", this);

    btnEncodePopButton->buildEncodingListWithAutoDetect();
    const qint64 encoding = ORPrefsDefault::fileEncode();
    if (encoding == 0 || !btnEncodePopButton->selectItemWithTag(encoding))
        btnEncodePopButton->selectItemWithTag(0);
    // The pop-up shows the filename-encoding setting, and a choice in it is the setting.
    connect(btnEncodePopButton.get(), &QComboBox::activated, this,
            [this] { ORPrefsDefault::setFileEncode(btnEncodePopButton->selectedTag()); });

    clearTempFolders();
}

void AppDelegate::applicationDidFinishLaunching()
{
    ORPrefsDefault::writeLaunchValues();
}

void AppDelegate::clearTempFolders()
{
    ORLeftoverCleanup::clearTempFolders(this, [this] { emit tempFoldersCleared(); });
}

// ---- entry points ----

bool AppDelegate::applicationOpenFile(const QString &path)
{
    if (path.isNull())
        return true;
    if (!ORPrefsDefault::listArchive() || ORPrefsDefault::changeViewMode() || !archiveLister)
        unarchiveZip(path);
    else
        archiveLister(path);
    return true;
}

void AppDelegate::unarchiveZip(const QString &path)
{
    ORExtractionSession::shared().setEntrySelectionList({});
    // A path whose links cannot be resolved (it is gone) is dropped.
    const QString resolved = QFileInfo(path).canonicalFilePath();
    if (!resolved.isEmpty())
        createArchiveForPath(resolved, int(ORPrefsDefault::extractToFolder()));
}

void AppDelegate::unarchiveZip(const QString &path, const QList<int> &indices)
{
    const QString resolved = QFileInfo(path).canonicalFilePath();
    if (resolved.isEmpty())
        return;
    // The job takes its own copy of the list when it is made; the list is emptied again
    // so that no later request inherits it.
    ORExtractionSession::shared().setEntrySelectionList(indices);
    createArchiveForPath(resolved, int(ORPrefsDefault::extractToFolder()));
    ORExtractionSession::shared().setEntrySelectionList({});
}

void AppDelegate::extractToCurrentFolderWithPasteboard(const QStringList &paths)
{
    ORExtractionSession::shared().setEntrySelectionList({});
    createArchiveForPaths(ORSupportedFormats::filterSupportedPaths(paths), NextToArchive);
}

void AppDelegate::extractToDesktopWithPasteboard(const QStringList &paths)
{
    ORExtractionSession::shared().setEntrySelectionList({});
    createArchiveForPaths(ORSupportedFormats::filterSupportedPaths(paths), DesktopFolder);
}

void AppDelegate::extractToOthersWithPasteboard(const QStringList &paths)
{
    ORExtractionSession::shared().setEntrySelectionList({});
    createArchiveForPaths(ORSupportedFormats::filterSupportedPaths(paths), AskUser);
}

void AppDelegate::extractToCurrentFolder()
{
    selectAndUnarchiveFilesWithDestination(NextToArchive);
}

void AppDelegate::extractToDesktop()
{
    selectAndUnarchiveFilesWithDestination(DesktopFolder);
}

void AppDelegate::extractToOthers()
{
    selectAndUnarchiveFilesWithDestination(AskUser);
}

void AppDelegate::askForArchives(const QString &title, const QString &button,
                                 std::function<void(const QStringList &)> chosen)
{
    if (openPanel) {
        // One panel at a time: the open one comes to the front.
        openPanel->raise();
        openPanel->activateWindow();
        return;
    }
    // A sheet of the window the command came from (the main window), else free-standing.
    QFileDialog *dialog = CustomePanel::openPanelWithTitleMessage(
        title, button, true, true, false, false, QString(), ORSupportedFormats::fileFormatArray(),
        QApplication::activeWindow());
    dialog->setObjectName(QStringLiteral("archiveOpenPanel"));
    openPanel = dialog;
    const QPointer<AppDelegate> self(this);
    connect(dialog, &QDialog::finished, dialog, [self, dialog, chosen](int result) {
        dialog->deleteLater();
        if (self && result == QDialog::Accepted)
            chosen(dialog->selectedFiles());
    });
    dialog->open();
}

void AppDelegate::selectAndUnarchiveFilesWithDestination(int kind)
{
    askForArchives(tr("Select archives to extract"), tr("Extract"),
                   [this, kind](const QStringList &paths) {
                       QList<QUrl> urls;
                       for (const QString &path : paths)
                           urls << QUrl::fromLocalFile(path);
                       ORExtractionSession::shared().setEntrySelectionList({});
                       createArchiveForUrls(urls, kind);
                   });
}

void AppDelegate::testArchives()
{
    askForArchives(tr("Select archives to test"), tr("Test"),
                   [this](const QStringList &paths) { testArchiveForPaths(paths); });
}

void AppDelegate::testArchiveForPath(const QString &path)
{
    queueJob(path, NextToArchive, true);
}

void AppDelegate::testArchiveForPaths(const QStringList &paths)
{
    for (const QString &path : paths)
        testArchiveForPath(path);
}

std::shared_ptr<ORLaunchBatch> AppDelegate::handleLaunchRequest(int kind, const QStringList &paths)
{
    auto batch = std::make_shared<ORLaunchBatch>();
    currentBatch = batch;
    ORExtractionSession::shared().setEntrySelectionList({});
    switch (kind) {
    case NextToArchive:
    case DesktopFolder:
    case AskUser:
        // Named on the command line, not offered by a Services pasteboard: each path is
        // a job, and one that no reader opens ends in its row with the reason.
        createArchiveForPaths(paths, kind);
        break;
    case TestRequest:
        testArchiveForPaths(paths);
        break;
    default:
        for (const QString &path : paths) {
            // A missing file is reported in its row rather than dropped.
            if (!QFileInfo::exists(path))
                createArchiveForPath(path, int(ORPrefsDefault::extractToFolder()));
            else
                applicationOpenFile(path);
        }
        break;
    }
    currentBatch.reset();
    batch->seal();
    return batch;
}

// ---- creating jobs ----

void AppDelegate::createArchiveForPath(const QString &path, int destination)
{
    queueJob(path, destination, false);
}

void AppDelegate::queueJob(const QString &path, int destination, bool testsOnly)
{
    // Only a prepared job knows all of its volumes: a second request for the same file
    // (or another volume of it) is caught here once the first job has been prepared, and
    // one queued before that goes when the first is prepared (dropJobsCoveredBy).
    // A request for other entries of the same archive is a job of its own.
    // A test and an extraction of the same archive are two jobs.
    const Job existing = archiveControllerForFile(
        path, testsOnly, ORExtractionSession::shared().entrySelectionList());
    if (existing) {
        // The request waits for the job that already covers the file.
        if (currentBatch && !jobBatches.value(existing.get()).contains(currentBatch)) {
            currentBatch->addJob();
            jobBatches[existing.get()].append(currentBatch);
        }
        return;
    }
    Job controller = ORArchiveManageController::initWithFilename(path);
    controller->setTestsOnly(testsOnly);
    // A test writes nothing: it has no destination to ask for.
    if (!testsOnly)
        controller->setDestination(destPathForFileName(path, destination));
    if (currentBatch) {
        currentBatch->addJob();
        jobBatches[controller.get()].append(currentBatch);
    }
    addArchiveController(controller);
}

void AppDelegate::createArchiveForPaths(const QStringList &paths, int destination)
{
    for (const QString &path : paths)
        createArchiveForPath(path, destination);
}

void AppDelegate::createArchiveForUrls(const QList<QUrl> &urls, int destination)
{
    for (const QUrl &url : urls)
        createArchiveForPath(url.toLocalFile(), destination);
}

QString AppDelegate::destPathForFileName(const QString &path, int type) const
{
    switch (type) {
    case DesktopFolder:
        return ORPrefsDefault::desktop();
    case AskUser:
        return QString();
    default:
        return QFileInfo(path).absolutePath();
    }
}

AppDelegate::Job AppDelegate::archiveControllerForFile(const QString &path, bool testsOnly,
                                                       const QList<int> &selection) const
{
    for (const Job &controller : archivecontrollerArray) {
        if (doesSameWork(controller, testsOnly, selection) &&
            controller->allFilenames().contains(path))
            return controller;
    }
    return nullptr;
}

void AppDelegate::dropJobsCoveredBy(const Job &covering)
{
    const QStringList files = covering->allFilenames();
    for (const Job &job : QList<Job>(archivecontrollerArray)) {
        if (job == covering ||
            !doesSameWork(job, covering->testsOnly(), covering->entrySelection()) ||
            !files.contains(job->filename()))
            continue;
        // Its requests wait for the covering job; its queued setup sees the mark and
        // drops it without a failure.
        QList<std::shared_ptr<ORLaunchBatch>> &waiting = jobBatches[covering.get()];
        for (const std::shared_ptr<ORLaunchBatch> &batch : jobBatches.take(job.get())) {
            if (waiting.contains(batch))
                batch->jobEnded(true);
            else
                waiting.append(batch);
        }
        removeTaskViewOf(job.get());
        job->setIsCancelled(true);
        removeJob(job.get(), true);
    }
}

void AppDelegate::addArchiveController(const Job &controller)
{
    auto *view = new ORArchiveTaskView;
    view->setCancelAction("cancelArchiveTaskViewBeforeSetup", this);
    view->setArchiveController(controller);
    view->setupWaitView();
    taskListsView()->addTaskView(view);
    controller->setTaskView(view);
    archivecontrollerArray.append(controller);
    bringTaskWindowToFront();
    setuptasks->taskWithTarget(this).record(&AppDelegate::setupExtractArchiveController,
                                            controller);
}

// ---- setup ----

void AppDelegate::setupExtractArchiveController(Job controller)
{
    if (controller->isCancelled()) {
        // Its row went with the cancel click.
        removeJob(controller.get(), false);
        setuptasks->finishCurrentTask();
        return;
    }
    // While the job is being set up its cancel button does nothing.
    if (ORArchiveTaskView *view = taskViewForController(controller.get()))
        view->setCancelAction(QByteArray(), nullptr);
    if (controller->destination().isEmpty())
        controller->setDestination(selectedDestinaion);
    // A file that is not there is reported at once: no folder is asked for it; nor for a
    // test, which writes nothing.
    if (controller->testsOnly() || !QFileInfo::exists(controller->filename())) {
        m_setup->prepareArchiveController(controller);
        return;
    }
    m_setup->checkDestPathForArchiveController(controller, false);
}

void AppDelegate::cancelArchiveTaskViewBeforeSetup(QObject *sender)
{
    auto *view = qobject_cast<ORArchiveTaskView *>(sender);
    if (!view)
        return;
    // The job stays queued; its task sees the mark and drops it.
    Job controller = view->archiveController();
    removeTaskView(view);
    if (controller)
        controller->setIsCancelled(true);
}

void AppDelegate::cancelArchiveTaskViewBeforeExtract(QObject *sender)
{
    cancelArchiveTaskViewBeforeSetup(sender);
}

// ---- extraction ----

void AppDelegate::beginExtractForArchiveController(Job controller)
{
    if (controller->isCancelled()) {
        removeJob(controller.get(), false);
        extracttasks->finishCurrentTask();
        return;
    }
    if (ORArchiveTaskView *view = taskViewForController(controller.get()))
        view->setupProgressViewInPreparingMode();
    // The task stays current until the job's finish action.
    controller->runWithFinishAction("archiveControllerFinished", this);
}

void AppDelegate::archiveControllerFinished(QObject *sender)
{
    auto *controller = qobject_cast<ORArchiveManageController *>(sender);
    // Holds the job until this handler is done with it.
    Job keep;
    for (const Job &job : std::as_const(archivecontrollerArray)) {
        if (job.get() == controller)
            keep = job;
    }
    if (controller)
        ORJobNotification::notifyJobEnded(controller);
    removeJob(controller,
              controller && controller->outcome() == ORArchiveManageController::Outcome::Succeeded);
    using Outcome = ORArchiveManageController::Outcome;
    ORArchiveTaskView *view = taskViewForController(controller);
    // A test tells its result either way.
    const bool tested =
        controller && controller->testsOnly() &&
        (controller->outcome() == Outcome::Failed || controller->outcome() == Outcome::Succeeded);
    const bool told = controller && (tested || controller->outcome() == Outcome::Failed ||
                                     controller->outcome() == Outcome::Incomplete);
    if (view && told && !controller->outcomeMessage().isEmpty() &&
        !ORArchiveManageController::isUnattended())
        keepRowWithMessage(view,
                           tested ? tr("%1: %2").arg(QFileInfo(controller->filename()).fileName(),
                                                     controller->outcomeMessage())
                                  : controller->outcomeMessage(),
                           tested && controller->outcome() == Outcome::Succeeded);
    else
        removeTaskViewOf(controller);
    extracttasks->finishCurrentTask();
}

void AppDelegate::keepRowWithMessage(ORArchiveTaskView *view, const QString &message, bool intact)
{
    if (printsMessages)
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    // The job is over: its row stays, with nothing left to cancel, until its message
    // has been read; the queue goes on at once.
    view->setCancelAction(QByteArray(), nullptr);
    const QPointer<ORArchiveTaskView> row(view);
    view->showResult(message, intact, [this, row] {
        if (!row)
            return;
        removeTaskView(row);
        hideTaskWindowIfDone();
    });
}

void AppDelegate::hideTaskWindowIfDone()
{
    if (setuptasks->isEmpty() && extracttasks->isEmpty() && taskListsView()->taskViews().isEmpty())
        hideTaskWindow();
}

// ---- idle ----

void AppDelegate::setupQueueEmpty(QObject *)
{
    if (extracttasks->isEmpty())
        becameIdle();
    // The folder chosen in the panel serves one batch only.
    selectedDestinaion.clear();
}

void AppDelegate::extractQueueEmpty(QObject *)
{
    if (setuptasks->isEmpty())
        becameIdle();
    // A password applied to all archives lasts as long as the batch.
    ORExtractionSession::shared().clearGlobalPassword();
}

void AppDelegate::becameIdle()
{
    // Rows of jobs that ended with a message stay until they have been read.
    if (taskListsView()->taskViews().isEmpty())
        hideTaskWindow();
    emit idle();
    if (quitWhenIdle)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
}

void AppDelegate::hideTaskWindow()
{
    if (mainwindow->isMinimized())
        mainwindow->close();
    else
        mainwindow->hide();
}

void AppDelegate::bringTaskWindowToFront()
{
    mainwindow->show();
    mainwindow->raise();
    mainwindow->activateWindow();
}

void AppDelegate::listResized(QObject *)
{
    mainwindow->fitToList();
}

// ---- jobs and rows ----

ORArchiveTaskView *
AppDelegate::taskViewForController(const ORArchiveManageController *controller) const
{
    if (!controller)
        return nullptr;
    for (DDTaskView *row : taskListsView()->taskViews()) {
        auto *view = qobject_cast<ORArchiveTaskView *>(row);
        if (view && view->archiveController().get() == controller)
            return view;
    }
    return nullptr;
}

void AppDelegate::removeJob(const ORArchiveManageController *controller, bool ok)
{
    for (qsizetype i = 0; i < archivecontrollerArray.size(); ++i) {
        if (archivecontrollerArray.at(i).get() == controller) {
            archivecontrollerArray.removeAt(i);
            if (!ok)
                anyJobFailed = true;
            for (const std::shared_ptr<ORLaunchBatch> &batch : jobBatches.take(controller))
                batch->jobEnded(ok);
            return;
        }
    }
}

void AppDelegate::removeTaskViewOf(const ORArchiveManageController *controller)
{
    removeTaskView(taskViewForController(controller));
}

void AppDelegate::removeTaskView(ORArchiveTaskView *view)
{
    if (!view)
        return;
    // The job must not reach its row once the row is gone.
    Job controller = view->archiveController();
    if (controller && controller->taskView() == view)
        controller->setTaskView(nullptr);
    taskListsView()->removeTaskView(view);
    if (controller && controller->isExtracting()) {
        // Its worker may still be talking to the row: the row goes when the job ends.
        view->hide();
        controller->setIsCancelled(true);
        connect(controller.get(), &ORArchiveManageController::finished, view,
                &QObject::deleteLater);
        return;
    }
    view->deleteLater();
}
