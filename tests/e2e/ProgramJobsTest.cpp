// The extraction job's program: its password, the expansion question, what a killed job
// leaves, and many jobs at once into one folder.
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

TEST_F(Program, ExtractJobTakesItsPasswordFromStandardInputOrADescriptor)
{
    makeZip("locked.zip", "secret");
    makeZip("plain.zip");
    writeFile("readme.md", "text\n");
    QDir(work()).mkdir("out");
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
        const QString out = "out" + QString::number(c.status);
        QDir(work()).mkdir(out);
        QByteArray errors;
        EXPECT_EQ(run(c.options + QStringList{"--expansion-limit", "1000000", "zeros.zip", out},
                      nullptr, &errors, EXTRACT_JOB),
                  c.status);
        EXPECT_TRUE(errors.contains("zeros.bin")) << errors.toStdString();
        EXPECT_TRUE(errors.contains("has grown to")) << errors.toStdString();
        EXPECT_TRUE(errors.contains(c.said)) << errors.toStdString();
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

} // namespace
