// Job scheduling with the real delegate, real jobs on real archives, the real task
// window and destination panel; only the desktop (trash, open, reveal) is a recorder.
#include "app/AppDelegate.h"
#include "app/ORPrefsDefault.h"
#include "app/ORTaskQueueObject.h"
#include "app/ORTaskWindow.h"
#include "extraction/ORArchiveManageController.h"
#include "extraction/ORArchiveTaskView.h"
#include "extraction/OREncodePopButton.h"
#include "extraction/ORTaskListsView.h"
#include "platform/ORDesktop.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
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
        ORArchiveManageController::clearGlobalPassword();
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

    QTemporaryDir config;
    QTemporaryDir work;
    RecordingDesktop desktop;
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
    // The window followed the list down to one row; no rows left leaves it as it was.
    EXPECT_EQ(delegate->taskListsView()->totalHeight(), 0);
    EXPECT_EQ(window->height(), (rows - 1) / 2);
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
    EXPECT_TRUE(ORArchiveManageController::globalPassword().isNull())
        << "forgotten when the extract queue drains";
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

TEST(StartUp, LeftoversAreDeletedAndTheLaunchValuesWritten)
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
    delegate.awakeFromNib();
    EXPECT_FALSE(QFileInfo::exists(work.filePath(".Tarnvale0")));
    EXPECT_FALSE(QFileInfo::exists(work.filePath(".Tarnvale1")));
    EXPECT_TRUE(ORPrefsDefault::orphanedTempDirectories().isEmpty());
    EXPECT_EQ(delegate.encodePopButton()->selectedTag(), 8) << "the stored encoding is shown";

    delegate.applicationDidFinishLaunching();
    EXPECT_EQ(ORPrefsDefault::extractToFolder(), 3);
    EXPECT_EQ(ORPrefsDefault::fileEncode(), 0);

    AppDelegate next;
    next.awakeFromNib();
    EXPECT_EQ(next.encodePopButton()->selectedTag(), 0);
    EXPECT_EQ(next.encodePopButton()->currentText(), "AUTO Dectect");
}

} // namespace
