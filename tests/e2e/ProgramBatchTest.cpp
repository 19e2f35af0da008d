// The real program under --batch and --test: each archive extracted or tested, and the
// exit status that says how they went.
#include "ProgramTestSupport.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

namespace {

TEST_F(Program, BatchExtractsEachArchiveNextToItself)
{
    // A zip with one file, a tar.gz with several top-level items, a ten-volume rar set
    // and a file that is not an archive.
    writeFile("one.txt", "the only file\n");
    tool("zip", {"-q", "-m", "one.zip", "one.txt"});
    writeFile("t/a", "a\n");
    writeFile("t/sub/c", "c\n");
    writeFile("b.txt", "b\n");
    tool("bsdtar", {"-czf", "several.tar.gz", "t", "b.txt"});
    QDir(work("t")).removeRecursively();
    QFile::remove(work("b.txt"));
    const QString rar = QStringLiteral(TARNVALE_FIXTURES_DIR) + "/archives/rar/";
    QStringList volumes;
    for (int i = 1; i <= 10; ++i) {
        const QString name =
            QString("test_rar_multivolume_uncompressed_files.part%1.rar").arg(i, 2, 10, QChar('0'));
        ASSERT_TRUE(QFile::copy(rar + name, work(name)));
        volumes << name;
    }
    writeFile("notes.txt", "not an archive\n");
    const QStringList before = entries(work());

    // notes.txt is a job too, and it fails: the batch's status says so.
    QByteArray errors;
    EXPECT_EQ(run({"--batch", "--no-questions", "--extract-here", "one.zip", "several.tar.gz",
                   volumes.first(), "notes.txt"},
                  nullptr, &errors),
              1);
    // The English table is loaded by default: the sentence, not its key.
    EXPECT_TRUE(errors.contains("its format is not supported")) << errors.toStdString();

    QStringList expected = before;
    expected << "one.txt"
             << "several"
             << "test_rar_multivolume_uncompressed_files";
    expected.sort();
    EXPECT_EQ(entries(work()), expected) << "no temporary folder is left behind";

    QFile one(work("one.txt"));
    ASSERT_TRUE(one.open(QIODevice::ReadOnly));
    EXPECT_EQ(one.readAll(), "the only file\n");
    EXPECT_EQ(entries(work("several")), (QStringList{"b.txt", "t"}));
    EXPECT_EQ(entries(work("several/t")), (QStringList{"a", "sub"}));
    EXPECT_TRUE(QFile::exists(work("several/t/sub/c")));

    const QString set = work("test_rar_multivolume_uncompressed_files");
    EXPECT_EQ(QFileInfo(set + "/LibarchiveAddingTest.html").size(), 20111);
    EXPECT_EQ(QFileInfo(set + "/testdir/testsubdir/LibarchiveAddingTest2.html").size(), 20111);
    EXPECT_TRUE(QFileInfo(set + "/testdir/testemptysubdir").isDir());
    EXPECT_EQ(QFileInfo(set + "/testsymlink").symLinkTarget(),
              QFileInfo(set + "/testdir/LibarchiveAddingTest.html").absoluteFilePath());

    QSettings settings(home.filePath("config/tarnvale/tarnvale.conf"), QSettings::IniFormat);
    EXPECT_TRUE(settings.value("orphanedTempDirectories").toStringList().isEmpty());
    EXPECT_EQ(settings.value("kExtractDestion").toInt(), 3) << "the launch values are written";
}

TEST_F(Program, BatchExitStatusSaysWhetherEveryJobSucceeded)
{
    makeZip("good.zip");
    makeZip("other.zip");
    makeZip("locked.zip", "secret");
    writeFile("readme.md", "text\n");
    const struct
    {
        QStringList args;
        int status;
        const char *message; // on standard error
    } cases[] = {
        {{"good.zip"}, 0, ""},
        {{"other.zip", "readme.md"}, 1, "its format is not supported"},
        {{"Missing.ZIP"}, 1, "\u201cMissing.ZIP\u201d could not be found."},
        {{"locked.zip"}, 1, "needs a password"},
    };
    for (const auto &c : cases) {
        QByteArray errors;
        EXPECT_EQ(run(QStringList{"--batch", "--no-questions", "--extract-here"} + c.args, nullptr,
                      &errors),
                  c.status)
            << c.args.join(' ').toStdString();
        EXPECT_TRUE(errors.contains(c.message)) << errors.toStdString();
    }
    // Without --no-questions a failure is shown in its row, and a batch does not wait for
    // it to be confirmed: it ends with the message on standard error.
    QByteArray errors;
    EXPECT_EQ(run({"--batch", "--extract-here", "readme.md", "good.zip"}, nullptr, &errors), 1);
    EXPECT_TRUE(errors.contains("its format is not supported")) << errors.toStdString();
    EXPECT_TRUE(QFile::exists(work("good 2.txt"))) << "the next job ran";

    EXPECT_TRUE(QFile::exists(work("good.txt")));
    EXPECT_TRUE(QFile::exists(work("other.txt")));
    EXPECT_FALSE(QFile::exists(work("locked.txt")));
    for (const QString &name : entries(work()))
        EXPECT_FALSE(name.startsWith(".Tarnvale")) << name.toStdString();
}

// --test reads the archives and writes nothing; under --batch its status says whether
// every one is intact, also when a running program tests them.
TEST_F(Program, BatchTestExitStatusSaysWhetherEveryArchiveIsIntact)
{
    QByteArray noise;
    for (int i = 0; i < 20000; ++i)
        noise += QByteArray::number(qint64(i) * 2654435761u % 1000003);
    writeFile("a.txt", noise);
    writeFile("b.txt", "beta\n");
    tool("zip", {"-q", "intact.zip", "a.txt", "b.txt"});
    tool("cp", {"intact.zip", "flipped.zip"});
    {
        QFile file(work("flipped.zip"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(3000);
        file.putChar('\x5a');
    }
    tool("bsdtar", {"-czf", "cut.tar.gz", "a.txt", "b.txt"});
    {
        QFile file(work("cut.tar.gz"));
        ASSERT_TRUE(file.resize(file.size() / 2));
    }
    makeZip("locked.zip", "secret");
    const QStringList before = entries(work());
    const struct
    {
        QStringList args;
        int status;
        const char *message; // on standard error
    } cases[] = {
        {{"intact.zip"}, 0, "intact.zip: All 2 files are intact"},
        {{"flipped.zip"}, 1, "flipped.zip: 1 file is damaged: \u201ca.txt\u201d."},
        {{"intact.zip", "cut.tar.gz"}, 1, "could not be read to its end"},
        {{"locked.zip"}, 1, "needs a password"},
        {{"gone.zip"}, 1, "\u201cgone.zip\u201d could not be found."},
    };
    for (const auto &c : cases) {
        QByteArray errors;
        EXPECT_EQ(
            run(QStringList{"--batch", "--no-questions", "--test"} + c.args, nullptr, &errors),
            c.status)
            << c.args.join(' ').toStdString();
        EXPECT_TRUE(errors.contains(c.message)) << errors.toStdString();
    }
    // Shown in its row, and on standard error as the batch ends.
    QByteArray errors;
    EXPECT_EQ(run({"--batch", "--test", "flipped.zip"}, nullptr, &errors), 1);
    EXPECT_TRUE(errors.contains("1 file is damaged")) << errors.toStdString();
    EXPECT_EQ(run({"--test", "--extract-here", "intact.zip"}), 2) << "one kind of job at a time";
    EXPECT_EQ(entries(work()), before) << "a test writes nothing";
    EXPECT_TRUE(entries(home.filePath("cache/tarnvale")).isEmpty());

    QProcess running;
    startRunning(running, {"--no-questions"});
    EXPECT_EQ(run({"--batch", "--test", "intact.zip"}), 0);
    EXPECT_EQ(run({"--batch", "--test", "flipped.zip"}), 1);
    EXPECT_EQ(running.state(), QProcess::Running);
    stop(running);
    EXPECT_EQ(entries(work()), before);
}

} // namespace
