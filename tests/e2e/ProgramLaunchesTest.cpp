// Launches of the real program: its options, a running program that takes later launches
// over or does not answer, the desktop's language and the help.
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

TEST_F(Program, QtOptionsAndRelativePathsAreAccepted)
{
    makeZip("styled.zip");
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
    QDir().mkpath(QFileInfo(ORSingleInstance::defaultLockPath()).path());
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
