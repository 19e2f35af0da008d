// The real program, started as a user would start it, in a fresh configuration.
#include "app/ORSingleInstance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Program : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        for (const char *dir : {"config", "cache", "runtime", "work"})
            ASSERT_TRUE(QDir(home.path()).mkdir(dir));
        QFile::setPermissions(home.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
        environment.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.remove("DBUS_SESSION_BUS_ADDRESS");
    }

    QString work(const QString &name = QString()) const
    {
        return name.isEmpty() ? home.filePath("work") : home.filePath("work/" + name);
    }

    void tool(const QString &program, const QStringList &args)
    {
        QProcess process;
        process.setWorkingDirectory(work());
        process.start(program, args);
        ASSERT_TRUE(process.waitForFinished(30000));
        ASSERT_EQ(process.exitCode(), 0) << program.toStdString();
    }

    void writeFile(const QString &name, const QByteArray &data)
    {
        QDir(work()).mkpath(QFileInfo(work(name)).path());
        QFile file(work(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    // Runs the program to its end and returns its exit code.
    int run(const QStringList &args, QByteArray *output = nullptr)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(work());
        process.start(TARNVALE_PROGRAM, args);
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "the program did not end";
            return -1;
        }
        if (output)
            *output = process.readAllStandardOutput();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QStringList entries(const QString &folder) const
    {
        return QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir home;
    QProcessEnvironment environment;
};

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

    EXPECT_EQ(run({"--batch", "--extract-here", "one.zip", "several.tar.gz", volumes.first(),
                   "notes.txt"}),
              0);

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

TEST_F(Program, BatchWithNothingToDoEndsAtOnce)
{
    writeFile("readme.md", "text\n");
    EXPECT_EQ(run({"--batch", "--extract-here", "readme.md", "Missing.ZIP"}), 0);
    EXPECT_EQ(entries(work()), QStringList{"readme.md"});
}

TEST_F(Program, SecondLaunchHandsItsArchivesToTheRunningProgram)
{
    QProcess first;
    first.setProcessEnvironment(environment);
    first.setWorkingDirectory(work());
    first.start(TARNVALE_PROGRAM, QStringList());
    ASSERT_TRUE(first.waitForStarted());

    // The running program's socket, named as the program names it for this configuration.
    qputenv("XDG_CONFIG_HOME", environment.value("XDG_CONFIG_HOME").toUtf8());
    qputenv("XDG_RUNTIME_DIR", environment.value("XDG_RUNTIME_DIR").toUtf8());
    const QString socket = ORSingleInstance::defaultServerName();
    ASSERT_TRUE(socket.startsWith(home.filePath("runtime")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 30000));

    writeFile("handed.txt", "handed over\n");
    tool("zip", {"-q", "-m", "handed.zip", "handed.txt"});
    EXPECT_EQ(run({"--extract-here", "handed.zip"}), 0)
        << "the second launch ends after handing off";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(work("handed.txt")); }, 30000))
        << "the running program extracted it";
    EXPECT_EQ(first.state(), QProcess::Running) << "without --batch it keeps running";

    first.terminate();
    if (!first.waitForFinished(10000)) {
        first.kill();
        first.waitForFinished();
    }
}

TEST_F(Program, HelpListsTheOptionsWithoutAWindowSystem)
{
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    QByteArray output;
    EXPECT_EQ(run({"--help"}, &output), 0);
    for (const char *option : {"--extract-here", "--extract-to-desktop", "--extract-to", "--batch"})
        EXPECT_TRUE(output.contains(option)) << option;
    EXPECT_TRUE(output.startsWith("Usage: tarnvale"));

    EXPECT_EQ(run({"--extract-here", "--extract-to", "x.zip"}), 2) << "one kind at a time";
}

} // namespace
