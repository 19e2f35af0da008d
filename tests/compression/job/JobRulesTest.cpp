// The job's rules: which archives a list makes and their names, free names instead of
// replacing, failures that name the item and leave nothing behind, cancelling, and a file
// over 4 GiB.

#include "archive/writers/OR7zWriter.h"
#include "archive/writers/ORArchiveOutput.h"
#include "archive/writers/ORWriterProgress.h"
#include "compression/ORCompressionJob.h"
#include "compression/job/CompressionTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using namespace CompressionTest;

namespace {

class JobRules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dest = dir.filePath(QStringLiteral("dest"));
        QDir().mkpath(dest);
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    ORCompressionResult compress(const QStringList &items, const QString &kind,
                                 const QString &password = QString())
    {
        ORCompressionJob job(items, kind, password, dest);
        ORWriterProgress progress;
        return job.run(progress);
    }
    QStringList zipNames(const QString &archive)
    {
        QStringList names = zipNamesWithUtf8Flag(archive).keys();
        names.sort();
        return names;
    }

    QTemporaryDir dir;
    QString dest;
};

TEST_F(JobRules, BaseNamesDropOnlyTheLastExtension)
{
    const struct
    {
        const char *path;
        const char *base;
    } cases[] = {{"/a/Photos", "Photos"},  {"/a/report.final.txt", "report.final"},
                 {"/a/x.y", "x"},          {"/a/archive.tar.gz", "archive.tar"},
                 {"/a/Photos/", "Photos"}, {"/a/.profile", "profile"}};
    for (const auto &c : cases)
        EXPECT_EQ(ORCompressionJob::baseName(QString::fromUtf8(c.path)), QString::fromUtf8(c.base))
            << c.path;
}

TEST_F(JobRules, ZipMakesOneArchivePerFolderAndOneForThePlainFiles)
{
    writeFile(path(QStringLiteral("A/inner/a1.txt")), "a1");
    writeFile(path(QStringLiteral("B.y/b1.txt")), "b1");
    writeFile(path(QStringLiteral("c.txt")), "c");
    writeFile(path(QStringLiteral("d.txt")), "d");
    const QStringList items = {path(QStringLiteral("A")), path(QStringLiteral("c.txt")),
                               path(QStringLiteral("B.y")), path(QStringLiteral("d.txt"))};
    ORCompressionJob job(items, QStringLiteral("zip"), QString(), dest);
    EXPECT_EQ(job.archiveBaseNames(), QStringList({"A", "B", "c"}));
    ORWriterProgress progress;
    const ORCompressionResult result = job.run(progress);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(result.archives, QStringList({dest + "/A.zip", dest + "/B.zip", dest + "/c.zip"}));
    // A folder's contents lie at its archive's root, without the folder's own name.
    EXPECT_EQ(zipNames(dest + "/A.zip"), QStringList({"inner/", "inner/a1.txt"}));
    EXPECT_EQ(zipNames(dest + "/B.zip"), QStringList({"b1.txt"}));
    EXPECT_EQ(zipNames(dest + "/c.zip"), QStringList({"c.txt", "d.txt"}));
}

TEST_F(JobRules, OtherKindsKeepTheListOrderWithEachFolderBeforeItsContents)
{
    writeFile(path(QStringLiteral("z.txt")), "z");
    writeFile(path(QStringLiteral("F/sub/deep.txt")), "deep");
    const ORCompressionResult result =
        compress({path(QStringLiteral("z.txt")), path(QStringLiteral("F"))}, QStringLiteral("tar"));
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    ASSERT_EQ(result.archives, QStringList(dest + "/z.tar"));
    const Output list = run(QStringLiteral("bsdtar"), {QStringLiteral("-tf"), result.archives[0]});
    EXPECT_EQ(list.out, QByteArray("z.txt\nF/\nF/sub/\nF/sub/deep.txt\n"));
}

TEST_F(JobRules, ANameGivenForTheOnlyArchiveIsUsed)
{
    writeFile(path(QStringLiteral("one.txt")), "1");
    ORCompressionJob job({path(QStringLiteral("one.txt"))}, QStringLiteral("tar.gz"), QString(),
                         dest);
    job.setArchiveName(QStringLiteral("Holiday 2026"));
    ORWriterProgress progress;
    const ORCompressionResult result = job.run(progress);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.archives, QStringList(dest + "/Holiday 2026.tar.gz"));
}

TEST_F(JobRules, ANameThatEndsInTheKindsExtensionDoesNotGetItTwice)
{
    writeFile(path(QStringLiteral("one.txt")), "1");
    struct Case
    {
        const char *name;
        const char *kind;
        const char *written;
    };
    for (const Case &c :
         {Case{"Report.zip", "zip", "Report.zip"}, Case{"Report.ZIP", "zip", "Report.zip"},
          Case{"Notes.7z", "7z", "Notes.7z"}, Case{"Backup.tar.gz", "tar.gz", "Backup.tar.gz"},
          Case{"Backup.tar", "tar.gz", "Backup.tar.tar.gz"}, Case{"v1.2", "zip", "v1.2.zip"}}) {
        QDir(dest).removeRecursively();
        QDir().mkpath(dest);
        ORCompressionJob job({path(QStringLiteral("one.txt"))}, QString::fromLatin1(c.kind),
                             QString(), dest);
        job.setArchiveName(QString::fromLatin1(c.name));
        ORWriterProgress progress;
        const ORCompressionResult result = job.run(progress);
        ASSERT_TRUE(result.ok()) << c.name << " " << result.message.toStdString();
        EXPECT_EQ(result.archives, QStringList(dest + "/" + c.written)) << c.name;
    }
}

TEST_F(JobRules, NothingIsReplacedArchivesTakeFreeNames)
{
    writeFile(dest + "/Photos.zip", "precious");
    writeFile(dest + "/Photos.7z", "precious too");
    writeFile(path(QStringLiteral("one/Photos/a.jpg")), "one");
    writeFile(path(QStringLiteral("two/Photos/b.jpg")), "two");
    const QStringList both = {path(QStringLiteral("one/Photos")),
                              path(QStringLiteral("two/Photos"))};

    // Two folders of the same name from different places: two archives, neither lost.
    const ORCompressionResult zip = compress(both, QStringLiteral("zip"));
    ASSERT_TRUE(zip.ok()) << zip.message.toStdString();
    EXPECT_EQ(zip.archives, QStringList({dest + "/Photos 2.zip", dest + "/Photos 3.zip"}));
    EXPECT_EQ(zipNames(dest + "/Photos 2.zip"), QStringList("a.jpg"));
    EXPECT_EQ(zipNames(dest + "/Photos 3.zip"), QStringList("b.jpg"));

    const ORCompressionResult sevenZip = compress(both.mid(0, 1), QStringLiteral("7z"));
    ASSERT_TRUE(sevenZip.ok()) << sevenZip.message.toStdString();
    EXPECT_EQ(sevenZip.archives, QStringList(dest + "/Photos 2.7z"));

    QFile kept(dest + "/Photos.zip");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("precious"));
    QFile keptToo(dest + "/Photos.7z");
    ASSERT_TRUE(keptToo.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptToo.readAll(), QByteArray("precious too"));
}

TEST_F(JobRules, AnEmptyPasswordWritesNoEncryption)
{
    writeFile(path(QStringLiteral("open.txt")), "readable by all");
    for (const QString &kind : {QStringLiteral("zip"), QStringLiteral("7z")}) {
        const ORCompressionResult result = compress({path(QStringLiteral("open.txt"))}, kind);
        ASSERT_TRUE(result.ok()) << result.message.toStdString();
        // Listed and tested without any password (7zz would ask on its closed input).
        const Output test = run(QStringLiteral("7zz"), {QStringLiteral("t"), result.archives[0]});
        EXPECT_EQ(test.code, 0) << kind.toStdString() << test.out.toStdString();
        const Output list = run(QStringLiteral("7zz"),
                                {QStringLiteral("l"), QStringLiteral("-slt"), result.archives[0]});
        EXPECT_TRUE(list.out.contains("Encrypted = -")) << list.out.toStdString();
    }
}

// A failure names the item and its cause, and leaves the destination as it was.
TEST_F(JobRules, FailuresNameTheItemAndLeaveNothingBehind)
{
    writeFile(dest + "/already here.txt", "x");
    writeFile(path(QStringLiteral("good/file.txt")), "good");
    const QString missing = path(QStringLiteral("gone.txt"));
    for (const QString &kind : ORCompressionJob::kinds()) {
        // The good folder comes first, so for zip an archive is finished before the failure.
        const ORCompressionResult result = compress({path(QStringLiteral("good")), missing}, kind);
        EXPECT_EQ(result.status, ORWriteResult::Failed) << kind.toStdString();
        EXPECT_EQ(result.item, missing) << kind.toStdString();
        EXPECT_TRUE(result.message.contains(missing)) << result.message.toStdString();
        EXPECT_TRUE(result.message.contains(QStringLiteral("No such file or directory")))
            << result.message.toStdString();
        EXPECT_EQ(folderContents(dest), QStringList("already here.txt")) << kind.toStdString();
    }

    // A destination that is not a folder names the archive.
    ORCompressionJob job({path(QStringLiteral("good"))}, QStringLiteral("zip"), QString(),
                         dest + "/already here.txt");
    ORWriterProgress progress;
    const ORCompressionResult result = job.run(progress);
    EXPECT_EQ(result.status, ORWriteResult::Failed);
    EXPECT_EQ(result.item, QStringLiteral("good.zip"));
    EXPECT_TRUE(result.message.contains(QStringLiteral("Not a directory")))
        << result.message.toStdString();
}

// The archive cannot grow past a file size limit, as on a full disk: the headless entry
// fails with the cause and the destination stays empty.
TEST_F(JobRules, AWriteErrorEndsTheRunWithItsCause)
{
    QByteArray noise(3 << 20, '\0');
    quint32 x = 777;
    for (qsizetype i = 0; i < noise.size(); ++i) {
        x = x * 1103515245u + 12345u;
        noise[i] = char(x >> 24);
    }
    writeFile(path(QStringLiteral("big/noise.bin")), noise);
    // For zip the small folder's archive is finished first, and must go too.
    writeFile(path(QStringLiteral("small/a.txt")), "small");
    for (const char *kind : {"zip", "tar.gz", "tar.xz", "7z"}) {
        const Output output =
            run(QStringLiteral("bash"),
                {QStringLiteral("-c"),
                 QStringLiteral("trap '' XFSZ; ulimit -f 1024; exec \"$0\" --kind \"$@\""),
                 QStringLiteral(TARNVALE_COMPRESS_JOB), QString::fromLatin1(kind), dest,
                 path(QStringLiteral("small")), path(QStringLiteral("big"))});
        EXPECT_EQ(output.code, 1) << kind;
        EXPECT_TRUE(output.out.isEmpty()) << output.out.toStdString();
        // zip writes one archive per folder, the other kinds one named after the first item.
        const QByteArray archive =
            QByteArray(kind) == "zip" ? "“big.zip”" : "“small." + QByteArray(kind) + "”";
        EXPECT_TRUE(output.err.contains(archive)) << output.err.toStdString();
        EXPECT_TRUE(output.err.contains(": File too large")) << output.err.toStdString();
        EXPECT_EQ(folderContents(dest), QStringList()) << kind;
    }
}

TEST_F(JobRules, CancellingLeavesNothingBehind)
{
    // Enough data that 7zz at level 9, and the parallel gzip and xz writers on many cores,
    // are still busy when asked to stop.
    QByteArray data(64 << 20, '\0');
    quint32 x = 12345;
    for (qsizetype i = 0; i < data.size(); ++i) {
        x = x * 1103515245u + 12345u;
        data[i] = char(x >> 24);
    }
    writeFile(path(QStringLiteral("data/first.bin")), data);
    writeFile(path(QStringLiteral("data/second.bin")), data.left(1 << 20));
    for (const QString &kind : {QStringLiteral("zip"), QStringLiteral("tar.gz"),
                                QStringLiteral("tar.xz"), QStringLiteral("7z")}) {
        ORCompressionJob job({path(QStringLiteral("data"))}, kind, QString(), dest);
        ORWriterProgress progress;
        // The user presses Cancel once the first bytes are done.
        std::thread user([&progress] {
            while (progress.done() == 0 && progress.total() >= 0)
                std::this_thread::yield();
            progress.cancel();
        });
        const ORCompressionResult result = job.run(progress);
        user.join();
        EXPECT_EQ(result.status, ORWriteResult::Cancelled) << kind.toStdString();
        EXPECT_TRUE(result.archives.isEmpty());
        EXPECT_EQ(folderContents(dest), QStringList()) << kind.toStdString();
    }
}

// The hidden folder an archive is written in is reported when made and when gone, so the
// program can list it for the next start's clean-up should this process be killed.
TEST_F(JobRules, HiddenFoldersAreReportedWhileTheyExist)
{
    struct Event
    {
        QString folder;
        bool made;
        bool existed;
    };
    QList<Event> events;
    ORArchiveOutput::setFolderRecorder([&events](const QString &folder, bool made) {
        events.append({folder, made, QFileInfo(folder).isDir()});
    });
    writeFile(path(QStringLiteral("good/file.txt")), "good");
    writeFile(path(QStringLiteral("more/file.txt")), "more");
    for (const QString &kind : {QStringLiteral("zip"), QStringLiteral("7z")}) {
        events.clear();
        // zip makes one archive per folder, 7z one for all.
        const ORCompressionResult result =
            compress({path(QStringLiteral("good")), path(QStringLiteral("more"))}, kind);
        EXPECT_EQ(result.status, ORWriteResult::Written) << kind.toStdString();
        ASSERT_EQ(events.size(), kind == QLatin1String("zip") ? 4 : 2) << kind.toStdString();
        for (qsizetype i = 0; i < events.size(); i += 2) {
            const Event &made = events.at(i), &gone = events.at(i + 1);
            EXPECT_TRUE(made.made && made.existed) << made.folder.toStdString();
            EXPECT_EQ(QFileInfo(made.folder).path(), dest);
            EXPECT_TRUE(
                QFileInfo(made.folder).fileName().startsWith(ORArchiveOutput::folderPrefix()));
            EXPECT_EQ(gone.folder, made.folder);
            EXPECT_TRUE(!gone.made && !gone.existed) << gone.folder.toStdString();
        }
    }
    ORArchiveOutput::setFolderRecorder({});
}

TEST_F(JobRules, SevenZipIsGivenAbsolutePathsAndThePasswordOnlyOnItsInput)
{
    const QStringList args = OR7zWriter::arguments(
        QStringLiteral("/d/out.7z"), {QStringLiteral("/x/-rf"), QStringLiteral("/x/@list")}, true);
    EXPECT_EQ(args.mid(args.indexOf(QStringLiteral("--"))),
              QStringList({"--", "/d/out.7z", "/x/-rf", "/x/@list"}));
    EXPECT_TRUE(args.contains(QStringLiteral("-p")));
    EXPECT_TRUE(args.contains(QStringLiteral("-mhe=on")));
    EXPECT_TRUE(args.contains(QStringLiteral("-spd")));
    // Unless told otherwise: level 9, solid, on every core.
    for (const char *option : {"-m0=lzma2", "-mx=9", "-ms=on", "-mmt=on"})
        EXPECT_TRUE(args.contains(QString::fromLatin1(option))) << option;
}

// A sparse file over 4 GiB (a few kilobytes on disk) survives in zip64.
TEST_F(JobRules, AFileOver4GiBSurvivesInZip64)
{
    const QString big = path(QStringLiteral("huge/sparse.img"));
    QDir().mkpath(path(QStringLiteral("huge")));
    const qint64 size = (qint64(4) << 30) + 12345;
    {
        const int fd = ::open(QFile::encodeName(big).constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, size), 0);
        ASSERT_EQ(::pwrite(fd, "tail", 4, size - 4), 4);
        ASSERT_EQ(::pwrite(fd, "head", 4, 0), 4);
        ::close(fd);
    }
    writeFile(path(QStringLiteral("huge/small.txt")), "small");
    const ORCompressionResult result = compress({path(QStringLiteral("huge"))}, "zip");
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    const Output test = run(QStringLiteral("unzip"), {QStringLiteral("-t"), result.archives[0]});
    EXPECT_EQ(test.code, 0) << test.out.toStdString();
    const Output list = run(QStringLiteral("7zz"),
                            {QStringLiteral("l"), QStringLiteral("-slt"), result.archives[0]});
    EXPECT_TRUE(list.out.contains("Size = " + QByteArray::number(size))) << list.out.toStdString();
}

} // namespace
