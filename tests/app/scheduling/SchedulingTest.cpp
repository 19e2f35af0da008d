// Job scheduling with the real delegate, real jobs on real archives, the real task
// window and destination panel; only the desktop (trash, open, reveal) is a recorder.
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

class RecordingDesktop : public ORDesktop
{
public:
    bool moveToTrash(const QString &folder, const QStringList &names) override
    {
        trashed << folder + ":" + names.join(',');
        return true;
    }
    void openFolder(const QString &path) override { opened << path; }
    void revealItem(const QString &path) override { revealed << path; }
    QStringList trashed, opened, revealed;
};

class RecordingNotifier : public ORNotifier
{
public:
    void notify(const QString &summary, const QString &body, const QString &folder) override
    {
        notes << Note{summary, body, folder};
    }
    struct Note
    {
        QString summary, body, folder;
    };
    QList<Note> notes;
};

// Counts the destination panels that are shown.
class PanelCounter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QFileDialog *>(watched))
            ++shown;
        return false;
    }
    int shown = 0;
};

class Scheduling : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid() && work.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        ORDesktop::setInstance(&desktop);
        ORNotifier::setInstance(&notifier);
        ORExtractionSession::shared().clearGlobalPassword();
        qApp->installEventFilter(&panels);
        delegate = std::make_unique<AppDelegate>();
        delegate->awakeFromNib();
        QDir(work.path()).mkdir("in");
        QDir(work.path()).mkdir("out");
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&panels);
        delegate.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ORDesktop::setInstance(nullptr);
        ORNotifier::setInstance(nullptr);
    }

    QString in(const QString &name) const { return work.filePath("in/" + name); }
    QString out(const QString &name = QString()) const
    {
        return name.isEmpty() ? work.filePath("out") : work.filePath("out/" + name);
    }

    // A zip of one file "<base>.txt", made by the zip tool (traditional encryption with
    // a password).
    QString makeZip(const QString &name, const QString &password = QString())
    {
        const QString base = QFileInfo(name).completeBaseName();
        QFile file(in(base + ".txt"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("content of " + base.toUtf8() + "\n");
        file.close();
        QStringList args{"-q", "-m"};
        if (!password.isEmpty())
            args << "-P" << password;
        args << name << base + ".txt";
        QProcess zip;
        zip.setWorkingDirectory(work.filePath("in"));
        zip.start("zip", args);
        EXPECT_TRUE(zip.waitForFinished(30000));
        EXPECT_EQ(zip.exitCode(), 0);
        return in(name);
    }

    QStringList copyRarVolumes()
    {
        const QString base = QStringLiteral(TARNVALE_FIXTURES_DIR) + "/archives/rar/";
        QStringList paths;
        for (int i = 1; i <= 10; ++i) {
            const QString name = QString("test_rar_multivolume_uncompressed_files.part%1.rar")
                                     .arg(i, 2, 10, QChar('0'));
            EXPECT_TRUE(QFile::copy(base + name, in(name)));
            paths << in(name);
        }
        return paths;
    }

    bool waitForIdle()
    {
        return QTest::qWaitFor(
            [this] {
                return !delegate->isRunning() && delegate->setupQueue()->isEmpty() &&
                       delegate->extractQueue()->isEmpty();
            },
            60000);
    }

    QFileDialog *waitForPanel()
    {
        const bool open = QTest::qWaitFor(
            [this] {
                return delegate->destinationPanel() && delegate->destinationPanel()->isVisible();
            },
            20000);
        return open ? delegate->destinationPanel() : nullptr;
    }

    // Chooses folder in the open destination panel and confirms it.
    void choose(QFileDialog *panel, const QString &folder)
    {
        ASSERT_NE(panel, nullptr);
        // With no name typed, a folder panel confirms the folder it shows.
        panel->setDirectory(folder);
        // Confirms as the panel's confirm button does (accept() is not public).
        QMetaObject::invokeMethod(panel, "accept");
    }

    ORArchiveTaskView *rowOf(const AppDelegate::Job &job) const
    {
        return delegate->taskViewForController(job.get());
    }

    QAbstractButton *enabledButton(ORArchiveTaskView *row, const char *name)
    {
        QAbstractButton *button = nullptr;
        const bool ready = QTest::qWaitFor(
            [&] {
                button = row ? row->findChild<QAbstractButton *>(name) : nullptr;
                return button && button->isVisible() && button->isEnabled();
            },
            20000);
        return ready ? button : nullptr;
    }

    QStringList outEntries() const
    {
        return QDir(out()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                     QDir::Name);
    }

    // Confirms every message that a row shows (and stops at every password question)
    // until both queues are idle.
    bool confirmMessagesUntilIdle()
    {
        return QTest::qWaitFor(
            [this] {
                for (DDTaskView *view : delegate->taskListsView()->taskViews()) {
                    for (const char *name : {"openErrorOkButton", "passwordStopButton"}) {
                        auto *button = view->findChild<QAbstractButton *>(name);
                        if (button && button->isVisible() && button->isEnabled())
                            QTest::mouseClick(button, Qt::LeftButton);
                    }
                }
                return !delegate->isRunning() && delegate->setupQueue()->isEmpty() &&
                       delegate->extractQueue()->isEmpty();
            },
            60000);
    }

    void writeIn(const QString &name, const QByteArray &data)
    {
        QFile file(in(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    QTemporaryDir config;
    QTemporaryDir work;
    RecordingDesktop desktop;
    RecordingNotifier notifier;
    PanelCounter panels;
    std::unique_ptr<AppDelegate> delegate;
};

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

    delegate->createArchiveForPath(volumes.at(0), AppDelegate::NextToArchive);
    delegate->createArchiveForPath(volumes.at(2), AppDelegate::NextToArchive);
    EXPECT_EQ(delegate->archiveControllers().size(), 3) << "a prepared job covers every volume";

    // Cancelled jobs no longer count: the same file can be queued again at once.
    for (int i : {1, 2}) {
        QAbstractButton *cancel = enabledButton(rowOf(jobs.at(i)), "waitCancelButton");
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
        EXPECT_TRUE(jobs.at(i)->isCancelled());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(delegate->taskListsView()->taskViews().size(), 1) << "cancelled rows go at once";
    delegate->createArchiveForPath(volumes.at(0), AppDelegate::NextToArchive);
    EXPECT_EQ(delegate->archiveControllers().size(), 4);

    QTest::mouseClick(enabledButton(rowOf(jobs.at(0)), "passwordStopButton"), Qt::LeftButton);
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(delegate->archiveControllers().isEmpty());
    const QStringList entries =
        QDir(work.filePath("in")).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    EXPECT_EQ(entries, QStringList{"test_rar_multivolume_uncompressed_files"})
        << "extracted once, by the job queued after the cancels; nothing from the stopped one";
    EXPECT_FALSE(delegate->taskWindow()->isVisible()) << "hidden once both queues are idle";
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

TEST_F(Scheduling, ServicesTakeOnlySupportedExtensionsComparedExactly)
{
    const QString a = makeZip("a.zip");
    const QString upper = makeZip("B.ZIP");
    QFile notes(in("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    delegate->extractToCurrentFolderWithPasteboard({a, upper, in("notes.txt")});
    ASSERT_EQ(delegate->archiveControllers().size(), 1);
    EXPECT_EQ(delegate->archiveControllers().first()->filename(), a);
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(QFile::exists(in("a.txt")));
    EXPECT_FALSE(QFile::exists(in("B.txt")));
}

TEST_F(Scheduling, OpeningAFileResolvesLinksAndUsesTheDestinationSetting)
{
    const QString archive = makeZip("real.zip");
    ASSERT_TRUE(QFile::link(archive, out("link.zip")));
    ORPrefsDefault::setExtractToFolder(1);
    EXPECT_TRUE(delegate->applicationOpenFile(out("link.zip")));
    EXPECT_TRUE(delegate->applicationOpenFile(in("missing.zip")));
    EXPECT_TRUE(delegate->applicationOpenFile(QString()));
    ASSERT_EQ(delegate->archiveControllers().size(), 1);
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(QFile::exists(in("real.txt"))) << "next to the real archive, not the link";
    EXPECT_FALSE(QFile::exists(out("real.txt")));
}

TEST_F(Scheduling, MenuCommandsExtractWhereTheirNamesSay)
{
    ORPrefsDefault::setDesktop(out());
    const struct
    {
        void (AppDelegate::*command)();
        const char *archive;
        QString expected;
    } cases[] = {
        {&AppDelegate::extractToCurrentFolder, "here.zip", in("here.txt")},
        {&AppDelegate::extractToDesktop, "desk.zip", out("desk.txt")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.archive);
        const QString archive = makeZip(c.archive);
        (delegate.get()->*c.command)();
        QFileDialog *panel = delegate->archiveOpenPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->fileMode(), QFileDialog::ExistingFiles);
        EXPECT_EQ(panel->windowModality(), Qt::WindowModal);
        panel->setDirectory(work.filePath("in"));
        panel->selectFile(archive);
        QMetaObject::invokeMethod(panel, "accept");
        ASSERT_TRUE(waitForIdle());
        EXPECT_TRUE(QFile::exists(c.expected));
    }
    EXPECT_EQ(outEntries(), QStringList{"desk.txt"}) << "only the desktop command used it";

    // Extract to…: asks for the folder after the archives were chosen.
    const QString archive = makeZip("other.zip");
    QDir(work.path()).mkdir("chosen");
    delegate->extractToOthers();
    ASSERT_NE(delegate->archiveOpenPanel(), nullptr);
    delegate->archiveOpenPanel()->setDirectory(work.filePath("in"));
    delegate->archiveOpenPanel()->selectFile(archive);
    QMetaObject::invokeMethod(delegate->archiveOpenPanel(), "accept");
    choose(waitForPanel(), work.filePath("chosen"));
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(QFile::exists(work.filePath("chosen/other.txt")));

    // Cancelling the open panel starts nothing.
    delegate->extractToDesktop();
    ASSERT_NE(delegate->archiveOpenPanel(), nullptr);
    delegate->archiveOpenPanel()->reject();
    EXPECT_FALSE(delegate->isRunning());
}

TEST_F(Scheduling, OpenedArchiveAfterLaunchAsksWhereToExtract)
{
    delegate->applicationDidFinishLaunching(); // extractToFolder becomes 3
    const QString archive = makeZip("asked.zip");
    delegate->applicationOpenFile(archive);
    QFileDialog *panel = waitForPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(delegate->taskWindow()->isVisible());
    EXPECT_EQ(panel->parentWidget(), delegate->taskWindow()) << "a sheet of the task window";
    EXPECT_EQ(panel->windowModality(), Qt::WindowModal);
    choose(panel, out());
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(outEntries(), QStringList{"asked.txt"});
    EXPECT_FALSE(delegate->taskWindow()->isVisible());
}

TEST_F(Scheduling, EveryCommandLinePathBecomesAJob)
{
    using Outcome = ORArchiveManageController::Outcome;
    // A 7z in two volumes, a zip under a volume's name, a mail attachment file, a file
    // that is not there and a text file.
    QByteArray data;
    for (int i = 0; i < 6000; ++i)
        data.append(char('a' + (i * 7919) % 26));
    writeIn("data.bin", data);
    QProcess sevenZip;
    sevenZip.setWorkingDirectory(work.filePath("in"));
    sevenZip.start("7zz", {"a", "-bd", "-mx0", "-v4k", "multi.7z", "data.bin"});
    ASSERT_TRUE(sevenZip.waitForFinished(60000));
    ASSERT_EQ(sevenZip.exitCode(), 0);
    ASSERT_TRUE(QFile::exists(in("multi.7z.002")));
    ASSERT_TRUE(QFile::remove(in("data.bin")));
    ASSERT_TRUE(QFile::rename(makeZip("whole.zip"), in("whole.zip.001")));
    const QString tnef = QStringLiteral(TARNVALE_FIXTURES_DIR) + "/tnef/tnefparse/";
    const QStringList tnefFiles = QDir(tnef).entryList({"*.tnef", "*.dat"}, QDir::Files);
    ASSERT_FALSE(tnefFiles.isEmpty());
    ASSERT_TRUE(QFile::copy(tnef + tnefFiles.first(), in("winmail.dat")));
    writeIn("notes.txt", "just some text\n");

    const struct
    {
        const char *name;
        Outcome outcome;
        const char *result;  // what lands next to the archive
        const char *message; // a part of the row's message
    } cases[] = {
        {"multi.7z.001", Outcome::Succeeded, "data.bin", ""},
        {"whole.zip.001", Outcome::Succeeded, "whole.txt", ""},
        {"winmail.dat", Outcome::Failed, nullptr, "format"},
        {"missing.zip", Outcome::Failed, nullptr, "\"missing.zip\" could not be found"},
        {"notes.txt", Outcome::Failed, nullptr, "format"},
    };
    QStringList paths;
    for (const auto &c : cases)
        paths << in(c.name);
    const std::shared_ptr<ORLaunchBatch> batch =
        delegate->handleLaunchRequest(AppDelegate::NextToArchive, paths);
    EXPECT_EQ(delegate->taskListsView()->taskViews().size(), 5) << "one row per path";
    const QList<AppDelegate::Job> jobs = delegate->archiveControllers();
    ASSERT_EQ(jobs.size(), 5);
    EXPECT_EQ(panels.shown, 0) << "no folder is asked for a missing file";

    ASSERT_TRUE(confirmMessagesUntilIdle());
    for (int i = 0; i < 5; ++i) {
        const auto &c = cases[i];
        EXPECT_EQ(jobs.at(i)->outcome(), c.outcome) << c.name;
        if (c.result) {
            EXPECT_TRUE(QFile::exists(in(c.result))) << c.name;
        }
        EXPECT_TRUE(jobs.at(i)->outcomeMessage().contains(c.message))
            << c.name << ": " << jobs.at(i)->outcomeMessage().toStdString();
    }
    EXPECT_FALSE(jobs.at(3)->outcomeMessage().contains("format"));
    QFile extracted(in("data.bin"));
    ASSERT_TRUE(extracted.open(QIODevice::ReadOnly));
    EXPECT_EQ(extracted.readAll(), data);
    EXPECT_TRUE(batch->isFinished());
    EXPECT_EQ(batch->status(), 1);
    EXPECT_EQ(delegate->exitStatus(), 1);
}

TEST_F(Scheduling, MissingFileIsReportedWithoutAskingForAFolder)
{
    for (int kind : {int(AppDelegate::AskUser), int(AppDelegate::DesktopFolder), 0}) {
        SCOPED_TRACE(kind);
        ORPrefsDefault::setDesktop(work.filePath("no such desktop"));
        const std::shared_ptr<ORLaunchBatch> batch =
            delegate->handleLaunchRequest(kind, {in("gone.rar")});
        const AppDelegate::Job job = delegate->archiveControllers().value(0);
        ASSERT_NE(job, nullptr) << "a row, not a silent drop";
        ASSERT_TRUE(confirmMessagesUntilIdle());
        EXPECT_EQ(panels.shown, 0);
        EXPECT_EQ(job->outcomeMessage(), "\"gone.rar\" could not be found.");
        EXPECT_EQ(batch->status(), 1);
    }
}

TEST_F(Scheduling, ServicesPasteboardStillTakesOnlyArchiveNames)
{
    writeIn("notes.txt", "text\n");
    delegate->extractToCurrentFolderWithPasteboard({in("notes.txt"), makeZip("s.zip")});
    EXPECT_EQ(delegate->archiveControllers().size(), 1);
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(QFile::exists(in("s.txt")));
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

TEST(StartUp, LeftoversAreDeletedAndOnlyAbsentLaunchValuesWritten)
{
    QTemporaryDir config, work;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QDir(work.path()).mkpath(".Tarnvale0/inner");
    QDir(work.path()).mkpath(".Tarnvale1");
    ORPrefsDefault::setOrphanedTempDirectories(
        {work.filePath(".Tarnvale0"), work.filePath(".Tarnvale1"), work.filePath("gone")});
    ORPrefsDefault::setFileEncode(8);
    ORPrefsDefault::setExtractToFolder(2);

    AppDelegate delegate;
    QSignalSpy cleared(&delegate, &AppDelegate::tempFoldersCleared);
    delegate.awakeFromNib();
    ASSERT_TRUE(cleared.count() == 1 || cleared.wait(20000));
    EXPECT_FALSE(QFileInfo::exists(work.filePath(".Tarnvale0")));
    EXPECT_FALSE(QFileInfo::exists(work.filePath(".Tarnvale1")));
    EXPECT_TRUE(ORPrefsDefault::orphanedTempDirectories().isEmpty());
    EXPECT_EQ(delegate.encodePopButton()->selectedTag(), 8) << "the stored encoding is shown";

    // The user's stored choices stay; the absent launch values are written.
    delegate.applicationDidFinishLaunching();
    EXPECT_EQ(ORPrefsDefault::extractToFolder(), 2);
    EXPECT_EQ(ORPrefsDefault::fileEncode(), 8);
    EXPECT_EQ(ORPrefsDefault::autoThreshold(), 80);
    EXPECT_EQ(ORPrefsDefault::creatFolder(), 1);

    AppDelegate next;
    next.awakeFromNib();
    EXPECT_EQ(next.encodePopButton()->selectedTag(), 8) << "the choice survives a restart";

    // Detection chosen again: the next start shows "AUTO Dectect".
    ORPrefsDefault::setFileEncode(0);
    AppDelegate third;
    third.awakeFromNib();
    EXPECT_EQ(third.encodePopButton()->selectedTag(), 0);
    EXPECT_EQ(third.encodePopButton()->currentText(), "AUTO Dectect");
}

TEST(StartUp, CleanUpDeletesOnlyTemporaryFoldersWhoseOwnerHasEnded)
{
    QTemporaryDir config, work, elsewhere;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const QString me = ORProcessIdentity::currentToken();
    const QStringList parts = me.split(':');
    ASSERT_EQ(parts.size(), 3);
    const QString otherBoot = "another-boot:" + parts.at(1) + ":" + parts.at(2);
    const QString reusedPid = parts.at(0) + ":" + parts.at(1) + ":1";
    QDir(elsewhere.path()).mkpath("precious");
    const struct
    {
        const char *name;
        QString owner;
        bool deleted; // the item is gone afterwards
        bool listed;  // still in the settings' list afterwards
    } cases[] = {
        {".Tarnvale0", QString(), true, false}, // listed before owners were recorded
        {".Tarnvale1", otherBoot, true, false}, // its owner ran before a reboot
        {".Tarnvale2", reusedPid, true, false}, // its pid now names another process
        {".Tarnvale3", me, false, true},        // a running program's: in use
        {"Documents", otherBoot, false, false}, // not a temporary folder's name
        {".Tarnvale4x", otherBoot, false, false},
        {".Tarnvale5", otherBoot, true, false},                // a link: removed, never followed
        {".tarnvale-compress-Ab12Z9", otherBoot, true, false}, // a killed compression's
        {".tarnvale-compress-Ab12Z9x", otherBoot, false, false},
        {".tarnvale-compress-Qr34St", me, false, true}, // a running compression's
    };
    QStringList paths, owners;
    for (const auto &c : cases) {
        const QString path = work.filePath(c.name);
        if (QString(c.name) == ".Tarnvale5")
            ASSERT_TRUE(QFile::link(elsewhere.filePath("precious"), path));
        else
            ASSERT_TRUE(QDir().mkpath(path + "/inner"));
        paths << path;
        owners << c.owner;
    }
    {
        QSettings settings(config.filePath("tarnvale/tarnvale.conf"), QSettings::IniFormat);
        settings.setValue("orphanedTempDirectories", paths);
        settings.setValue("orphanedTempDirectoryOwners", owners);
    }

    AppDelegate delegate;
    QSignalSpy cleared(&delegate, &AppDelegate::tempFoldersCleared);
    delegate.awakeFromNib();
    ASSERT_TRUE(cleared.count() == 1 || cleared.wait(20000));
    const QStringList listed = ORPrefsDefault::orphanedTempDirectories();
    for (const auto &c : cases) {
        const QString path = work.filePath(c.name);
        QFileInfo info(path);
        EXPECT_EQ(!info.exists() && !info.isSymLink(), c.deleted) << c.name;
        EXPECT_EQ(listed.contains(path), c.listed) << c.name;
    }
    EXPECT_TRUE(QFileInfo(elsewhere.filePath("precious")).isDir()) << "a link is not followed";
}

} // namespace
