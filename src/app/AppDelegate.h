#pragma once

#include <QFileDialog>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

class ORArchiveManageController;
class ORJobSetup;
class ORLaunchBatch;
class ORArchiveTaskView;
class OREncodePopButton;
class ORTaskListsView;
class ORTaskQueueObject;
class ORTaskWindow;

// The application's delegate: turns archive paths into extraction jobs and drives each
// job through the setup queue (destination and preparation, one at a time, so that at
// most one destination panel is open) and the extract queue (one extraction at a
// time). Jobs are shown in the task window, which is hidden whenever both queues are
// idle. Everything here runs on the main thread.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    using Job = std::shared_ptr<ORArchiveManageController>;

    // Destination kinds of the entry points: next to the archive, the desktop setting's
    // folder, or asked for with the destination panel. Any other value means NextToArchive.
    enum DestinationKind { NextToArchive = 1, DesktopFolder = 2, AskUser = 3 };
    // A launch request that tests its archives instead of extracting them.
    static constexpr int TestRequest = 7;

    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    // ---- start-up ----
    // The interface has loaded: the list's resize action, the encoding pop-up, leftovers.
    void awakeFromNib();
    // Writes the launch values of the settings.
    void applicationDidFinishLaunching();
    // Deletes, in the background, the temporary folders whose owning process has ended
    // (only items named ".Tarnvale" + digits); tempFoldersCleared() follows.
    void clearTempFolders();

    // ---- entry points ----
    // An archive to open (command line, a second launch, a file-open event). Always true.
    bool applicationOpenFile(const QString &path);
    void unarchiveZip(const QString &path);
    void unarchiveZip(const QString &path, const QList<int> &indices);
    // The three extraction services: only paths with a supported extension are taken.
    void extractToCurrentFolderWithPasteboard(const QStringList &paths);
    void extractToDesktopWithPasteboard(const QStringList &paths);
    void extractToOthersWithPasteboard(const QStringList &paths);
    // The extraction menu commands: each asks for archives with the open panel, then
    // extracts them next to each archive, into the desktop setting's folder, or into a
    // folder asked for once.
    void extractToCurrentFolder();
    void extractToDesktop();
    void extractToOthers();
    void selectAndUnarchiveFilesWithDestination(int kind);
    // Tests archives in the queue: each is read to its end and checked, and nothing is
    // written; its row tells whether it is intact. The menu command asks for them first.
    void testArchiveForPath(const QString &path);
    void testArchiveForPaths(const QStringList &paths);
    void testArchives();
    // The archive open panel of the menu commands while it is open.
    QFileDialog *archiveOpenPanel() const { return openPanel; }
    // A launch request (the command line or a later launch): kind 0 opens each path as
    // a file; kinds 1-3 extract with that destination kind. Every path becomes a job
    // (no extension filter: a file that no reader opens says so in its row); TestRequest
    // tests each path. The batch
    // tells when the request's jobs have ended and how.
    std::shared_ptr<ORLaunchBatch> handleLaunchRequest(int kind, const QStringList &paths);

    // ---- job scheduling ----
    void createArchiveForPath(const QString &path, int destination);
    void createArchiveForPaths(const QStringList &paths, int destination);
    void createArchiveForUrls(const QList<QUrl> &urls, int destination);
    QString destPathForFileName(const QString &path, int type) const;
    // The live job that covers the file (any of its volumes), tests or extracts as asked,
    // with the same selected entries.
    Job archiveControllerForFile(const QString &path, bool testsOnly,
                                 const QList<int> &selection) const;
    // Once a job is prepared: the jobs queued after it for a file it covers (every volume
    // of a set named at once) go, and their requests wait for it.
    void dropJobsCoveredBy(const Job &covering);
    void addArchiveController(const Job &controller);
    void setupExtractArchiveController(Job controller);
    void beginExtractForArchiveController(Job controller);

    Q_INVOKABLE void cancelArchiveTaskViewBeforeSetup(QObject *view);
    Q_INVOKABLE void cancelArchiveTaskViewBeforeExtract(QObject *view);
    Q_INVOKABLE void archiveControllerFinished(QObject *controller);
    Q_INVOKABLE void setupQueueEmpty(QObject *queue);
    Q_INVOKABLE void extractQueueEmpty(QObject *queue);
    Q_INVOKABLE void listResized(QObject *list);

    // True while any job exists.
    bool isRunning() const { return !archivecontrollerArray.isEmpty(); }
    // The program's exit status so far: 0 while every job that ended succeeded, 1 once
    // one failed, was stopped or was cancelled.
    int exitStatus() const { return anyJobFailed ? 1 : 0; }

    // With quitWhenIdle the program ends once both queues are idle (--batch).
    void setQuitWhenIdle(bool quit) { quitWhenIdle = quit; }
    // The browser lists archives when listing is on; until it is there, null (extract).
    void setArchiveLister(std::function<void(const QString &)> lister)
    {
        archiveLister = std::move(lister);
    }

    // Shows the task window in front (Window > Task Window, a later launch's archives).
    void showTaskWindow() { bringTaskWindowToFront(); }
    // Messages to standard error as well (runs that end by themselves, --batch).
    void setPrintsMessages(bool print) { printsMessages = print; }

    QList<Job> archiveControllers() const { return archivecontrollerArray; }
    ORTaskQueueObject *setupQueue() const { return setuptasks; }
    ORTaskQueueObject *extractQueue() const { return extracttasks; }
    ORTaskWindow *taskWindow() const { return mainwindow; }
    ORTaskListsView *taskListsView() const;
    OREncodePopButton *encodePopButton() const { return btnEncodePopButton.get(); }
    QString selectedDestination() const { return selectedDestinaion; }
    // The destination panel while it is open.
    QFileDialog *destinationPanel() const { return panel; }
    ORArchiveTaskView *taskViewForController(const ORArchiveManageController *controller) const;

signals:
    // Both queues have become idle.
    void idle();
    // The start-up clean-up of left-behind temporary folders is done.
    void tempFoldersCleared();

private:
    // The setup queue's steps are in a class of their own.
    friend class ORJobSetup;

    // Removes the job from the list; ok tells how it ended (for the exit status and
    // the launch batches).
    void removeJob(const ORArchiveManageController *controller, bool ok);
    void removeTaskViewOf(const ORArchiveManageController *controller);
    void removeTaskView(ORArchiveTaskView *view);
    void hideTaskWindow();
    // Keeps the row of a job that ended with a message until the user confirms it; the
    // next job does not wait for that.
    // intact: a test's good news, shown as such.
    void keepRowWithMessage(ORArchiveTaskView *view, const QString &message, bool intact = false);
    // A job for path unless a live one of the same kind covers it.
    void queueJob(const QString &path, int destination, bool testsOnly);
    // The task window goes once no job exists and no row is left.
    void hideTaskWindowIfDone();
    void becameIdle();
    void bringTaskWindowToFront();
    // The archive open panel of the menu commands (one at a time); chosen takes what
    // the user picked.
    void askForArchives(const QString &title, const QString &button,
                        std::function<void(const QStringList &)> chosen);

    ORTaskQueueObject *setuptasks;
    ORTaskQueueObject *extracttasks;
    QList<Job> archivecontrollerArray;
    QString selectedDestinaion;
    ORTaskWindow *mainwindow;
    std::unique_ptr<OREncodePopButton> btnEncodePopButton;
    QPointer<QFileDialog> panel;
    QPointer<QFileDialog> openPanel;
    bool quitWhenIdle = false;
    bool printsMessages = false;
    bool anyJobFailed = false;
    // The batch of the launch request being taken in, and each job's batches.
    std::shared_ptr<ORLaunchBatch> currentBatch;
    QHash<const ORArchiveManageController *, QList<std::shared_ptr<ORLaunchBatch>>> jobBatches;
    std::function<void(const QString &)> archiveLister;
    std::unique_ptr<ORJobSetup> m_setup;
};
