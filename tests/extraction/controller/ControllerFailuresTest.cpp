// Jobs that fail or are stopped: cancelling, damaged streams, volumes, missing programs,
// limits, and when the archive goes to the trash.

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

// Fifty files of 64 KiB, f00.bin to f49.bin, enough entries for a job to be cancelled between
// two of them.
QMap<QString, QByteArray> manySmallFiles()
{
    QMap<QString, QByteArray> files;
    for (int i = 0; i < 50; ++i)
        files[QString("f%1.bin").arg(i, 2, 10, QChar('0'))] =
            QByteArray(64 * 1024, char('a' + i % 26));
    return files;
}

TEST_F(ControllerTest, CancelWhileRunningFailsSilently)
{
    const QString archive = makeArchive("many.tar", manySmallFiles());
    ScriptedTaskRow row;
    row.onFirstName = [&] { row.clickCancel(); };
    EXPECT_FALSE(run(archive, row));
    EXPECT_TRUE(row.errors().isEmpty());
    EXPECT_TRUE(row.openErrors().isEmpty());
    EXPECT_TRUE(entries(dest).isEmpty());
    expectNoTemporaryLeft();
}

class ControllerStreamTest : public ControllerTest,
                             public ::testing::WithParamInterface<const char *>
{
};

TEST_P(ControllerStreamTest, CancelWhileTheStreamIsDecompressedAheadFailsSilently)
{
    // Compressed streams are decompressed on a thread of their own, some blocks ahead of
    // the files being written; a cancel ends that thread with the job.
    QMap<QString, QByteArray> files = manySmallFiles();
    QByteArray noise(8 << 20, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 2654435761u) >> 13);
    files["a-big.bin"] = noise;
    const QString archive = makeArchive(QString::fromUtf8(GetParam()), files);
    ScriptedTaskRow row;
    row.onFirstName = [&] { row.clickCancel(); };
    EXPECT_FALSE(run(archive, row));
    EXPECT_TRUE(row.errors().isEmpty());
    EXPECT_TRUE(row.openErrors().isEmpty());
    EXPECT_TRUE(entries(dest).isEmpty());
    expectNoTemporaryLeft();
}

INSTANTIATE_TEST_SUITE_P(Compressions, ControllerStreamTest,
                         ::testing::Values("many.tar.gz", "many.tar.xz", "many.tar.bz2",
                                           "many.tar.zst"));

// A compressed stream with a byte flipped half way, a tar in it or a single file: the job
// says the data is damaged, even when the damage comes before the first block that the
// stream's thread hands on, and nothing of it stays in the destination.
class ControllerDamagedStreamTest : public ControllerTest,
                                    public ::testing::WithParamInterface<const char *>
{
};

TEST_P(ControllerDamagedStreamTest, JobFailsAsDamagedAndLeavesNothing)
{
    ORPrefsDefault::setRemoveArchive(true);
    const QString name = QString::fromUtf8(GetParam());
    QByteArray text;
    for (int i = 0; text.size() < 300000; ++i)
        text += QByteArray::number(i * 7919) + (i % 9 ? " " : "\n");
    // The plain tar or file, then compressed by the tool itself (zstd with its checksum).
    const QString plain = src + "/" + name.section('.', 0, 1);
    if (name.contains(".tar"))
        makeArchive(QFileInfo(plain).fileName(), {{"a.txt", text}, {"b.txt", text.left(1000)}});
    else
        writeFile(plain, text);
    const QString tool = name.endsWith(".xz") ? "xz" : name.endsWith(".bz2") ? "bzip2" : "zstd";
    // Each replaces the plain file with the compressed one (zstd when told).
    ASSERT_EQ(QProcess::execute(tool, tool == "zstd" ? QStringList{"-q", "--rm", plain}
                                                     : QStringList{"-q", plain}),
              0);
    const QString archive = src + "/" + name;
    QByteArray data = contents(archive);
    ASSERT_GT(data.size(), 1000);
    data[data.size() / 2] = char(data.at(data.size() / 2) ^ 0x10);
    writeFile(archive, data);

    ScriptedTaskRow row;
    EXPECT_FALSE(run(archive, row));
    const QStringList said = row.errors() + row.openErrors();
    ASSERT_EQ(said.size(), 1) << said.join("\n").toStdString();
    EXPECT_TRUE(said.first().contains("damaged")) << said.first().toStdString();
    EXPECT_TRUE(entries(dest).isEmpty()) << entries(dest).join(", ").toStdString();
    EXPECT_TRUE(desktop.trashedNames.isEmpty());
    expectNoTemporaryLeft();
}

INSTANTIATE_TEST_SUITE_P(Compressions, ControllerDamagedStreamTest,
                         ::testing::Values("text.tar.xz", "text.tar.bz2", "text.tar.zst",
                                           "disk.img.xz", "disk.img.bz2", "disk.img.zst"),
                         [](const auto &info) {
                             QString name = QString::fromUtf8(info.param);
                             return name.replace('.', '_').toStdString();
                         });

TEST_F(ControllerTest, TrashTakesEveryVolumeButNotAfterErrors)
{
    ORPrefsDefault::setRemoveArchive(true);
    const QString volumes = src + "/volumes";
    QStringList names;
    for (int i = 1; i <= 8; ++i) {
        const QString name =
            QString("test_read_format_rar5_multiarchive.part%1.rar").arg(i, 2, 10, QChar('0'));
        copyFixture("rar5/" + name, volumes);
        names.append(name);
    }
    writeFile(volumes + "/unrelated.txt", "stays");
    ScriptedTaskRow row;
    // Given a middle volume, the whole set is extracted and trashed.
    ASSERT_TRUE(run(volumes + "/test_read_format_rar5_multiarchive.part03.rar", row));
    EXPECT_EQ(desktop.trashedFolder, volumes);
    QStringList trashed = desktop.trashedNames;
    trashed.sort();
    EXPECT_EQ(trashed, names);
    EXPECT_FALSE(entries(dest).isEmpty());
}

TEST_F(ControllerTest, MissingVolumeIsNamed)
{
    // Volumes present (of part01 … part08), the one given, and the one to be named.
    const struct
    {
        QList<int> present;
        int given;
        int missing;
    } cases[] = {
        {{2}, 2, 1},                   // the first one
        {{1, 2, 3, 4, 6, 7, 8}, 1, 5}, // one in the middle
        {{1, 2, 3, 4, 5, 6, 7}, 3, 8}, // the last one: the data stops short
    };
    const auto volume = [](int n) {
        return QString("test_read_format_rar5_multiarchive.part%1.rar").arg(n, 2, 10, QChar('0'));
    };
    for (const auto &c : cases) {
        const QString folder = src + QString("/set-%1").arg(c.missing);
        for (int n : c.present)
            copyFixture("rar5/" + volume(n), folder);
        ScriptedTaskRow row;
        row.errorAnswers = {false};
        EXPECT_FALSE(run(folder + "/" + volume(c.given), row)) << c.missing;
        const QString all = (row.errors() + row.openErrors()).join("\n");
        EXPECT_TRUE(all.contains("\"" + volume(c.missing) + "\" is missing."))
            << c.missing << ": " << all.toStdString();
        expectNoTemporaryLeft();
    }
}

TEST_F(ControllerTest, ProgramThatIsNotInstalledIsNamedWithItsPackage)
{
    // A DMS disk archive, which only xdms reads, on a PATH without any program.
    const QString archive = copyFixture("../formats/dms/t.dms");
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    qputenv("PATH", QFile::encodeName(empty.path()));
    ScriptedTaskRow row;
    row.errorAnswers = {false};
    const bool done = run(archive, row);
    qputenv("PATH", path);
    EXPECT_FALSE(done);
    const QString all = (row.errors() + row.openErrors()).join("\n");
    EXPECT_TRUE(all.contains(
        "This archive needs the program \"xdms\" (package xdms), which is not installed."))
        << all.toStdString();
    EXPECT_TRUE(entries(dest).isEmpty());
    expectNoTemporaryLeft();
}

TEST_F(ControllerTest, StuffItXSaysItsFormatIsUndocumented)
{
    // Recognised by its signature whatever it is called; no decoder could read it.
    for (const char *name : {"testfile.stuffit7_dlx.mac9.sitx", "renamed.bin"}) {
        SCOPED_TRACE(name);
        const QString archive = src + "/" + QString::fromLatin1(name);
        ASSERT_TRUE(
            QFile::copy(fixtures + "/../formats/sitx/testfile.stuffit7_dlx.mac9.sitx", archive));
        ScriptedTaskRow row;
        row.errorAnswers = {false};
        EXPECT_FALSE(run(archive, row));
        const QString all = (row.errors() + row.openErrors()).join("\n");
        EXPECT_TRUE(all.contains(
            "this StuffIt X archive cannot be read: the format is not publicly documented"))
            << all.toStdString();
        EXPECT_FALSE(all.contains("not supported")) << all.toStdString();
        EXPECT_TRUE(entries(dest).isEmpty());
        expectNoTemporaryLeft();
    }
}

TEST_F(ControllerTest, ArchiveWithPassedOverErrorsIsNotTrashed)
{
    ORPrefsDefault::setRemoveArchive(true);
    // Both entries use an encryption that the reader cannot decrypt: two entry errors.
    const QString archive = copyFixture("zip/test_read_format_zip_encryption_data.zip");
    ScriptedTaskRow row;
    row.errorAnswers = {true, true};
    row.ignoreAll = true;
    auto job = ORArchiveManageController::initWithFilename(archive);
    ASSERT_TRUE(run(job, row));
    EXPECT_EQ(row.errors().size(), 1) << "ignore all must silence later entry errors";
    EXPECT_TRUE(job->isErrors());
    EXPECT_TRUE(desktop.trashedNames.isEmpty());
}

TEST_F(ControllerTest, EntryThatGrowsPastTheLimitIsAskedAbout)
{
    const QString archive =
        makeArchive("grows.tar.gz", {{"big.bin", QByteArray(400000, 'x')}, {"a.txt", "a"}});
    for (bool goOn : {true, false}) {
        SCOPED_TRACE(goOn ? "keep going" : "stop");
        ScriptedTaskRow row;
        row.expansionAnswers = {goOn};
        auto job = ORArchiveManageController::initWithFilename(archive);
        job->setExpansionLimit(100000);
        EXPECT_EQ(run(job, row), goOn);
        const QStringList asked = row.expansionQuestions();
        ASSERT_EQ(asked.size(), 1) << "asked once, never answered silently";
        EXPECT_TRUE(row.errors().isEmpty());
        EXPECT_TRUE(asked.first().contains("big.bin")) << asked.first().toStdString();
        EXPECT_TRUE(asked.first().contains("grows.tar.gz"));
        EXPECT_TRUE(asked.first().contains("97.66 KB")) << "the limit it went past";
        if (goOn) {
            EXPECT_EQ(QFileInfo(dest + "/grows/big.bin").size(), 400000);
        } else {
            EXPECT_EQ(job->outcome(), ORArchiveManageController::Outcome::Cancelled);
            EXPECT_EQ(entries(dest), QStringList{"grows"}) << "the stopped job left nothing";
        }
        expectNoTemporaryLeft();
    }
}

TEST_F(ControllerTest, MissingFileIsReportedAsMissing)
{
    ScriptedTaskRow row;
    auto job = ORArchiveManageController::initWithFilename(src + "/gone.zip");
    EXPECT_FALSE(run(job, row));
    ASSERT_EQ(row.openErrors().size(), 1);
    EXPECT_TRUE(row.openErrors().first().contains("gone.zip"));
    EXPECT_TRUE(row.openErrors().first().contains("could not be found"));
    EXPECT_EQ(job->outcome(), ORArchiveManageController::Outcome::Failed);

    writeFile(src + "/notes.txt", "just text\n");
    ScriptedTaskRow other;
    auto text = ORArchiveManageController::initWithFilename(src + "/notes.txt");
    EXPECT_FALSE(run(text, other));
    ASSERT_EQ(other.openErrors().size(), 1);
    EXPECT_FALSE(other.openErrors().first().contains("could not be found"));
}

} // namespace
