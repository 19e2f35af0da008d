// Archives cut into volumes, names left out, and 7z's solid and name-encryption choices, as
// other programs read them back: 7zz tests and extracts the sets, the parts of a 7z rejoin
// by concatenation, and our own reader opens a set from any part.

#include "archive/ORArchiveReader.h"
#include "archive/extraction/ORArchiveExtractor.h"
#include "archive/writers/ORWriterProgress.h"
#include "compression/ORCompressionJob.h"
#include "compression/job/CompressionTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace CompressionTest;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

QStringList names(const QStringList &paths)
{
    QStringList list;
    for (const QString &path : paths)
        list << QFileInfo(path).fileName();
    return list;
}

class Volumes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dest = dir.filePath(QStringLiteral("dest"));
        QDir().mkpath(dest);
        // Noise that does not shrink, so the parts are as many as the data says.
        folder = dir.filePath(QStringLiteral("src/Backup"));
        writeFile(folder + QStringLiteral("/big.bin"), noise(700000, 1));
        writeFile(folder + QStringLiteral("/inner/more.bin"), noise(300000, 2));
        writeFile(folder + QStringLiteral("/inner/notes.txt"), "notes\n");
    }

    ORCompressionResult compress(const QStringList &items, const QString &kind,
                                 const ORCompressionOptions &options,
                                 const QString &password = QString())
    {
        ORCompressionJob job(items, kind, password, dest);
        job.setOptions(options);
        ORWriterProgress progress;
        return job.run(progress);
    }

    // Our reader, given any part, finds the whole set and extracts the tree.
    void expectReaderOpensFromEveryPart(const QStringList &parts, const QString &password,
                                        const QMap<QString, QString> &tree)
    {
        for (const QString &given : parts) {
            SCOPED_TRACE(given.toStdString());
            const auto reader = ORArchiveReader::openForExtraction(given);
            ASSERT_NE(reader, nullptr);
            EXPECT_EQ(reader->allFilenames(), parts);
        }
        const auto reader = ORArchiveReader::openForExtraction(parts.at(parts.size() / 2));
        ASSERT_NE(reader, nullptr);
        if (!password.isEmpty())
            reader->setPassword(password);
        const QString out = dir.filePath(QStringLiteral("ours-") + QFileInfo(parts[0]).fileName());
        QDir().mkpath(out);
        reader->setDestination(out);
        reader->setRemovesEnclosingDirectoryForSoloItems(false);
        reader->setEnclosingDirectoryName(QStringLiteral("x"));
        ASSERT_EQ(reader->parse(), 0);
        ASSERT_EQ(reader->unarchive(), 0);
        EXPECT_EQ(snapshot(reader->createdItem()), tree);
    }

    QTemporaryDir dir;
    QString dest, folder;
};

TEST_F(Volumes, ASplitZipIsZ01OnwardsThenTheZip)
{
    ORCompressionOptions options;
    options.volumeSize = 256 * 1024;
    const ORCompressionResult result = compress({folder}, QStringLiteral("zip"), options);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    // About 1 MB in parts of 256 KiB.
    EXPECT_EQ(names(result.archives),
              QStringList({"Backup.z01", "Backup.z02", "Backup.z03", "Backup.zip"}));
    EXPECT_EQ(folderContents(dest), names(result.archives));
    for (const QString &part : result.archives.mid(0, 3))
        EXPECT_EQ(QFileInfo(part).size(), options.volumeSize) << part.toStdString();
    EXPECT_LE(QFileInfo(result.archives.last()).size(), options.volumeSize);
    // The split marker, then the first local header.
    EXPECT_TRUE(readAll(result.archives[0]).startsWith(QByteArray("PK\x07\x08PK\x03\x04", 8)));

    // 7-Zip reads the set from its last part. (InfoZIP's "zip -s 0" cannot rejoin it: it
    // garbles entries that span parts, its own split sets' as well.)
    const QString last = result.archives.constLast();
    const Output test = run(QStringLiteral("7zz"), {QStringLiteral("t"), last});
    EXPECT_EQ(test.code, 0) << test.out.toStdString();
    EXPECT_TRUE(test.out.contains("Volumes = 4")) << test.out.toStdString();
    const QString out = dir.filePath(QStringLiteral("out"));
    const Output x =
        run(QStringLiteral("7zz"), {QStringLiteral("x"), QStringLiteral("-o") + out, last});
    ASSERT_EQ(x.code, 0) << x.out.toStdString();
    EXPECT_EQ(snapshot(out), snapshot(folder));

    expectReaderOpensFromEveryPart(result.archives, QString(), snapshot(folder));
}

TEST_F(Volumes, AnEncryptedZipIsCutTheSameWay)
{
    // libarchive's AES zip, whose entries end in data descriptors.
    ORCompressionOptions options;
    options.volumeSize = 256 * 1024;
    const QString password = QStringLiteral("zip pass");
    const ORCompressionResult result = compress({folder}, QStringLiteral("zip"), options, password);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    ASSERT_EQ(result.archives.size(), 4);
    EXPECT_TRUE(result.archives.last().endsWith(QLatin1String("/Backup.zip")));
    const Output test =
        run(QStringLiteral("7zz"),
            {QStringLiteral("t"), QStringLiteral("-p") + password, result.archives.last()});
    EXPECT_EQ(test.code, 0) << test.out.toStdString();
    EXPECT_NE(run(QStringLiteral("7zz"),
                  {QStringLiteral("t"), QStringLiteral("-pwrong"), result.archives.last()})
                  .code,
              0);
    expectReaderOpensFromEveryPart(result.archives, password, snapshot(folder));
}

TEST_F(Volumes, A7zSetIsNumberedAndRejoinsByConcatenation)
{
    ORCompressionOptions options;
    options.volumeSize = 300 * 1024;
    options.level = ORCompressionLevel::Store;
    const QString password = QStringLiteral("vol pass");
    const ORCompressionResult result = compress({folder}, QStringLiteral("7z"), options, password);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(names(result.archives),
              QStringList({"Backup.7z.001", "Backup.7z.002", "Backup.7z.003", "Backup.7z.004"}));
    EXPECT_EQ(folderContents(dest), names(result.archives));

    const Output test =
        run(QStringLiteral("7zz"),
            {QStringLiteral("t"), QStringLiteral("-p") + password, result.archives[0]});
    EXPECT_EQ(test.code, 0) << test.out.toStdString();
    QByteArray joined;
    for (const QString &part : result.archives)
        joined += readAll(part);
    const QString whole = dir.filePath(QStringLiteral("whole.7z"));
    writeFile(whole, joined);
    const Output wholeTest =
        run(QStringLiteral("7zz"), {QStringLiteral("t"), QStringLiteral("-p") + password, whole});
    EXPECT_EQ(wholeTest.code, 0) << wholeTest.out.toStdString();

    QMap<QString, QString> tree;
    const QMap<QString, QString> inFolder = snapshot(folder);
    for (auto it = inFolder.cbegin(); it != inFolder.cend(); ++it)
        tree.insert(QStringLiteral("Backup/") + it.key(), it.value());
    tree.insert(QStringLiteral("Backup"), QStringLiteral("dir"));
    expectReaderOpensFromEveryPart(result.archives, password, tree);
}

TEST_F(Volumes, AnArchiveSmallerThanOneVolumeStaysOneFile)
{
    const QString small = dir.filePath(QStringLiteral("src/Small"));
    writeFile(small + QStringLiteral("/a.txt"), "a little text\n");
    ORCompressionOptions options;
    options.volumeSize = 1 << 20;
    for (const char *kind : {"zip", "7z"}) {
        const ORCompressionResult result = compress({small}, QString::fromLatin1(kind), options);
        ASSERT_TRUE(result.ok()) << result.message.toStdString();
        EXPECT_EQ(names(result.archives), QStringList(QStringLiteral("Small.") + kind));
        const Output test = run(QStringLiteral("7zz"), {QStringLiteral("t"), result.archives[0]});
        EXPECT_EQ(test.code, 0) << test.out.toStdString();
    }
    // Too small a volume is refused before anything is written.
    options.volumeSize = 1000;
    const ORCompressionResult refused = compress({small}, QStringLiteral("zip"), options);
    EXPECT_EQ(refused.status, ORWriteResult::Failed);
    EXPECT_EQ(folderContents(dest), QStringList({"Small.7z", "Small.zip"}));
}

TEST_F(Volumes, AZipNeedingMorePartsThanReadersTakeIsRefused)
{
    // 7 MB in parts of 64 KiB would need 107 of them; readers stop at .z99.
    const QString large = dir.filePath(QStringLiteral("src/Large"));
    writeFile(large + QStringLiteral("/noise.bin"), noise(7000000, 5));
    ORCompressionOptions options;
    options.volumeSize = 64 * 1024;
    const ORCompressionResult result = compress({large}, QStringLiteral("zip"), options);
    EXPECT_EQ(result.status, ORWriteResult::Failed);
    EXPECT_TRUE(result.message.contains(QStringLiteral("99"))) << result.message.toStdString();
    EXPECT_TRUE(folderContents(dest).isEmpty());
}

TEST_F(Volumes, ASetTakesANumberFreeForEveryPart)
{
    // Only the second part's name is taken, and the set still moves as a whole; a stray
    // part of a longer set ("Backup 2.z07") would join the set when it is read, so that
    // name is not free either.
    writeFile(dest + QStringLiteral("/Backup.z02"), "someone else's");
    writeFile(dest + QStringLiteral("/Backup 2.z07"), "a stray part");
    ORCompressionOptions options;
    options.volumeSize = 400 * 1024;
    const ORCompressionResult result = compress({folder}, QStringLiteral("zip"), options);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(names(result.archives),
              QStringList({"Backup 3.z01", "Backup 3.z02", "Backup 3.zip"}));
    EXPECT_EQ(readAll(dest + QStringLiteral("/Backup.z02")), QByteArray("someone else's"));
    EXPECT_EQ(folderContents(dest), QStringList({"Backup 2.z07", "Backup 3.z01", "Backup 3.z02",
                                                 "Backup 3.zip", "Backup.z02"}));
    const Output test = run(QStringLiteral("7zz"), {QStringLiteral("t"), result.archives.last()});
    EXPECT_EQ(test.code, 0) << test.out.toStdString();
}

// What each kind's archive holds, by the peer tool's listing.
QStringList listing(const QString &kind, const QString &archive)
{
    if (kind == QLatin1String("7z")) {
        const Output out =
            run(QStringLiteral("7zz"), {QStringLiteral("l"), QStringLiteral("-slt"), archive});
        QStringList paths;
        for (const QByteArray &line : out.out.split('\n'))
            if (line.startsWith("Path = ") && !line.endsWith(".7z"))
                paths << QString::fromUtf8(line.mid(7));
        paths.sort();
        return paths;
    }
    const Output out = run(QStringLiteral("bsdtar"), {QStringLiteral("-tf"), archive});
    QStringList paths;
    for (const QByteArray &line : out.out.split('\n'))
        if (!line.isEmpty())
            paths << QString::fromUtf8(line.endsWith('/') ? line.chopped(1) : line);
    paths.sort();
    return paths;
}

TEST(LeftOut, NamesMatchedAtAnyDepthAreLeftOutOfEveryKind)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("Project"));
    for (const char *name :
         {".DS_Store", "keep.txt", "sub/.DS_Store", "sub/keep.md", "sub/Thumbs.db",
          "__MACOSX/._keep.txt", "__MACOSX/sub/._x", "deep/er/desktop.ini", "deep/er/kept.ini",
          "cache.tmp", "sub/a.tmp", "tmp.keep"})
        writeFile(root + QLatin1Char('/') + QLatin1String(name), "data\n");
    const QString loose = dir.filePath(QStringLiteral("Thumbs.db"));
    writeFile(loose, "given alone, and left out all the same");
    ORCompressionOptions options;
    options.excluded = {QStringLiteral(".DS_Store"),   QStringLiteral("__MACOSX"),
                        QStringLiteral(" Thumbs.db "), QStringLiteral("desktop.ini"),
                        QStringLiteral("*.tmp"),       QString(),
                        QStringLiteral("a/b")};
    const QStringList kept = {
        "Project",          "Project/deep", "Project/deep/er",     "Project/deep/er/kept.ini",
        "Project/keep.txt", "Project/sub",  "Project/sub/keep.md", "Project/tmp.keep"};
    for (const char *kind : {"zip", "7z", "tar.gz"}) {
        SCOPED_TRACE(kind);
        const QString dest = dir.filePath(QStringLiteral("dest-") + kind);
        QDir().mkpath(dest);
        ORCompressionJob job({root, loose}, QString::fromLatin1(kind), QString(), dest);
        job.setOptions(options);
        EXPECT_EQ(job.archiveBaseNames(), QStringList(QStringLiteral("Project")));
        ORWriterProgress progress;
        const ORCompressionResult result = job.run(progress);
        ASSERT_TRUE(result.ok()) << result.message.toStdString();
        ASSERT_EQ(result.archives.size(), 1);
        QStringList expected = kept;
        if (QByteArray(kind) == "zip") { // a folder's zip holds its contents
            expected.clear();
            for (const QString &path : kept)
                if (path != QLatin1String("Project"))
                    expected << path.mid(8);
        }
        EXPECT_EQ(listing(QString::fromLatin1(kind), result.archives[0]), expected);
    }
    // Nothing left: said so, nothing written.
    const QString dest = dir.filePath(QStringLiteral("dest-none"));
    QDir().mkpath(dest);
    ORCompressionJob job({loose}, QStringLiteral("zip"), QString(), dest);
    job.setOptions(options);
    ORWriterProgress progress;
    const ORCompressionResult result = job.run(progress);
    EXPECT_EQ(result.status, ORWriteResult::Failed);
    EXPECT_TRUE(result.message.contains(QStringLiteral("left out")))
        << result.message.toStdString();
    EXPECT_TRUE(folderContents(dest).isEmpty());
}

TEST(SevenZipChoices, SolidAndEncryptedNamesAsChosen)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("Letters"));
    writeFile(root + QStringLiteral("/secret name.txt"), "one\n");
    writeFile(root + QStringLiteral("/other.txt"), "two\n");
    struct Case
    {
        bool solid;
        bool encryptNames;
    };
    for (const Case c : {Case{true, true}, Case{false, false}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "solid " << c.solid << ", names " << c.encryptNames);
        const QString dest = dir.filePath(QStringLiteral("d%1%2").arg(c.solid).arg(c.encryptNames));
        QDir().mkpath(dest);
        ORCompressionJob job({root}, QStringLiteral("7z"), QStringLiteral("pw"), dest);
        ORCompressionOptions options;
        options.solid = c.solid;
        options.encryptNames = c.encryptNames;
        job.setOptions(options);
        ORWriterProgress progress;
        const ORCompressionResult result = job.run(progress);
        ASSERT_TRUE(result.ok()) << result.message.toStdString();
        const QString archive = result.archives.value(0);
        const Output withPassword =
            run(QStringLiteral("7zz"),
                {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-ppw"), archive});
        EXPECT_EQ(withPassword.code, 0);
        EXPECT_EQ(withPassword.out.contains("Solid = +"), c.solid)
            << withPassword.out.toStdString();
        // Without the password the names show only when they are not encrypted.
        const Output blind =
            run(QStringLiteral("7zz"), {QStringLiteral("l"), QStringLiteral("-pwrong"), archive});
        EXPECT_EQ(blind.code == 0, !c.encryptNames) << blind.out.toStdString();
        EXPECT_EQ(blind.out.contains("secret name.txt"), !c.encryptNames);
        // The data is encrypted either way.
        EXPECT_NE(
            run(QStringLiteral("7zz"), {QStringLiteral("t"), QStringLiteral("-pwrong"), archive})
                .code,
            0);
    }
}

} // namespace
