// The task window's size, and what is told when jobs end: the launch status, the
// notifications and the folder to open.

#include "SchedulingTestSupport.h"

#include "app/AppDelegate.h"
#include "app/ORLaunchBatch.h"
#include "app/ORTaskQueueObject.h"
#include "app/ORTaskWindow.h"
#include "extraction/ORArchiveManageController.h"
#include "extraction/ORArchiveTaskView.h"
#include "extraction/ORTaskListsView.h"
#include "platform/ORDesktop.h"
#include "platform/ORNotifier.h"
#include "platform/ORProcessIdentity.h"
#include "shared/OREncodePopButton.h"
#include "shared/ORExtractionSession.h"
#include "shared/ORPrefsDefault.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST_F(Scheduling, TaskWindowFitsItsRowsAndHidesWhenIdle)
{
    ORTaskWindow *window = delegate->taskWindow();
    const QSize before = window->size();
    EXPECT_FALSE(window->isVisible());

    delegate->extractToOthersWithPasteboard({makeZip("x.zip"), makeZip("y.zip")});
    QFileDialog *panel = waitForPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(window->isVisible());
    const int rows = delegate->taskListsView()->totalHeight();
    EXPECT_EQ(rows, 2 * delegate->taskListsView()->taskViews().first()->height() + 1);
    EXPECT_EQ(window->height(), rows);
    EXPECT_EQ(window->minimumHeight(), rows);
    EXPECT_EQ(window->maximumHeight(), rows);
    EXPECT_EQ(window->minimumWidth(), ORTaskWindow::MinimumWidth);
    EXPECT_GE(window->width(), ORTaskWindow::MinimumWidth);
    EXPECT_NE(window->size(), before);

    panel->reject();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panels.shown == 2; }, 20000))
        << "the second job of the batch had no folder yet";
    delegate->destinationPanel()->reject();
    ASSERT_TRUE(waitForIdle());
    EXPECT_FALSE(window->isVisible());
    // Without rows the window says so, as high as that line, should it be shown again.
    EXPECT_EQ(delegate->taskListsView()->totalHeight(), 0);
    EXPECT_FALSE(window->emptyLabel()->isHidden());
    EXPECT_TRUE(window->scrollArea()->isHidden());
    EXPECT_EQ(window->height(), window->emptyLabel()->minimumHeight());
}

TEST_F(Scheduling, LaunchStatusIsZeroOnlyWhenEveryJobSucceeded)
{
    enum Ending { Succeeds, NotAnArchive, StoppedAtPassword, CancelledWhileWaiting };
    const struct
    {
        const char *name;
        QList<Ending> jobs;
        int status;
    } cases[] = {
        {"one archive", {Succeeds}, 0},
        {"two archives", {Succeeds, Succeeds}, 0},
        {"one is no archive", {Succeeds, NotAnArchive}, 1},
        {"stopped at the password", {StoppedAtPassword}, 1},
        {"cancelled while waiting", {StoppedAtPassword, CancelledWhileWaiting}, 1},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList paths;
        for (Ending ending : c.jobs) {
            const QString name = QString("job%1.zip").arg(n++);
            if (ending == NotAnArchive)
                writeIn(name, "text\n");
            paths << (ending == NotAnArchive ? in(name)
                      : ending == Succeeds   ? makeZip(name)
                                             : makeZip(name, "pw"));
        }
        const std::shared_ptr<ORLaunchBatch> batch =
            delegate->handleLaunchRequest(AppDelegate::NextToArchive, paths);
        const QList<AppDelegate::Job> jobs = delegate->archiveControllers();
        ASSERT_EQ(jobs.size(), c.jobs.size());
        if (c.jobs.contains(CancelledWhileWaiting)) {
            // Set up, and held behind the first job's password question.
            ASSERT_NE(enabledButton(rowOf(jobs.at(0)), "passwordStopButton"), nullptr);
            ASSERT_TRUE(QTest::qWaitFor([this] { return delegate->setupQueue()->isEmpty(); }));
            for (qsizetype i = 0; i < jobs.size(); ++i) {
                if (c.jobs.at(i) == CancelledWhileWaiting)
                    QTest::mouseClick(enabledButton(rowOf(jobs.at(i)), "waitCancelButton"),
                                      Qt::LeftButton);
            }
        }
        QSignalSpy finished(batch.get(), &ORLaunchBatch::finished);
        ASSERT_TRUE(confirmMessagesUntilIdle());
        EXPECT_TRUE(batch->isFinished());
        EXPECT_EQ(batch->status(), c.status);
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.first().first().toInt(), c.status);
    }
    EXPECT_EQ(delegate->exitStatus(), 1) << "the program's status keeps the first failure";
}

TEST_F(Scheduling, EndedJobsAreNotifiedWithTheirFolder)
{
    const QString good = makeZip("good.zip");
    writeIn("bad.zip", "not a zip\n");
    const QString locked = makeZip("locked.zip", "pw");
    delegate->handleLaunchRequest(AppDelegate::NextToArchive, {good, in("bad.zip"), locked});
    const QList<AppDelegate::Job> jobs = delegate->archiveControllers();
    ASSERT_EQ(jobs.size(), 3);
    ASSERT_TRUE(confirmMessagesUntilIdle());

    ASSERT_EQ(notifier.notes.size(), 2) << "a job the user stopped is not notified";
    const RecordingNotifier::Note &done = notifier.notes.at(0);
    EXPECT_TRUE(done.summary.contains("good.zip")) << done.summary.toStdString();
    EXPECT_TRUE(done.body.contains(in("good.txt"))) << done.body.toStdString();
    EXPECT_EQ(done.folder, work.filePath("in")) << "Open folder shows where the file is";
    const RecordingNotifier::Note &failed = notifier.notes.at(1);
    EXPECT_TRUE(failed.summary.contains("bad.zip")) << failed.summary.toStdString();
    EXPECT_EQ(failed.body, jobs.at(1)->outcomeMessage());
    EXPECT_FALSE(failed.body.isEmpty());
    EXPECT_TRUE(failed.folder.isEmpty()) << "nothing to open";
}

TEST_F(Scheduling, AJobThatWentOnPastDamagedEntriesSaysHowManyAreMissing)
{
    // A link that leads out of the destination is an entry error; the rest extracts.
    QDir(work.path()).mkpath("links");
    QFile(work.filePath("links/a.txt")).open(QIODevice::WriteOnly);
    QFile::link("../../outside", work.filePath("links/bad"));
    QProcess bsdtar;
    bsdtar.start("bsdtar", {"-cf", in("links.tar"), "-C", work.filePath("links"), "a.txt", "bad"});
    ASSERT_TRUE(bsdtar.waitForFinished(30000));
    delegate->handleLaunchRequest(AppDelegate::NextToArchive, {in("links.tar")});
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            for (DDTaskView *view : delegate->taskListsView()->taskViews()) {
                auto *button = view->findChild<QAbstractButton *>("errorContinueButton");
                if (button && button->isVisible() && button->isEnabled()) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return true;
                }
            }
            return false;
        },
        30000));
    ASSERT_TRUE(waitForIdle());
    ASSERT_EQ(notifier.notes.size(), 1);
    const RecordingNotifier::Note &note = notifier.notes.first();
    EXPECT_EQ(note.summary, QString::fromUtf8("Extracted “links.tar”, 1 entries missing"));
    // Only a.txt was written: it is the result.
    EXPECT_TRUE(note.body.startsWith("The contents are in \"" + in("a.txt") + "\"."))
        << note.body.toStdString();
    EXPECT_TRUE(note.body.contains("1 entries are missing: \u201cbad\u201d."))
        << note.body.toStdString();
}

TEST_F(Scheduling, ExtractedFolderIsTheFolderToOpen)
{
    QDir(work.path()).mkpath("tree/a");
    QFile(work.filePath("tree/a/x")).open(QIODevice::WriteOnly);
    QFile(work.filePath("tree/y")).open(QIODevice::WriteOnly);
    QProcess bsdtar;
    bsdtar.start("bsdtar", {"-cf", in("pair.tar"), "-C", work.filePath("tree"), "a", "y"});
    ASSERT_TRUE(bsdtar.waitForFinished(30000));
    delegate->handleLaunchRequest(AppDelegate::NextToArchive, {in("pair.tar")});
    ASSERT_TRUE(waitForIdle());
    ASSERT_EQ(notifier.notes.size(), 1);
    EXPECT_EQ(notifier.notes.first().folder, in("pair"));
}

} // namespace
