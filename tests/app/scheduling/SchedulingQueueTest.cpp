// The queues with the real delegate, real jobs on real archives, the real task window and
// destination panel: duplicates, selected entries, one panel a batch, cancelling and
// the batch's password; only the desktop (trash, open, reveal) is a recorder.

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
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST_F(Scheduling, DuplicatesAreCaughtByVolumeOnlyOncePrepared)
{
    const QString locked = makeZip("locked.zip", "pw");
    const QStringList volumes = copyRarVolumes();

    // The locked archive holds the extract queue with its password question, so that
    // the later jobs stay live and prepared.
    delegate->createArchiveForPath(locked, AppDelegate::NextToArchive);
    delegate->createArchiveForPath(volumes.at(0), AppDelegate::NextToArchive);
    delegate->createArchiveForPath(volumes.at(0), AppDelegate::NextToArchive);
    ASSERT_EQ(delegate->archiveControllers().size(), 3) << "not prepared yet: two jobs";
    const auto jobs = delegate->archiveControllers();

    ASSERT_NE(enabledButton(rowOf(jobs.at(0)), "passwordStopButton"), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return delegate->setupQueue()->isEmpty(); }, 20000));
    ASSERT_EQ(jobs.at(1)->allFilenames().size(), 10);
    // The second one went as soon as the first had been prepared.
    EXPECT_EQ(delegate->archiveControllers().size(), 2);
    EXPECT_EQ(rowOf(jobs.at(2)), nullptr) << "its row went with it";

    delegate->createArchiveForPath(volumes.at(0), AppDelegate::NextToArchive);
    delegate->createArchiveForPath(volumes.at(2), AppDelegate::NextToArchive);
    EXPECT_EQ(delegate->archiveControllers().size(), 2) << "a prepared job covers every volume";

    // Cancelled jobs no longer count: the same file can be queued again at once.
    QAbstractButton *cancel = enabledButton(rowOf(jobs.at(1)), "waitCancelButton");
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_TRUE(jobs.at(1)->isCancelled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(delegate->taskListsView()->taskViews().size(), 1) << "cancelled rows go at once";
    delegate->createArchiveForPath(volumes.at(0), AppDelegate::NextToArchive);
    EXPECT_EQ(delegate->archiveControllers().size(), 3);

    QTest::mouseClick(enabledButton(rowOf(jobs.at(0)), "passwordStopButton"), Qt::LeftButton);
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(delegate->archiveControllers().isEmpty());
    const QStringList entries =
        QDir(work.filePath("in")).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    EXPECT_EQ(entries, QStringList{"test_rar_multivolume_uncompressed_files"})
        << "extracted once, by the job queued after the cancels; nothing from the stopped one";
    EXPECT_FALSE(delegate->taskWindow()->isVisible()) << "hidden once both queues are idle";
}

// Every volume of a set named in one request (a file manager's selection of the whole
// set): the job prepared first covers the set, and the jobs of the other volumes end
// before their setup, without a row, an extraction or a failure of their own.
TEST_F(Scheduling, EveryVolumeOfASetNamedAtOnceExtractsOnce)
{
    const QStringList volumes = copyRarVolumes();
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "last volume first" : "in order");
        QStringList paths = volumes;
        if (reversed)
            std::reverse(paths.begin(), paths.end());
        const std::shared_ptr<ORLaunchBatch> batch =
            delegate->handleLaunchRequest(AppDelegate::NextToArchive, paths);
        QSignalSpy finished(batch.get(), &ORLaunchBatch::finished);
        ASSERT_TRUE(waitForIdle());
        EXPECT_TRUE(delegate->archiveControllers().isEmpty());
        EXPECT_TRUE(delegate->taskListsView()->taskViews().isEmpty()) << "no row stays";
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(batch->status(), 0);
    }
    QStringList extracted =
        QDir(work.filePath("in"))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &volume : volumes)
        extracted.removeAll(QFileInfo(volume).fileName());
    EXPECT_EQ(extracted.join(" | ").toStdString(), "test_rar_multivolume_uncompressed_files | "
                                                   "test_rar_multivolume_uncompressed_files 2")
        << "one extraction for each request";
    EXPECT_EQ(delegate->exitStatus(), 0);
}

// Extract-selected requests queued behind a job that waits: each job extracts the entries
// it was asked for, whatever was asked after it; the same archive with other entries is
// a job of its own, with the same entries it is one already queued.
TEST_F(Scheduling, EachExtractSelectedJobKeepsItsOwnEntries)
{
    const auto zipOf = [this](const QString &name, const QStringList &files,
                              const QString &password = QString()) {
        for (const QString &file : files)
            writeIn(file, file.toUtf8() + "\n");
        QStringList args{"-q"};
        if (!password.isEmpty())
            args << "-P" << password;
        QProcess zip;
        zip.setWorkingDirectory(work.filePath("in"));
        zip.start("zip", args << name << files);
        EXPECT_TRUE(zip.waitForFinished(30000) && zip.exitCode() == 0);
        return in(name);
    };
    const QString locked = zipOf("locked.zip", {"l0.txt", "l1.txt", "l2.txt"}, "pw");
    const QString pair = zipOf("pair.zip", {"p0.txt", "p1.txt", "p2.txt"});
    const QString whole = zipOf("whole.zip", {"w0.txt", "w1.txt", "w2.txt"});
    ORPrefsDefault::setDesktop(out());
    ORPrefsDefault::setExtractToFolder(2);
    ORPrefsDefault::setCreateFolder(2); // a folder for each archive, named after it

    // The first job holds the extract queue with its password question.
    delegate->unarchiveZip(locked, {0});
    delegate->unarchiveZip(pair, {1, 2});
    const auto first = delegate->archiveControllers();
    ASSERT_EQ(first.size(), 2);
    ASSERT_NE(enabledButton(rowOf(first.at(0)), "passwordContinueButton"), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return delegate->setupQueue()->isEmpty(); }, 20000));
    delegate->unarchiveZip(locked, {2}); // other entries of the asking job's archive
    delegate->unarchiveZip(locked, {0}); // the same entries: already queued
    delegate->unarchiveZip(whole);
    const auto jobs = delegate->archiveControllers();
    ASSERT_EQ(jobs.size(), 4);
    const QList<QList<int>> selections{{0}, {1, 2}, {2}, {}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(jobs.at(i)->entrySelection(), selections.at(i)) << i;
    EXPECT_TRUE(ORExtractionSession::shared().entrySelectionList().isEmpty())
        << "no request leaves its list behind for the next";

    ORArchiveTaskView *row = rowOf(jobs.at(0));
    QTest::keyClicks(row->findChild<QLineEdit *>("passwordfield"), "pw");
    row->findChild<QCheckBox *>("passwordapplyallcheck")->setChecked(true);
    QTest::mouseClick(enabledButton(row, "passwordContinueButton"), Qt::LeftButton);
    ASSERT_TRUE(waitForIdle());

    const auto files = [this](const QString &folder) {
        return QDir(out(folder)).entryList(QDir::Files, QDir::Name);
    };
    EXPECT_EQ(outEntries(), (QStringList{"locked", "locked 2", "pair", "whole"}));
    const QStringList lockedFirst = files("locked"), lockedSecond = files("locked 2");
    // The two jobs of locked.zip ran in the order asked.
    EXPECT_EQ(lockedFirst, QStringList{"l0.txt"});
    EXPECT_EQ(lockedSecond, QStringList{"l2.txt"});
    EXPECT_EQ(files("pair"), (QStringList{"p1.txt", "p2.txt"}));
    EXPECT_EQ(files("whole"), (QStringList{"w0.txt", "w1.txt", "w2.txt"}));
}

TEST_F(Scheduling, OnePanelServesABatchOfKindThreeAndTheNextBatchAsksAgain)
{
    const QStringList archives{makeZip("a.zip"), makeZip("b.zip"), makeZip("c.zip")};
    delegate->extractToOthersWithPasteboard(archives);
    EXPECT_EQ(delegate->archiveControllers().size(), 3);
    EXPECT_TRUE(delegate->taskWindow()->isVisible());

    choose(waitForPanel(), out());
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(panels.shown, 1);
    EXPECT_EQ(outEntries(), (QStringList{"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(ORPrefsDefault::lastDestination(), out());
    EXPECT_TRUE(delegate->selectedDestination().isEmpty())
        << "forgotten when the setup queue drains";

    // A later archive asks again; the panel starts in the folder confirmed last.
    delegate->extractToOthersWithPasteboard({makeZip("d.zip")});
    QFileDialog *panel = waitForPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panels.shown, 2);
    EXPECT_EQ(QDir(panel->directory()).canonicalPath(), QDir(out()).canonicalPath());

    // Cancelling the panel drops the job and its row without a message.
    panel->reject();
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(delegate->taskListsView()->taskViews().isEmpty());
    EXPECT_FALSE(QFile::exists(out("d.txt")));
    EXPECT_TRUE(QFile::exists(in("d.zip")));
}

TEST_F(Scheduling, CancelledWaitingJobNeverShowsAPanelNorExtracts)
{
    const QString first = makeZip("first.zip");
    const QString second = makeZip("second.zip");
    delegate->extractToOthersWithPasteboard({first, second});
    QFileDialog *panel = waitForPanel();
    ASSERT_NE(panel, nullptr);

    const auto jobs = delegate->archiveControllers();
    ASSERT_EQ(jobs.size(), 2);
    // The first job's button does nothing while it is being set up.
    QAbstractButton *busy = enabledButton(rowOf(jobs.at(0)), "waitCancelButton");
    ASSERT_NE(busy, nullptr);
    QTest::mouseClick(busy, Qt::LeftButton);
    EXPECT_FALSE(jobs.at(0)->isCancelled());

    QTest::mouseClick(enabledButton(rowOf(jobs.at(1)), "waitCancelButton"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(delegate->taskListsView()->taskViews().size(), 1);

    choose(panel, out());
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(panels.shown, 1);
    EXPECT_EQ(outEntries(), QStringList{"first.txt"});
}

TEST_F(Scheduling, MissingDestinationAsksWithThePanel)
{
    ORPrefsDefault::setDesktop(work.filePath("no such desktop"));
    delegate->extractToDesktopWithPasteboard({makeZip("m.zip")});
    choose(waitForPanel(), out());
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(outEntries(), QStringList{"m.txt"});
}

TEST_F(Scheduling, FileThatIsNotAnArchiveIsConfirmedThenDropped)
{
    QFile fake(in("fake.zip"));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("this is plain text, not a zip\n");
    fake.close();
    delegate->createArchiveForPath(in("fake.zip"), AppDelegate::NextToArchive);
    const auto job = delegate->archiveControllers().value(0);
    QAbstractButton *ok = enabledButton(rowOf(job), "openErrorOkButton");
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(
        QDir(work.filePath("in")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"fake.zip"});
    EXPECT_TRUE(ORPrefsDefault::orphanedTempDirectories().isEmpty());
}

TEST_F(Scheduling, PasswordAppliedToAllLastsForTheBatch)
{
    const QString one = makeZip("one.zip", "batch secret");
    const QString two = makeZip("two.zip", "batch secret");
    delegate->createArchiveForPaths({one, two}, AppDelegate::NextToArchive);
    const auto jobs = delegate->archiveControllers();
    ORArchiveTaskView *row = rowOf(jobs.at(0));
    ASSERT_NE(enabledButton(row, "passwordContinueButton"), nullptr);
    QTest::keyClicks(row->findChild<QLineEdit *>("passwordfield"), "batch secret");
    row->findChild<QCheckBox *>("passwordapplyallcheck")->setChecked(true);
    QTest::mouseClick(enabledButton(row, "passwordContinueButton"), Qt::LeftButton);

    // The second archive must not ask: the batch ends without another answer.
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(QFile::exists(in("one.txt")));
    EXPECT_TRUE(QFile::exists(in("two.txt")));
    EXPECT_TRUE(ORExtractionSession::shared().globalPassword().isNull())
        << "forgotten when the extract queue drains";
}

TEST_F(Scheduling, RowTakenAwayWhileItsJobRunsLivesUntilTheJobEnds)
{
    const QString locked = makeZip("held.zip", "pw");
    delegate->createArchiveForPath(locked, AppDelegate::NextToArchive);
    const AppDelegate::Job job = delegate->archiveControllers().value(0);
    QPointer<ORArchiveTaskView> row = rowOf(job);
    // The worker waits in the row for a password.
    QAbstractButton *stop = enabledButton(row, "passwordStopButton");
    ASSERT_NE(stop, nullptr);
    ASSERT_TRUE(job->isExtracting());

    // The main thread takes the row out of the list (as a cancel would).
    delegate->cancelArchiveTaskViewBeforeExtract(row);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(delegate->taskListsView()->taskViews().isEmpty());
    ASSERT_FALSE(row.isNull()) << "the worker still talks to it";
    EXPECT_TRUE(job->isCancelled());

    // The question is answered; the job ends, and only then does the row go.
    stop->click();
    ASSERT_TRUE(waitForIdle());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(row.isNull());
    EXPECT_EQ(job->outcome(), ORArchiveManageController::Outcome::Cancelled);
    EXPECT_FALSE(QFile::exists(in("held.txt")));
}

} // namespace
