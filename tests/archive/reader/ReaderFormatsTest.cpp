// Every kind of archive that the reader opens, made at test time by the tools that write
// them, extracts to exactly the files that went in.

#include "ReaderTestSupport.h"

#include "archive/ORArchiveReader.h"
#include "archive/core/ORArchiveError.h"
#include "archive/extraction/ORArchiveExtractor.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <archive.h>
#include <gtest/gtest.h>

using namespace ReaderTest;

namespace {

QByteArray noise(int size, quint32 seed)
{
    QByteArray data(size, '\0');
    QRandomGenerator generator(seed);
    for (char &c : data)
        c = char(generator.bounded(256));
    return data;
}

// A tree with folders, an empty file and data that compresses badly.
void makeTree(const QString &root, bool withFolders)
{
    makeFile(root + QStringLiteral("/readme.txt"), QByteArray("read me\n").repeated(500));
    makeFile(root + QStringLiteral("/empty.txt"), QByteArray());
    if (withFolders) {
        makeFile(root + QStringLiteral("/docs/a.txt"), "alpha\n");
        makeFile(root + QStringLiteral("/docs/sub/b.bin"), noise(300000, 7));
    } else {
        makeFile(root + QStringLiteral("/b.bin"), noise(300000, 7));
    }
}

struct FormatCase
{
    const char *name;
    const char *archiveName;
    bool withFolders;
    // Program and arguments; "@OUT" is the archive's path. Run in the source folder.
    QStringList command;
};

void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReaderFormats : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(ReaderFormats, ExtractsEveryItemWithItsContents)
{
    const FormatCase &c = GetParam();
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("source"));
    makeTree(source, c.withFolders);
    const QString archive = work.filePath(QString::fromLatin1(c.archiveName));

    QStringList command = c.command;
    const QString program = command.takeFirst();
    for (QString &argument : command)
        argument.replace(QStringLiteral("@OUT"), archive);
    run(program, command, source);

    const QString destination = work.filePath(QStringLiteral("out"));
    QDir().mkpath(destination);
    RecordingDelegate delegate;
    const Extraction result = extract(archive, destination, &delegate);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_TRUE(delegate.errorCodes().isEmpty());

    // Several top-level items: they stay together in a folder named after the archive.
    EXPECT_FALSE(result.wasSolo);
    EXPECT_EQ(result.createdItem, QDir(destination).filePath(QStringLiteral("sample")));
    EXPECT_EQ(result.enclosingName, QStringLiteral("sample"));
    EXPECT_EQ(difference(snapshot(result.createdItem), snapshot(source)), "");
}

const FormatCase formatCases[] = {
    {"tar", "sample.tar", true, {"bsdtar", "-cf", "@OUT", "docs", "readme.txt", "empty.txt"}},
    {"ustar",
     "sample.tar",
     true,
     {"bsdtar", "--format", "ustar", "-cf", "@OUT", "docs", "readme.txt", "empty.txt"}},
    {"gnutar", "sample.tar", true, {"tar", "--format=gnu", "-cf", "@OUT", "."}},
    {"tar.gz",
     "sample.tar.gz",
     true,
     {"bsdtar", "-czf", "@OUT", "docs", "readme.txt", "empty.txt"}},
    {"tgz", "sample.tgz", true, {"bsdtar", "-czf", "@OUT", "docs", "readme.txt", "empty.txt"}},
    {"tar.bz2",
     "sample.tar.bz2",
     true,
     {"bsdtar", "-cjf", "@OUT", "docs", "readme.txt", "empty.txt"}},
    {"tar.xz",
     "sample.tar.xz",
     true,
     {"bsdtar", "-cJf", "@OUT", "docs", "readme.txt", "empty.txt"}},
    {"tar.lzma",
     "sample.tar.lzma",
     true,
     {"bsdtar", "--lzma", "-cf", "@OUT", "docs", "readme.txt", "empty.txt"}},
    {"tar.lz",
     "sample.tar.lz",
     true,
     {"bsdtar", "--lzip", "-cf", "@OUT", "docs", "readme.txt", "empty.txt"}},
    {"tar.Z", "sample.tar.Z", true, {"bsdtar", "-Zcf", "@OUT", "docs", "readme.txt", "empty.txt"}},
    {"tar.zst",
     "sample.tar.zst",
     true,
     {"bsdtar", "--zstd", "-cf", "@OUT", "docs", "readme.txt", "empty.txt"}},
    {"tar.lz4",
     "sample.tar.lz4",
     true,
     {"bsdtar", "--lz4", "-cf", "@OUT", "docs", "readme.txt", "empty.txt"}},
    {"zip (Info-ZIP)",
     "sample.zip",
     true,
     {"zip", "-qr", "@OUT", "docs", "readme.txt", "empty.txt"}},
    {"zip (7-Zip)",
     "sample.zip",
     true,
     {"7zz", "a", "-bd", "-tzip", "@OUT", "docs", "readme.txt", "empty.txt"}},
    {"7z", "sample.7z", true, {"7zz", "a", "-bd", "@OUT", "docs", "readme.txt", "empty.txt"}},
    {"7z (bsdtar)",
     "sample.7z",
     true,
     {"bsdtar", "--format", "7zip", "-cf", "@OUT", "docs", "readme.txt", "empty.txt"}},
    {"iso9660",
     "sample.iso",
     true,
     {"bsdtar", "--format", "iso9660", "-cf", "@OUT", "docs", "readme.txt", "empty.txt"}},
    {"xar",
     "sample.xar",
     true,
     {"bsdtar", "--format", "xar", "-cf", "@OUT", "docs", "readme.txt", "empty.txt"}},
    {"cpio newc",
     "sample.cpio",
     true,
     {"bsdtar", "--format", "newc", "-cf", "@OUT", "docs", "readme.txt", "empty.txt"}},
    {"cpio odc + gzip",
     "sample.cpio.gz",
     true,
     {"bsdtar", "--format", "odc", "-czf", "@OUT", "docs", "readme.txt", "empty.txt"}},
    {"ar", "sample.a", false, {"ar", "rc", "@OUT", "readme.txt", "empty.txt", "b.bin"}},
    {"warc",
     "sample.warc",
     false,
     {"bsdtar", "--format", "warc", "-cf", "@OUT", "readme.txt", "empty.txt", "b.bin"}},
};

INSTANTIATE_TEST_SUITE_P(Made, ReaderFormats, ::testing::ValuesIn(formatCases),
                         [](const auto &info) {
                             QString name = QString::fromLatin1(info.param.name);
                             for (QChar &c : name) {
                                 if (!c.isLetterOrNumber())
                                     c = QLatin1Char('_');
                             }
                             return name.toStdString();
                         });

// A compressed single file holds one entry, named after the file without the extension.
struct SingleCase
{
    const char *name;
    const char *archiveName;
    const char *expectedName;
    int filter; // libarchive's writer, when no command is given
    QStringList command;
};

void PrintTo(const SingleCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReaderSingleFiles : public ::testing::TestWithParam<SingleCase>
{
};

// Compresses contents into the case's archive in work.
QString makeSingleFile(const SingleCase &c, const QTemporaryDir &work, const QByteArray &contents)
{
    const QString archive = work.filePath(QString::fromLatin1(c.archiveName));
    if (c.command.isEmpty()) {
        writeArchive(archive, {Item::file("data", contents)},
                     {ARCHIVE_FORMAT_RAW, c.filter, {}, {}});
    } else {
        const QString plain = work.filePath(QStringLiteral("payload"));
        makeFile(plain, contents);
        QStringList command = c.command;
        const QString program = command.takeFirst();
        for (QString &argument : command) {
            argument.replace(QStringLiteral("@IN"), plain);
            argument.replace(QStringLiteral("@OUT"), archive);
        }
        run(program, command, work.path());
        QFile::remove(plain);
    }
    return archive;
}

TEST_P(ReaderSingleFiles, DecompressesIntoOneFileNamedAfterTheArchive)
{
    const SingleCase &c = GetParam();
    QTemporaryDir work;
    const QByteArray contents = QByteArray("line of text\n").repeated(20000) + noise(5000, 3);
    const QString archive = makeSingleFile(c, work, contents);

    const QString destination = work.filePath(QStringLiteral("out"));
    QDir().mkpath(destination);
    RecordingDelegate delegate;
    const Extraction result =
        extract(archive, destination, &delegate, false, [](ORArchiveExtractor &reader) {
            reader.setRemovesEnclosingDirectoryForSoloItems(true);
        });
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    ASSERT_EQ(delegate.done.size(), 1);
    EXPECT_EQ(delegate.done.first().code, 0);
    EXPECT_TRUE(result.wasSolo);
    EXPECT_EQ(result.createdItem, QDir(destination).filePath(QString::fromLatin1(c.expectedName)));
    EXPECT_EQ(readFile(result.createdItem), contents);
    // Sizes are unknown in advance: progress is estimated from the compressed bytes read.
    EXPECT_GT(delegate.estimatedProgressCalls, 0);
    EXPECT_DOUBLE_EQ(delegate.lastTotalFraction, 1.0);
}

// Data that begins with zero blocks (a disk image) looks like the end of an empty tar: it
// is still the one file, never an empty archive.
TEST_P(ReaderSingleFiles, DataBeginningWithZerosIsStillTheOneFile)
{
    const SingleCase &c = GetParam();
    QTemporaryDir work;
    for (const int zeros : {512, 1024, 64 << 10}) {
        const QByteArray contents =
            QByteArray(zeros, '\0') + "ext4 superblock, say" + QByteArray(4096, '\0');
        const QString archive = makeSingleFile(c, work, contents);
        const QString destination = work.filePath(QStringLiteral("out%1").arg(zeros));
        QDir().mkpath(destination);
        RecordingDelegate delegate;
        const Extraction result =
            extract(archive, destination, &delegate, false, [](ORArchiveExtractor &reader) {
                reader.setRemovesEnclosingDirectoryForSoloItems(true);
            });
        ASSERT_EQ(result.code, ORArchiveError::NoError) << zeros;
        EXPECT_TRUE(result.wasSolo) << zeros;
        EXPECT_EQ(result.createdItem,
                  QDir(destination).filePath(QString::fromLatin1(c.expectedName)));
        EXPECT_EQ(readFile(result.createdItem), contents) << zeros;
        QFile::remove(archive);
    }
}

const SingleCase singleCases[] = {
    {"gzip",
     "notes.txt.gz",
     "notes.txt",
     0,
     {"sh", "-c", "gzip -c \"$0\" > \"$1\"", "@IN", "@OUT"}},
    {"zstd (tool)",
     "notes.txt.zst",
     "notes.txt",
     0,
     {"sh", "-c", "zstd -q -c \"$0\" > \"$1\"", "@IN", "@OUT"}},
    {"bzip2", "notes.txt.bz2", "notes.txt", ARCHIVE_FILTER_BZIP2, {}},
    {"xz", "notes.txt.xz", "notes.txt", ARCHIVE_FILTER_XZ, {}},
    {"lzma", "notes.txt.lzma", "notes.txt", ARCHIVE_FILTER_LZMA, {}},
    {"lzip", "notes.txt.lz", "notes.txt", ARCHIVE_FILTER_LZIP, {}},
    {"compress", "notes.txt.Z", "notes.txt", ARCHIVE_FILTER_COMPRESS, {}},
    {"zstd", "notes.txt.zst", "notes.txt", ARCHIVE_FILTER_ZSTD, {}},
    {"lz4", "notes.txt.lz4", "notes.txt", ARCHIVE_FILTER_LZ4, {}},
    {"uuencode", "notes.txt.uu", "notes.txt", ARCHIVE_FILTER_UU, {}},
    {"gzip without extension", "blob", "blob", ARCHIVE_FILTER_GZIP, {}},
};

INSTANTIATE_TEST_SUITE_P(Made, ReaderSingleFiles, ::testing::ValuesIn(singleCases),
                         [](const auto &info) {
                             QString name = QString::fromLatin1(info.param.name);
                             for (QChar &c : name) {
                                 if (!c.isLetterOrNumber())
                                     c = QLatin1Char('_');
                             }
                             return name.toStdString();
                         });

// Nothing but zeros is an empty tar when the name says tar, else a file of zeros; zeros
// followed by other data without compression are no archive.
TEST(ReaderOpen, ZeroBlocksAreAnEmptyTarOnlyWhenNamedSo)
{
    QTemporaryDir work;
    const QString emptyTar = work.filePath(QStringLiteral("empty.tar.gz"));
    writeArchive(emptyTar, {Item::file("data", QByteArray(10240, '\0'))},
                 {ARCHIVE_FORMAT_RAW, ARCHIVE_FILTER_GZIP, {}, {}});
    const QString zerosImage = work.filePath(QStringLiteral("blank.img.gz"));
    writeArchive(zerosImage, {Item::file("data", QByteArray(10240, '\0'))},
                 {ARCHIVE_FORMAT_RAW, ARCHIVE_FILTER_GZIP, {}, {}});
    const QString plainImage = work.filePath(QStringLiteral("disk.img"));
    makeFile(plainImage, QByteArray(4096, '\0') + "superblock" + QByteArray(4096, '\0'));

    const QString out = work.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    RecordingDelegate empty;
    Extraction result = extract(emptyTar, out, &empty, true);
    EXPECT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_TRUE(empty.done.isEmpty());

    RecordingDelegate blank;
    result = extract(zerosImage, out, &blank, true);
    EXPECT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_EQ(readFile(out + QStringLiteral("/blank.img")), QByteArray(10240, '\0'));

    EXPECT_EQ(ORArchiveReader::openForExtraction(plainImage), nullptr);
}

TEST(ReaderOpen, GivesNoReaderForFilesThatAreNoArchive)
{
    QTemporaryDir work;
    const QString text = work.filePath(QStringLiteral("plain.zip"));
    makeFile(text, "just some text, not an archive\n");
    const QString empty = work.filePath(QStringLiteral("empty.tar"));
    makeFile(empty, QByteArray());
    const QString folder = work.filePath(QStringLiteral("folder.zip"));
    QDir().mkpath(folder);

    for (const QString &path :
         {text, empty, folder, work.filePath(QStringLiteral("missing.zip"))}) {
        EXPECT_EQ(ORArchiveReader::openForExtraction(path), nullptr) << path.toStdString();
    }
}

} // namespace

// A GNU ar archive made by binutils: long member names go through its "//" name table and
// `ar s` adds a "/" symbol table; neither table is a member.
TEST(ReaderArchives, ArIndexesAreNoMembers)
{
    struct Case
    {
        const char *name;
        const char *arguments; // ar's first argument
        bool withObject;
    };
    const Case cases[] = {
        {"long names", "rc", false},
        {"long names and a symbol table", "rcs", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir work;
        const QString in = work.filePath(QStringLiteral("in"));
        makeFile(in + QStringLiteral("/another_rather_long_member_name.txt"), "text one\n");
        makeFile(in + QStringLiteral("/s.txt"), "short\n");
        QStringList members = {QStringLiteral("another_rather_long_member_name.txt"),
                               QStringLiteral("s.txt")};
        if (c.withObject) {
            makeFile(in + QStringLiteral("/a_very_long_member_name_number_one.c"),
                     "int f(void) { return 1; }\n");
            run(QStringLiteral("cc"),
                {QStringLiteral("-c"), QStringLiteral("a_very_long_member_name_number_one.c")}, in);
            QFile::remove(in + QStringLiteral("/a_very_long_member_name_number_one.c"));
            members.prepend(QStringLiteral("a_very_long_member_name_number_one.o"));
        }
        const QString archive = work.filePath(QStringLiteral("libt.a"));
        run(QStringLiteral("ar"), QStringList{QString::fromLatin1(c.arguments), archive} + members,
            in);
        ASSERT_TRUE(readFile(archive).contains(QByteArray("//") + QByteArray(14, ' ')));

        RecordingDelegate delegate;
        const QString out = work.filePath(QStringLiteral("out"));
        const Extraction result = extract(archive, out, &delegate, true);
        ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
        ASSERT_EQ(result.code, ORArchiveError::NoError);
        EXPECT_TRUE(delegate.errorCodes().isEmpty());
        EXPECT_EQ(difference(snapshot(out), snapshot(in)), "");
    }
}
