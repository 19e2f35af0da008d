// Where a job puts its result: the folder rule, names that are taken, the temporary
// folder, the destination, the dates and what is shown afterwards.

#include "ControllerTestSupport.h"

#include "archive/names/OREncodings.h"
#include "extraction/ORArchiveManageController.h"
#include "shared/ORExtractionSession.h"
#include "shared/ORPrefsDefault.h"

#include <archive.h>
#include <archive_entry.h>
#include <clocale>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST_F(ControllerTest, FileThatIsNoArchiveIsConfirmedOnceAndLeavesNothing)
{
    const QString path = src + "/notes.zip";
    writeFile(path, "this is plain text, not a zip archive\n");
    ScriptedTaskRow row;
    EXPECT_FALSE(run(path, row));
    // Comparing the whole list checks the wording and the count together: a second report of the
    // same problem would make the list longer and fail here.
    EXPECT_EQ(
        row.openErrors(),
        QStringList{"DO NOT support unarchive the archive \"notes.zip\" due to the format error."});
    EXPECT_TRUE(entries(dest).isEmpty());
    expectNoTemporaryLeft();
}

// One row of the table below. As the rows show, mode 1 makes a folder named after the archive when
// there is more than one top-level item, mode 2 makes it in any case, and mode 3 puts the items
// straight into the destination.
struct ModeCase
{
    int mode;
    QStringList files;       // archived names, all holding their own name as data
    QStringList expectedTop; // what the destination holds afterwards
    QString expectedPath;    // one file to check, relative to the destination
};

class FolderModeTest : public ControllerTest, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(FolderModeTest, ResultIsPlacedByTheFolderCreationMode)
{
    const ModeCase &c = GetParam();
    ORPrefsDefault::setCreateFolder(c.mode);
    QMap<QString, QByteArray> files;
    // The data is the last part of the name: "dir/b.txt" holds "b.txt". The check below derives
    // the expected contents from the path in the same way, so a file that landed under another
    // file's name is noticed.
    for (const QString &f : c.files)
        files[f] = f.section('/', -1).toUtf8();
    // Both suffixes go when the folder is named: "photos.tar.gz" gives "photos", as the paths in
    // the table expect.
    const QString archive = makeArchive("photos.tar.gz", files);
    ScriptedTaskRow row;
    ASSERT_TRUE(run(archive, row));
    EXPECT_EQ(entries(dest), c.expectedTop);
    const QString file = c.expectedPath.section('/', -1);
    EXPECT_EQ(contents(dest + "/" + c.expectedPath), file.toUtf8());
    expectNoTemporaryLeft();
    EXPECT_TRUE(row.errors().isEmpty());
    EXPECT_TRUE(row.openErrors().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FolderModeTest,
    ::testing::Values(ModeCase{1, {"a.txt"}, {"a.txt"}, "a.txt"},
                      ModeCase{1, {"a.txt", "b.txt"}, {"photos"}, "photos/b.txt"},
                      ModeCase{1, {"dir/a.txt", "dir/b.txt"}, {"dir"}, "dir/b.txt"},
                      ModeCase{2, {"a.txt"}, {"photos"}, "photos/a.txt"},
                      ModeCase{2, {"a.txt", "b.txt"}, {"photos"}, "photos/a.txt"},
                      ModeCase{3, {"a.txt", "b.txt"}, {"a.txt", "b.txt"}, "b.txt"},
                      // Any other value behaves as 1.
                      ModeCase{0, {"a.txt"}, {"a.txt"}, "a.txt"},
                      ModeCase{7, {"a.txt", "b.txt"}, {"photos"}, "photos/a.txt"}));

TEST_F(ControllerTest, ExistingItemIsNeverReplaced)
{
    writeFile(dest + "/report.pdf", "mine");
    writeFile(dest + "/pack/keep.txt", "mine too");
    const QString single = makeArchive("single.zip", {{"report.pdf", "from archive"}});
    const QString multi = makeArchive("pack.zip", {{"x.txt", "x"}, {"y.txt", "y"}});
    ScriptedTaskRow row;
    ASSERT_TRUE(run(single, row));
    ASSERT_TRUE(run(multi, row));
    EXPECT_EQ(contents(dest + "/report.pdf"), "mine");
    // The number goes between name and extension and starts at 2. A taken folder name is numbered
    // too, "pack" to "pack 2", and the two folders are not merged.
    EXPECT_EQ(contents(dest + "/report 2.pdf"), "from archive");
    EXPECT_EQ(entries(dest + "/pack"), QStringList{"keep.txt"});
    EXPECT_EQ(entries(dest + "/pack 2"), QStringList({"x.txt", "y.txt"}));

    // Mode 3 writes straight into the destination, still without replacing anything.
    ORPrefsDefault::setCreateFolder(3);
    ASSERT_TRUE(run(single, row));
    EXPECT_EQ(contents(dest + "/report.pdf"), "mine");
    // By now both report.pdf and report 2.pdf exist, so the next free number is 3.
    EXPECT_EQ(contents(dest + "/report 3.pdf"), "from archive");
    expectNoTemporaryLeft();
}

TEST_F(ControllerTest, TemporaryFoldersAreNumberedPerRunAndSkipForeignOnes)
{
    // A folder of that name that was already there is not the job's: left alone.
    writeFile(dest + "/.Tarnvale1/precious.txt", "keep");
    const QString archive = makeArchive("one.zip", {{"a.txt", "a"}});
    QStringList used;
    for (int i = 0; i < 3; ++i) {
        auto job = ORArchiveManageController::initWithFilename(archive);
        ScriptedTaskRow row;
        ASSERT_TRUE(run(job, row));
        used.append(QFileInfo(job->tmpdest()).fileName());
    }
    // The number moves on with each run instead of starting again: the first run takes 0, the
    // second finds 1 taken and takes 2, the third takes 3.
    EXPECT_EQ(used, QStringList({".Tarnvale0", ".Tarnvale2", ".Tarnvale3"}));
    EXPECT_EQ(contents(dest + "/.Tarnvale1/precious.txt"), "keep");
    EXPECT_TRUE(ORPrefsDefault::orphanedTempDirectories().isEmpty());
}

TEST_F(ControllerTest, FolderThatTakesTheTemporaryNameMeanwhileIsLeftAlone)
{
    // A middle volume alone: reading fails, and the user goes on all the same.
    const QString archive = copyFixture("rar5/test_read_format_rar5_multiarchive.part02.rar");
    ScriptedTaskRow row;
    row.errorAnswers = {true};
    // While the user is asked, something else makes a folder under the job's name.
    row.onError = [&] { writeFile(dest + "/.Tarnvale0/precious.txt", "keep"); };
    auto job = ORArchiveManageController::initWithFilename(archive);
    // The job takes the next name instead, and goes on as it would have.
    EXPECT_TRUE(run(job, row));
    // The path is read after the run, because the job can change to another name while it runs.
    ASSERT_EQ(job->tmpdest(), dest + "/.Tarnvale1");
    EXPECT_EQ(row.errors().size(), 1);
    EXPECT_TRUE(row.openErrors().isEmpty());
    EXPECT_EQ(contents(dest + "/.Tarnvale0/precious.txt"), "keep");
    EXPECT_FALSE(QFileInfo::exists(dest + "/.Tarnvale1"));
    EXPECT_TRUE(ORPrefsDefault::orphanedTempDirectories().isEmpty());
}

TEST_F(ControllerTest, MissingDestinationIsNamedAsSuch)
{
    const QString archive = makeArchive("a.zip", {{"a.txt", "a"}});
    // The job gets its destination when run() is called, so changing the member here is enough to
    // send it to a folder that was never made.
    dest = base + "/no such folder";
    ScriptedTaskRow row;
    EXPECT_FALSE(run(archive, row));
    ASSERT_EQ(row.openErrors().size(), 1);
    const QString message = row.openErrors().first();
    EXPECT_TRUE(message.contains("does not exist") && message.contains("no such folder"))
        << message.toStdString();
    EXPECT_FALSE(message.contains("Permission")) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dest)) << "the job does not make the folder up";
}

TEST_F(ControllerTest, TemporaryFolderIsListedWhileTheJobRuns)
{
    const QString archive = makeArchive("big.zip", {{"a.txt", "a"}, {"b.txt", "b"}});
    ScriptedTaskRow row;
    QStringList listedDuringRun;
    row.onFirstName = [&] { listedDuringRun = ORPrefsDefault::orphanedTempDirectories(); };
    auto job = ORArchiveManageController::initWithFilename(archive);
    ASSERT_TRUE(run(job, row));
    // The list was taken at the first entry name, in the middle of the run. Looking only
    // afterwards would not tell whether the folder had ever been listed, as the entry is gone
    // again by then.
    EXPECT_EQ(listedDuringRun, QStringList{job->tmpdest()});
    expectNoTemporaryLeft();
}

TEST_F(ControllerTest, OpenRuleShowsTheResult)
{
    ORPrefsDefault::setOpenFolder(true);
    const QString folderArchive = makeArchive("two.zip", {{"a", "a"}, {"b", "b"}});
    const QString fileArchive = makeArchive("one.zip", {{"only.txt", "x"}});
    ScriptedTaskRow row;
    ASSERT_TRUE(run(folderArchive, row));
    ASSERT_TRUE(run(fileArchive, row));
    // The two lists have grown over both runs: a result in a folder of its own is opened, a single
    // file is revealed where it lies, and neither is done twice.
    EXPECT_EQ(desktop.opened, QStringList{dest + "/two"});
    EXPECT_EQ(desktop.revealed, QStringList{dest + "/only.txt"});

    ORPrefsDefault::setCreateFolder(3);
    ASSERT_TRUE(run(fileArchive, row));
    EXPECT_EQ(desktop.opened.last(), dest);
}

TEST_F(ControllerTest, ResultInMailDownloadsIsRevealedEvenWithoutTheOpenRule)
{
    // A job does not make its destination, so the new folder has to be made here. The open rule is
    // not switched on in this test.
    dest = root.path() + "/home/Library/Mail Downloads";
    QDir().mkpath(dest);
    const QString archive = makeArchive("attachment.zip", {{"doc.txt", "d"}});
    ScriptedTaskRow row;
    ASSERT_TRUE(run(archive, row));
    EXPECT_EQ(desktop.revealed, QStringList{dest + "/doc.txt"});
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(ControllerTest, BundleNamedFolderLosesItsExtension)
{
    // Two entries, so that a folder is made. Without ".zip" the name is "Tool.app"; ".app" goes as
    // well, since macOS takes a folder with that ending for an application.
    const QString archive = makeArchive("Tool.app.zip", {{"Info.plist", "p"}, {"run", "r"}});
    ScriptedTaskRow row;
    ASSERT_TRUE(run(archive, row));
    EXPECT_EQ(entries(dest), QStringList{"Tool"});
}

TEST_F(ControllerTest, DateRules)
{
    // A date far in the past cannot be mistaken for the moment of extraction, nor for the dates
    // stored with the entries, which come from files written just now.
    const QDateTime archiveDate(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    const QString multi = makeArchive("multi.zip", {{"a", "a"}, {"b", "b"}});
    const QString single = makeArchive("single.zip", {{"s.txt", "s"}});
    for (const QString &path : {multi, single}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(archiveDate, QFileDevice::FileModificationTime));
    }
    const auto mtime = [&](const QString &name) {
        return QFileInfo(dest + "/" + name).lastModified().toUTC();
    };
    // Five seconds of slack let the last check hold even where the file system rounds time stamps
    // down.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-5);

    // copy: the created folder gets the archive's date; single items keep their own.
    ORPrefsDefault::setModifiedDate(2);
    ScriptedTaskRow row;
    ASSERT_TRUE(run(multi, row));
    ASSERT_TRUE(run(single, row));
    EXPECT_EQ(mtime("multi"), archiveDate);
    EXPECT_NE(mtime("s.txt"), archiveDate);

    // copy and change: a single item gets the archive's date too.
    QDir(dest).removeRecursively();
    // The destination is emptied between the steps: with the old s.txt still there, the next one
    // would get another name and mtime would read the old file.
    QDir().mkpath(dest);
    ORPrefsDefault::setChangeDate(true);
    ASSERT_TRUE(run(single, row));
    EXPECT_EQ(mtime("s.txt"), archiveDate);

    // change alone: the single item's date is reset to now.
    QDir(dest).removeRecursively();
    QDir().mkpath(dest);
    ORPrefsDefault::setModifiedDate(1);
    ASSERT_TRUE(run(single, row));
    EXPECT_GE(mtime("s.txt"), before);
}

TEST_F(ControllerTest, EntrySelectionListLimitsTheJob)
{
    const QString archive =
        makeArchive("three.tar", {{"a.txt", "a"}, {"b.txt", "b"}, {"c.txt", "c"}});
    ORPrefsDefault::setCreateFolder(2);
    // One number in the list lets one of the three entries through. Mode 2 gives the result a
    // folder of its own, where it can be counted.
    ORExtractionSession::shared().setEntrySelectionList({2});
    ScriptedTaskRow row;
    ASSERT_TRUE(run(archive, row));
    // The list belongs to the shared session and not to the job, so it would limit later jobs as
    // well if it stayed set.
    ORExtractionSession::shared().setEntrySelectionList({});
    EXPECT_EQ(entries(dest + "/three").size(), 1);
}

} // namespace
