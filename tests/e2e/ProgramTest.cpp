// The real program, started as a user would start it, in a fresh configuration.
#include "app/ORSingleInstance.h"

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
        // The program follows the desktop's language: these tests read its English.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(name);
        environment.insert("LANG", "en_US.UTF-8");
    }

    QString work(const QString &name = QString()) const
    {
        return name.isEmpty() ? home.filePath("work") : home.filePath("work/" + name);
    }

    // Runs an outside tool in work(), so relative names in args are resolved there. A failed
    // ASSERT leaves only this helper; the test itself goes on.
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
    int run(const QStringList &args, QByteArray *output = nullptr, QByteArray *errors = nullptr,
            const QString &program = TARNVALE_PROGRAM, const QByteArray &input = QByteArray())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(work());
        process.start(program, args);
        // A null input leaves standard input open, while given bytes are followed by closing the
        // channel, so a program that reads to the end sees one.
        if (!input.isNull()) {
            process.write(input);
            process.closeWriteChannel();
        }
        // A hung program is killed and reported as -1, a value no normal exit on Unix can have,
        // since exit codes run from 0 to 255. A crash gives -1 as well.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "the program did not end";
            return -1;
        }
        if (output)
            *output = process.readAllStandardOutput();
        if (errors)
            *errors = process.readAllStandardError();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // A zip of one file name.txt, made by the zip tool (encrypted with a password).
    void makeZip(const QString &name, const QString &password = QString())
    {
        // "good.zip" gives good.txt holding "content of good". The -m option moves the file into
        // the archive, so a good.txt found later can only come from an extraction.
        const QString base = QFileInfo(name).completeBaseName();
        writeFile(base + ".txt", "content of " + base.toUtf8() + "\n");
        QStringList args{"-q", "-m"};
        if (!password.isEmpty())
            args << "-P" << password;
        tool("zip", args << name << base + ".txt");
    }

    // Starts the program without --batch, as the running program, and waits until it
    // listens.
    void startRunning(QProcess &running, const QStringList &args = {})
    {
        running.setProcessEnvironment(environment);
        running.setWorkingDirectory(work());
        running.start(TARNVALE_PROGRAM, args);
        ASSERT_TRUE(running.waitForStarted());
        // defaultServerName() is computed in this process, so the test takes over the same two
        // variables the program was given; otherwise it would wait for another socket. They stay
        // set for the tests that follow in this process.
        qputenv("XDG_CONFIG_HOME", environment.value("XDG_CONFIG_HOME").toUtf8());
        qputenv("XDG_RUNTIME_DIR", environment.value("XDG_RUNTIME_DIR").toUtf8());
        const QString socket = ORSingleInstance::defaultServerName();
        // Stops here if the name lies outside the temporary home, where it could belong to an
        // instance the user has open.
        ASSERT_TRUE(socket.startsWith(home.filePath("runtime")));
        // The socket file appears once the program listens; a second launch before that would find
        // nobody to hand its archives to.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 30000));
    }

    // Asks the program to end first and kills it only after 10 seconds, so that no process
    // outlives the temporary home.
    void stop(QProcess &running)
    {
        running.terminate();
        if (!running.waitForFinished(10000)) {
            running.kill();
            running.waitForFinished();
        }
    }

    // Hidden names are included, so a leftover .Tarnvale folder shows up in a comparison.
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
    // The sources go, so that the folder and files compared later can only stem from the archives.
    QDir(work("t")).removeRecursively();
    QFile::remove(work("b.txt"));
    const QString rar = QStringLiteral(TARNVALE_FIXTURES_DIR) + "/archives/rar/";
    QStringList volumes;
    for (int i = 1; i <= 10; ++i) {
        // The number is padded to two digits: part01 up to part10.
        const QString name =
            QString("test_rar_multivolume_uncompressed_files.part%1.rar").arg(i, 2, 10, QChar('0'));
        ASSERT_TRUE(QFile::copy(rar + name, work(name)));
        volumes << name;
    }
    writeFile("notes.txt", "not an archive\n");
    // Taken after the last input is in place, so the expected list is this one plus what the
    // extraction adds.
    const QStringList before = entries(work());

    // notes.txt is a job too, and it fails: the batch's status says so.
    QByteArray errors;
    EXPECT_EQ(run({"--batch", "--no-questions", "--extract-here", "one.zip", "several.tar.gz",
                   volumes.first(), "notes.txt"},
                  nullptr, &errors),
              1);
    // The English table is loaded by default: the sentence, not its key.
    EXPECT_TRUE(errors.contains("its format is not supported")) << errors.toStdString();

    // One file lies next to its archive, the two items of several.tar.gz share a folder named
    // after it, and the ten volumes yield one folder. The sort puts the added names where
    // entries() lists them.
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

    // Read once the program has ended; the file lies in the config folder that its environment
    // named.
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

TEST_F(Program, ExtractJobTakesItsPasswordFromStandardInputOrADescriptor)
{
    makeZip("locked.zip", "secret");
    makeZip("plain.zip");
    writeFile("readme.md", "text\n");
    QDir(work()).mkdir("out");
    // Status 0 is success, 1 a job that failed and 2 a command line that is refused. The password
    // is accepted with a trailing newline on standard input and without one through the
    // descriptor.
    const struct
    {
        QStringList args;
        QByteArray input; // standard input
        int status;
    } cases[] = {
        {{"plain.zip", "out"}, QByteArray(), 0},
        {{"readme.md", "out"}, QByteArray(), 1},
        {{"gone.zip", "out"}, QByteArray(), 1},
        {{"--password-stdin", "locked.zip", "out"}, "wrong\n", 1},
        {{"--password-stdin", "locked.zip", "out"}, "secret\n", 0},
        {{"--password-fd", "0", "locked.zip", "out"}, "secret", 0},
        {{"--password", "secret", "locked.zip", "out"}, QByteArray(), 2}, // never in argv
    };
    for (const auto &c : cases) {
        EXPECT_EQ(run(c.args, nullptr, nullptr, EXTRACT_JOB, c.input), c.status)
            << c.args.join(' ').toStdString();
    }
    // The wrong password ran before the right one, so this content also shows that a failed
    // attempt leaves the way open for a later one.
    QFile result(work("out/locked.txt"));
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    EXPECT_EQ(result.readAll(), "content of locked\n");
}

TEST_F(Program, ExtractJobTellsTheExpansionQuestionAndStopsUnlessToldToKeepGoing)
{
    // 4 MiB of zeros in a zip of a few KB: past a limit of 1 MB, as a bomb would be.
    writeFile("zeros.bin", QByteArray(4 << 20, '\0'));
    tool("zip", {"-q", "-m", "zeros.zip", "zeros.bin"});
    const struct
    {
        QStringList options;
        int status;
        QByteArray said;
        bool extracted;
    } cases[] = {
        {{}, 1, "Stopped", false},
        {{"--keep-going"}, 0, "Going on", true},
    };
    for (const auto &c : cases) {
        // The status doubles as folder name: out1 for the stopped run, out0 for the one that goes
        // on, so neither sees the other's files.
        const QString out = "out" + QString::number(c.status);
        QDir(work()).mkdir(out);
        QByteArray errors;
        EXPECT_EQ(run(c.options + QStringList{"--expansion-limit", "1000000", "zeros.zip", out},
                      nullptr, &errors, EXTRACT_JOB),
                  c.status);
        EXPECT_TRUE(errors.contains("zeros.bin")) << errors.toStdString();
        EXPECT_TRUE(errors.contains("has grown to")) << errors.toStdString();
        EXPECT_TRUE(errors.contains(c.said)) << errors.toStdString();
        // QFileInfo gives a missing file the size 0, which serves the stopped case; the other
        // expects the full 4194304 bytes.
        EXPECT_EQ(QFileInfo(work(out + "/zeros.bin")).size(), c.extracted ? 4 << 20 : 0);
        EXPECT_EQ(entries(work(out)).isEmpty(), !c.extracted);
    }
    // Without a limit given, 4 MiB is far below the default.
    QDir(work()).mkdir("plain");
    EXPECT_EQ(run({"zeros.zip", "plain"}, nullptr, nullptr, EXTRACT_JOB), 0);
}

// Whether a process runs whose command line holds text.
bool processRunsWith(const QByteArray &text)
{
    for (const QString &pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile cmdline("/proc/" + pid + "/cmdline");
        if (pid.toInt() > 0 && cmdline.open(QIODevice::ReadOnly) &&
            cmdline.readAll().contains(text))
            return true;
    }
    return false;
}

TEST_F(Program, WhatSevenZipUnpackedForAKilledJobGoesAtTheNextStart)
{
    // An encrypted 7z (read by 7zz) of text in PPMd, which 7zz takes a while to unpack.
    QByteArray text;
    quint32 seed = 7;
    while (text.size() < 24 * 1024 * 1024) {
        seed = seed * 1103515245u + 12345u;
        text += QByteArray::number(seed % 99991) + (seed % 7 ? ' ' : '\n');
    }
    writeFile("src/text.txt", text);
    writeFile("src/small.txt", "small\n");
    QProcess pack;
    pack.setWorkingDirectory(work("src"));
    pack.start("7zz", {"a", "-bd", "-m0=PPMd", "-mx=1", "-psecret", "../locked.7z", "text.txt",
                       "small.txt"});
    ASSERT_TRUE(pack.waitForFinished(60000));
    ASSERT_EQ(pack.exitCode(), 0);
    QDir(work("out")).mkpath(".");

    QProcess job;
    job.setProcessEnvironment(environment);
    job.setWorkingDirectory(work());
    job.start(EXTRACT_JOB, {"--password-stdin", "locked.7z", work("out")});
    job.write("secret\n");
    job.closeWriteChannel();
    // Killed once 7zz has begun to write into its folder.
    const auto sevenZipWrites = [&] {
        for (const QString &temporary :
             QDir(work("out"))
                 .entryList({".Tarnvale*"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
            const QString folder = work("out/" + temporary);
            for (const QString &inner : QDir(folder).entryList(
                     {".tarnvale-7z-*"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
                if (!entries(folder + "/" + inner).isEmpty())
                    return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(sevenZipWrites, 30000));
    ::kill(pid_t(job.processId()), SIGKILL);
    ASSERT_TRUE(job.waitForFinished(10000));
    // 7zz ends with the program that ran it.
    EXPECT_TRUE(QTest::qWaitFor([] { return !processRunsWith("locked.7z"); }, 10000));
    EXPECT_EQ(entries(work("out")).size(), 1) << "the job's folder is left: it was killed";

    // The next start takes the folder away, with what 7zz had unpacked.
    writeFile("later/one.txt", "one\n");
    QProcess zip;
    zip.setWorkingDirectory(work("later"));
    zip.start("zip", {"-q", "-m", "one.zip", "one.txt"});
    ASSERT_TRUE(zip.waitForFinished(30000));
    EXPECT_EQ(run({"--batch", "--no-questions", "--extract-here", "later/one.zip"}), 0);
    EXPECT_EQ(entries(work("out")), QStringList());
    EXPECT_EQ(entries(work("later")), (QStringList{"one.txt", "one.zip"}));
}

// Eight programs extracting at once into one folder, ten rounds: every job succeeds, every
// result gets a name of its own, and nothing that was there is replaced.
TEST_F(Program, JobsOfSeveralProgramsIntoOneFolderNeverCollide)
{
    writeFile("one/a.txt", "a\n");
    tool("zip", {"-q", "-j", "one.zip", "one/a.txt"});
    writeFile("several/b.txt", "b\n");
    writeFile("several/c.txt", "c\n");
    tool("zip", {"-q", "-j", "several.zip", "several/b.txt", "several/c.txt"});
    const QString out = work("out");
    QDir(out).mkpath(".");
    writeFile("out/a.txt", "precious\n");
    writeFile("out/several", "precious\n");
    // A solo file, a folder named after the archive, and the items themselves (mode 3).
    const QList<QStringList> jobs = {
        {"--mode", "1", "one.zip", out},
        {"--mode", "1", "several.zip", out},
        {"--mode", "3", "one.zip", out},
        {"--mode", "2", "one.zip", out},
    };
    constexpr int programs = 8, rounds = 10;
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::unique_ptr<QProcess>> running;
        for (int i = 0; i < programs; ++i) {
            auto process = std::make_unique<QProcess>();
            process->setProcessEnvironment(environment);
            process->setWorkingDirectory(work());
            process->start(EXTRACT_JOB, jobs.at(i % jobs.size()));
            running.push_back(std::move(process));
        }
        for (auto &process : running) {
            ASSERT_TRUE(process->waitForFinished(60000));
            EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        }
    }
    const QStringList names = entries(out);
    // Per round: four a.txt (one per mode 1 and 3 job), two folders "several", two folders
    // "one" (mode 2); plus what was there.
    EXPECT_EQ(names.size(), rounds * programs + 2) << names.join(' ').toStdString();
    int files = 0, folders = 0, enclosing = 0;
    for (const QString &name : names) {
        const QString path = out + "/" + name;
        if (name.startsWith("a")) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            EXPECT_EQ(file.readAll(), name == "a.txt" ? "precious\n" : "a\n");
            ++files;
        } else if (name.startsWith("several ")) {
            EXPECT_EQ(entries(path), (QStringList{"b.txt", "c.txt"})) << name.toStdString();
            ++folders;
        } else if (name.startsWith("one")) {
            EXPECT_EQ(entries(path), QStringList{"a.txt"}) << name.toStdString();
            ++enclosing;
        } else {
            EXPECT_EQ(name, "several");
        }
    }
    EXPECT_EQ(files, 1 + rounds * programs / 2);
    EXPECT_EQ(folders, rounds * programs / 4);
    EXPECT_EQ(enclosing, rounds * programs / 4);
    QSettings settings(home.filePath("config/tarnvale/tarnvale.conf"), QSettings::IniFormat);
    EXPECT_TRUE(settings.value("orphanedTempDirectories").toStringList().isEmpty());
}

TEST_F(Program, QtOptionsAndRelativePathsAreAccepted)
{
    makeZip("styled.zip");
    // The single-dash options belong to Qt, which takes the ones it knows out of the arguments.
    // The zip's relative name is resolved against the working folder that run() sets.
    EXPECT_EQ(run({"-style", "fusion", "-platform", "offscreen", "--batch", "--extract-here",
                   "styled.zip"}),
              0);
    EXPECT_TRUE(QFile::exists(work("styled.txt")));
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
    // The second launch ends at the hand-off, when the extraction need not be done yet, so the
    // result is polled for up to 30 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(work("handed.txt")); }, 30000))
        << "the running program extracted it";
    EXPECT_EQ(first.state(), QProcess::Running) << "without --batch it keeps running";

    first.terminate();
    if (!first.waitForFinished(10000)) {
        first.kill();
        first.waitForFinished();
    }
}

// A double-clicked archive (tarnvale FILE, no --batch): the program extracts it and ends,
// leaving no process behind; started again, it is a new program that does the same.
TEST_F(Program, ALaunchWithAnArchiveEndsOnceItIsExtracted)
{
    makeZip("clicked.zip");
    EXPECT_EQ(run({"--extract-here", "clicked.zip"}), 0) << "it ended by itself";
    EXPECT_TRUE(QFile::exists(work("clicked.txt")));
    EXPECT_EQ(run({"--extract-here", "clicked.zip"}), 0) << "a second run ends as well";
    EXPECT_TRUE(QFile::exists(work("clicked 2.txt"))) << "extracted again, next to the first";
    qputenv("XDG_CONFIG_HOME", environment.value("XDG_CONFIG_HOME").toUtf8());
    QLockFile lock(ORSingleInstance::defaultLockPath());
    EXPECT_TRUE(lock.tryLock(0)) << "no running program holds the lock";
}

// The running program shows its windows to later launches: one without archives gets
// the main window, one with archives the task window with their jobs. Its log of the
// windows it shows (tarnvale.lifecycle) is how this test sees them.
TEST_F(Program, ALaterLaunchShowsTheRunningProgramsWindows)
{
    makeZip("asking.zip");
    makeZip("handed.zip");
    environment.insert("QT_LOGGING_RULES", "tarnvale.lifecycle=true");
    QByteArray log;
    const auto logged = [&log](QProcess &running, const QByteArray &line) {
        return QTest::qWaitFor(
            [&] {
                log += running.readAllStandardError();
                return log.contains(line);
            },
            20000);
    };

    // A job that waits for its destination folder: the task window and its panel show,
    // the main window does not. A launch without archives brings it.
    QProcess asking;
    startRunning(asking, {"--extract-to", "asking.zip"});
    ASSERT_TRUE(logged(asking, "shown: Tasks")) << log.toStdString();
    EXPECT_FALSE(log.contains("shown: Tarnvale\n")) << log.toStdString();
    EXPECT_EQ(run({}), 0) << "the later launch hands over and ends";
    EXPECT_TRUE(logged(asking, "shown: Tarnvale\n")) << "the main window: " << log.toStdString();
    stop(asking);

    // The main window shows: a launch with an archive brings the task window with its
    // job, which goes when the job is done; the main window keeps the program.
    log.clear();
    QProcess running;
    startRunning(running);
    ASSERT_TRUE(logged(running, "shown: Tarnvale\n")) << log.toStdString();
    EXPECT_EQ(run({"--extract-here", "handed.zip"}), 0);
    EXPECT_TRUE(logged(running, "shown: Tasks")) << log.toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(work("handed.txt")); }, 30000));
    EXPECT_TRUE(logged(running, "hidden: Tasks")) << log.toStdString();
    QTest::qWait(200);
    log += running.readAllStandardError();
    EXPECT_EQ(running.state(), QProcess::Running) << log.toStdString();
    EXPECT_FALSE(log.contains("ending:")) << log.toStdString();
    stop(running);
}

TEST_F(Program, HandOffUnderBatchWaitsForItsJobsAndTakesTheirStatus)
{
    QProcess running;
    startRunning(running, {"--no-questions"});
    makeZip("handed.zip");
    writeFile("notes.txt", "text\n");
    // With --batch the launch stays until the running program has done the job, so the file is
    // checked without polling. The exit code is the job's: 0 for the zip, 1 for the text file.
    EXPECT_EQ(run({"--batch", "--extract-here", "handed.zip"}), 0);
    EXPECT_TRUE(QFile::exists(work("handed.txt"))) << "done before the launch ended";
    EXPECT_EQ(run({"--batch", "--extract-here", "notes.txt"}), 1);
    EXPECT_EQ(run({"--extract-here", "notes.txt"}), 0) << "without --batch it does not wait";
    EXPECT_EQ(running.state(), QProcess::Running);
    stop(running);
}

TEST_F(Program, LaunchTakesOverFromARunningProgramThatDoesNotAnswer)
{
    // A running program that holds the lock and takes connections but never answers.
    qputenv("XDG_CONFIG_HOME", environment.value("XDG_CONFIG_HOME").toUtf8());
    qputenv("XDG_RUNTIME_DIR", environment.value("XDG_RUNTIME_DIR").toUtf8());
    // The lock file's folder must exist before tryLock can create the file in it.
    QDir().mkpath(QFileInfo(ORSingleInstance::defaultLockPath()).path());
    // This process plays the running program: the lock says that an instance exists, and the
    // server takes connections but has no code that reads or replies.
    QLockFile lock(ORSingleInstance::defaultLockPath());
    ASSERT_TRUE(lock.tryLock(0));
    QLocalServer hung;
    ASSERT_TRUE(hung.listen(ORSingleInstance::defaultServerName()));

    makeZip("late.zip");
    QProcess launch;
    launch.setProcessEnvironment(environment);
    launch.setWorkingDirectory(work());
    launch.start(TARNVALE_PROGRAM, {"--batch", "--extract-here", "late.zip"});
    QByteArray errors;
    // Each read empties the process's buffer, so the pieces are collected in errors. The second
    // message is looked for in the same text further down.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            errors += launch.readAllStandardError();
            return errors.contains("does not answer");
        },
        60000))
        << errors.toStdString();
    EXPECT_FALSE(QFile::exists(work("late.txt"))) << "it waits while the lock is held";

    // The running program ends: its socket stays behind, its lock goes.
    hung.close();
    // Releasing the lock is what lets the waiting launch proceed; it then does the job itself and
    // ends with its status.
    lock.unlock();
    ASSERT_TRUE(launch.waitForFinished(60000));
    errors += launch.readAllStandardError();
    EXPECT_EQ(launch.exitCode(), 0);
    EXPECT_TRUE(errors.contains("takes over")) << errors.toStdString();
    EXPECT_TRUE(QFile::exists(work("late.txt")));
}

// --compress hands its items to the running program's Compress tab: no extraction job is
// made for them (a plain file as a job fails), and nothing is written.
TEST_F(Program, CompressHandsItemsToTheRunningProgramWithoutAJob)
{
    QFile plain(work("notes.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("not an archive\n");
    plain.close();
    QProcess running;
    startRunning(running);
    const QStringList before = entries(work());
    EXPECT_EQ(run({"--compress", work("notes.txt")}), 0);
    EXPECT_EQ(entries(work()), before);
    // Asking for compression and extraction together is refused as a usage error, with status 2.
    EXPECT_EQ(run({"--compress", "--extract-here", work("notes.txt")}), 2) << "one kind at a time";
    stop(running);
}

// The desktop's language as the session gives it: LANGUAGE first (a list), else
// LC_ALL, LC_MESSAGES or LANG. Languages without a table of their own read English.
TEST_F(Program, MessagesFollowTheDesktopsLanguage)
{
    const struct
    {
        QStringList environment;
        const char *message;
    } cases[] = {
        {{"LANGUAGE=de", "LANG=C"}, "\u201eMissing.ZIP\u201c wurde nicht gefunden."},
        {{"LANGUAGE=it:fr", "LANG=it_IT.UTF-8"},
         "\u00ab\u00a0Missing.ZIP\u00a0\u00bb est introuvable."},
        {{"LC_MESSAGES=es_ES.UTF-8", "LANG=en_US.UTF-8"},
         "No se encontr\u00f3 \u00abMissing.ZIP\u00bb."},
        {{"LC_ALL=ja_JP.UTF-8", "LANG=en_US.UTF-8"}, "\u300cMissing.ZIP\u300d"},
        {{"LANG=pt_BR.UTF-8"}, "\u201cMissing.ZIP\u201d n\u00e3o foi encontrado."},
        {{"LANGUAGE=uk:ru", "LANG=uk_UA.UTF-8"},
         "\u00abMissing.ZIP\u00bb \u043d\u0435 \u0437\u043d\u0430\u0439\u0434\u0435\u043d\u043e."},
        {{"LANG=nl_NL.UTF-8"}, "\u201cMissing.ZIP\u201d could not be found."},
    };
    for (const auto &c : cases) {
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(name);
        for (const QString &setting : c.environment)
            environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        QByteArray errors;
        EXPECT_EQ(
            run({"--batch", "--no-questions", "--extract-here", "Missing.ZIP"}, nullptr, &errors),
            1);
        EXPECT_TRUE(QString::fromUtf8(errors).contains(QString::fromUtf8(c.message)))
            << c.environment.join(' ').toStdString() << ": " << errors.toStdString();
    }
}

TEST_F(Program, HelpListsTheOptionsWithoutAWindowSystem)
{
    // The change touches this fixture's copy alone, so later tests get their platform back from
    // SetUp. If --help needed a window system, the launch would fail here, as none of the three
    // variables names one.
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    QByteArray output;
    EXPECT_EQ(run({"--help"}, &output), 0);
    for (const char *option :
         {"--extract-here", "--extract-to-desktop", "--extract-to", "--batch", "--compress"})
        EXPECT_TRUE(output.contains(option)) << option;
    EXPECT_TRUE(output.startsWith("Usage: tarnvale"));

    EXPECT_EQ(run({"--extract-here", "--extract-to", "x.zip"}), 2) << "one kind at a time";
}

} // namespace
