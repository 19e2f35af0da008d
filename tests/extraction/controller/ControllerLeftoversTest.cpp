// What a job leaves behind, by how it ends.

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

TEST_F(ControllerTest, MoveFailureKeepsTheExtractedItems)
{
    if (geteuid() == 0) {
        // Permissions do not stop root: run this test again as an unprivileged user, from
        // a copy of this program in a folder that user can reach.
        QTemporaryDir shared;
        ASSERT_TRUE(shared.isValid());
        ASSERT_EQ(chmod(shared.path().toUtf8().constData(), 0777), 0);
        const QString copy = shared.path() + "/controller-tests";
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TARNVALE_TEST_WORKDIR", shared.path() + "/work");
        env.insert("HOME", shared.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", copy,
                                "--gtest_filter=ControllerTest.MoveFailureKeepsTheExtractedItems"});
        ASSERT_TRUE(child.waitForFinished(180000));
        const QString output = QString::fromUtf8(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
        return;
    }

    ORPrefsDefault::setRemoveArchive(true);
    const QString archive = makeArchive("kept.zip", {{"a.txt", "a"}, {"b.txt", "b"}});
    ScriptedTaskRow row;
    // While the job extracts into its temporary folder, the destination becomes
    // read-only, so the result cannot be moved out of it.
    row.onFirstName = [&] { chmod(dest.toUtf8().constData(), 0555); };
    auto job = ORArchiveManageController::initWithFilename(archive);
    EXPECT_FALSE(run(job, row));
    chmod(dest.toUtf8().constData(), 0755);

    const QString kept = job->tmpdest() + "/kept";
    EXPECT_EQ(contents(kept + "/a.txt"), "a");
    EXPECT_EQ(contents(kept + "/b.txt"), "b");
    ASSERT_EQ(row.notices().size(), 1);
    EXPECT_TRUE(row.notices().first().contains(kept)) << row.notices().first().toStdString();
    // Not deleted at the next start either, and the archive is not trashed.
    EXPECT_FALSE(ORPrefsDefault::orphanedTempDirectories().contains(job->tmpdest()));
    EXPECT_TRUE(desktop.trashedNames.isEmpty());
}

// ---- what a job leaves behind, by how it ends ----

// Makes a tar with bsdtar from a staging folder prepared by fill (links included).
QString makeTar(const QString &base, const QString &name,
                const std::function<void(const QString &)> &fill, qint64 cutAt = -1)
{
    const QString staging = base + "/staging-" + name;
    QDir().mkpath(staging);
    fill(staging);
    const QString path = base + "/src/" + name;
    QProcess bsdtar;
    bsdtar.setWorkingDirectory(staging);
    bsdtar.start("bsdtar",
                 QStringList{"-cf", path} +
                     QDir(staging).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                             QDir::Name));
    EXPECT_TRUE(bsdtar.waitForFinished(60000));
    EXPECT_EQ(bsdtar.exitCode(), 0) << bsdtar.readAllStandardError().toStdString();
    if (cutAt >= 0) {
        EXPECT_TRUE(QFile(path).resize(cutAt)) << "the archive breaks off there";
    }
    return path;
}

// a.txt, a link that leads out (an entry error), c.txt, then z.bin, cut off in the
// middle of z.bin's data (an entry error, then a fatal one).
QString makeBrokenTar(const QString &base)
{
    return makeTar(
        base, "broken.tar",
        [](const QString &staging) {
            writeFile(staging + "/a.txt", "a\n");
            QFile::link("../../outside", staging + "/bad");
            writeFile(staging + "/c.txt", "c\n");
            writeFile(staging + "/z.bin", QByteArray(60000, 'x'));
        },
        30000);
}

bool isSymLink(const QString &path)
{
    struct stat st;
    return ::lstat(path.toUtf8().constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

class DanglingLinkTest : public ControllerTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(DanglingLinkTest, JobWhoseOnlyItemIsADanglingLinkPlacesTheLink)
{
    ORPrefsDefault::setCreateFolder(GetParam());
    const QString archive = makeTar(base, "link.tar", [](const QString &staging) {
        QFile::link("nowhere/at/all", staging + "/link");
    });
    ScriptedTaskRow row;
    auto job = ORArchiveManageController::initWithFilename(archive);
    ASSERT_TRUE(run(job, row));
    const QString link = GetParam() == 2 ? dest + "/link/link" : dest + "/link";
    ASSERT_TRUE(isSymLink(link)) << "the link itself is placed, without following it";
    EXPECT_EQ(QFile::symLinkTarget(link), QFileInfo(link).absolutePath() + "/nowhere/at/all");
    EXPECT_EQ(job->outcome(), ORArchiveManageController::Outcome::Succeeded);
    expectNoTemporaryLeft();
}

INSTANTIATE_TEST_SUITE_P(Modes, DanglingLinkTest, ::testing::Values(1, 2, 3));

class BrokenArchiveTest : public ControllerTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(BrokenArchiveTest, FatalErrorAfterContinueKeepsWhatWasExtracted)
{
    ORPrefsDefault::setCreateFolder(GetParam());
    ORPrefsDefault::setRemoveArchive(true);
    const QString archive = makeBrokenTar(base);
    ScriptedTaskRow row;
    row.errorAnswers = {true, true, true}; // go on past every damaged entry
    auto job = ORArchiveManageController::initWithFilename(archive);
    EXPECT_FALSE(run(job, row)) << "an incomplete result is no success";
    EXPECT_EQ(job->outcome(), ORArchiveManageController::Outcome::Incomplete);
    EXPECT_GE(row.errors().size(), 1) << row.errors().join("\n").toStdString();
    EXPECT_TRUE(row.openErrors().isEmpty()) << "not reported as a failure";

    const QString folder = GetParam() == 3 ? dest : dest + "/broken";
    EXPECT_EQ(contents(folder + "/a.txt"), "a\n");
    EXPECT_EQ(contents(folder + "/c.txt"), "c\n");
    EXPECT_FALSE(QFileInfo::exists(folder + "/z.bin")) << "no partial file is kept";
    EXPECT_FALSE(isSymLink(folder + "/bad"));

    ASSERT_EQ(row.notices().size(), 1);
    const QString notice = row.notices().first();
    EXPECT_TRUE(notice.contains("incomplete")) << notice.toStdString();
    EXPECT_TRUE(notice.contains("\u201cbad\u201d")) << notice.toStdString();
    EXPECT_TRUE(notice.contains("\u201cz.bin\u201d")) << notice.toStdString();
    EXPECT_FALSE(notice.contains("a.txt")) << notice.toStdString();
    EXPECT_EQ(job->outcomeMessage(), notice);
    EXPECT_TRUE(desktop.trashedNames.isEmpty()) << "an archive with errors is never trashed";
    expectNoTemporaryLeft();
}

TEST_P(BrokenArchiveTest, ABrokenOffArchiveOfOneFolderIsPlacedByTheFolderRule)
{
    // One top-level folder, its last file cut off in a gzip stream.
    ORPrefsDefault::setCreateFolder(GetParam());
    const QString staging = base + "/staging-truncated";
    writeFile(staging + "/Project/notes.txt", "notes\n");
    QByteArray noise(200000, '\0');
    quint32 x = 7;
    for (char &byte : noise) {
        x = x * 1103515245u + 12345u;
        byte = char(x >> 24);
    }
    writeFile(staging + "/Project/zz.bin", noise);
    const QString archive = base + "/src/truncated.tar.gz";
    QProcess bsdtar;
    bsdtar.setWorkingDirectory(staging);
    bsdtar.start("bsdtar", {"-czf", archive, "Project/notes.txt", "Project/zz.bin"});
    ASSERT_TRUE(bsdtar.waitForFinished(60000));
    ASSERT_EQ(bsdtar.exitCode(), 0);
    ASSERT_TRUE(QFile(archive).resize(QFileInfo(archive).size() / 2));

    ScriptedTaskRow row;
    row.errorAnswers = {true, true, true};
    auto job = ORArchiveManageController::initWithFilename(archive);
    EXPECT_FALSE(run(job, row));
    ASSERT_EQ(job->outcome(), ORArchiveManageController::Outcome::Incomplete);
    // Mode 2 always makes a folder; the others give the one folder itself.
    const QString project = GetParam() == 2 ? dest + "/truncated/Project" : dest + "/Project";
    EXPECT_EQ(contents(project + "/notes.txt"), "notes\n") << entries(dest).join(",").toStdString();
    EXPECT_FALSE(QFileInfo::exists(project + "/zz.bin"));
    if (GetParam() != 2) {
        EXPECT_FALSE(QFileInfo::exists(dest + "/truncated"));
    }

    // The message: whole sentences, the reader's description one of them.
    ASSERT_EQ(row.notices().size(), 1);
    const QString notice = row.notices().first();
    EXPECT_TRUE(notice.startsWith("\"truncated.tar.gz\" could not be read to its end"))
        << notice.toStdString();
    const QString where = GetParam() == 1 ? project : GetParam() == 2 ? dest + "/truncated" : dest;
    EXPECT_TRUE(notice.contains("\"" + where + "\" is incomplete.")) << notice.toStdString();
    EXPECT_FALSE(notice.contains(".).")) << notice.toStdString();
    EXPECT_FALSE(notice.contains("(")) << notice.toStdString();
    EXPECT_TRUE(notice.contains("entries are missing: \u201cProject/zz.bin\u201d."))
        << notice.toStdString();
    expectNoTemporaryLeft();
}

TEST_P(BrokenArchiveTest, FailedJobTakesAwayOnlyWhatItWrote)
{
    ORPrefsDefault::setCreateFolder(GetParam());
    // Items of the same names were there before: they stay as they were.
    writeFile(dest + "/a.txt", "mine\n");
    writeFile(dest + "/broken/keep.txt", "mine too\n");
    const QString archive = makeBrokenTar(base);
    ScriptedTaskRow row;
    row.errorAnswers = {true}; // past the link that leads out; stop at the cut entry
    row.onError = [&] {
        // Asked about the cut entry, the job has written a.txt and c.txt already.
        if (row.errors().size() == 1) {
            EXPECT_EQ(entries(dest), QStringList({".Tarnvale0", "a.txt", "broken"}));
        }
    };
    auto stopped = ORArchiveManageController::initWithFilename(archive);
    EXPECT_FALSE(run(stopped, row));
    EXPECT_EQ(stopped->outcome(), ORArchiveManageController::Outcome::Cancelled);
    EXPECT_EQ(row.errors().size(), 2);

    EXPECT_EQ(entries(dest), QStringList({"a.txt", "broken"}));
    EXPECT_EQ(contents(dest + "/a.txt"), "mine\n");
    EXPECT_EQ(entries(dest + "/broken"), QStringList{"keep.txt"});
    expectNoTemporaryLeft();
}

// Gone on past an archive of which nothing at all can be read (its headers encrypted by a
// method the reader lacks): no empty folder is placed as "what was extracted", the job
// fails and leaves the destination as it was.
TEST_P(BrokenArchiveTest, GoingOnPastAnArchiveThatGivesNothingPlacesNothing)
{
    ORPrefsDefault::setCreateFolder(GetParam());
    const QString archive = copyFixture("rar/test_read_format_rar_encryption_header.rar");
    ScriptedTaskRow row;
    row.errorAnswers = {true, true, true};
    auto job = ORArchiveManageController::initWithFilename(archive);
    EXPECT_FALSE(run(job, row));
    EXPECT_GE(row.errors().size(), 1) << "the question was put";
    EXPECT_EQ(job->outcome(), ORArchiveManageController::Outcome::Failed);
    EXPECT_TRUE(entries(dest).isEmpty()) << entries(dest).join(",").toStdString();
    EXPECT_TRUE(row.notices().isEmpty()) << row.notices().join("\n").toStdString();
    ASSERT_EQ(row.openErrors().size(), 1);
    EXPECT_TRUE(row.openErrors().first().contains("test_read_format_rar_encryption_header.rar"))
        << row.openErrors().first().toStdString();
    expectNoTemporaryLeft();
}

INSTANTIATE_TEST_SUITE_P(Modes, BrokenArchiveTest, ::testing::Values(1, 2, 3));

} // namespace
