// How jobs come in: services, opened files, the menu commands and the command line.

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

} // namespace
