// Compressed streams are decompressed on a thread of their own (gzip with ISA-L) and
// handed to libarchive as plain data: the files come out byte for byte as libarchive
// alone writes them, and damaged data is reported as damaged, never as success.

#include "ReaderStreamsSupport.h"

#include "archive/core/ORArchiveError.h"
#include "archive/streams/ORBzip2Source.h"
#include "archive/streams/ORGzipSource.h"
#include "archive/streams/ORStreamPump.h"
#include "archive/streams/ORStreamThreads.h"
#include "archive/streams/ORXzBlocks.h"
#include "archive/streams/ORXzSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

using namespace ReaderTest;

namespace {

// The plain data of a compressed file as libarchive's own filters decode it.
QByteArray libarchivePlain(const QString &path)
{
    // The raw format presents whatever the filters produce as a single entry, so one header is
    // read and its data is the whole decompressed stream. A .tar.gz therefore comes back as the
    // tar itself, not as the files in it.
    struct archive *a = archive_read_new();
    archive_read_support_filter_all(a);
    archive_read_support_format_raw(a);
    QByteArray data;
    struct archive_entry *entry = nullptr;
    const QByteArray name = QFile::encodeName(path);
    if (archive_read_open_filename(a, name.constData(), 1 << 16) == ARCHIVE_OK &&
        archive_read_next_header(a, &entry) == ARCHIVE_OK) {
        char buffer[1 << 16];
        la_ssize_t n;
        // Zero marks the end of the data and a negative value an error. Both end the loop, so the
        // check below tells a complete stream from one that broke off.
        while ((n = archive_read_data(a, buffer, sizeof buffer)) > 0)
            data.append(buffer, qsizetype(n));
        EXPECT_EQ(n, 0) << archive_error_string(a);
    } else {
        // This records a failure without leaving the function, so the reader is still freed and
        // the caller gets an empty array.
        ADD_FAILURE() << "libarchive cannot read " << path.toStdString();
    }
    archive_read_free(a);
    return data;
}

// One way to compress the shared tar. The command is run by make(), so it can use $TAR, $SRC and
// $OUT, and it must leave its result in $OUT.
struct StreamCase
{
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores.
    const char *name;
    const char *archiveName;
    const char *command;
};

// Joins the shared tar and make() of the fixture with a StreamCase for each test.
class ReaderStreamTars : public ReaderStreams, public ::testing::WithParamInterface<StreamCase>
{
};

// Unpacks the same archive twice, with bsdtar into "expected" and with the reader into "out", then
// compares the two trees by path, type, size and contents.
TEST_P(ReaderStreamTars, ExtractsTheFilesLibarchiveWrites)
{
    const StreamCase &c = GetParam();
    const QString archive = make(QString::fromUtf8(c.archiveName), QString::fromUtf8(c.command));
    const QString expected = work.filePath(QStringLiteral("expected"));
    QDir().mkpath(expected);
    run(QStringLiteral("bsdtar"), {QStringLiteral("-xf"), archive, QStringLiteral("-C"), expected});

    const QString destination = work.filePath(QStringLiteral("out"));
    const Extraction result = extract(archive, destination);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    const auto actual = snapshot(result.createdItem);
    const auto wanted = snapshot(expected);
    // 300 small files, noise.bin, words.txt and empty.txt make 303, and the folders payload, big,
    // small and "nothing here" make 307. The count also keeps two equally incomplete trees from
    // passing as equal.
    EXPECT_EQ(actual.size(), 307);
    EXPECT_EQ(difference(actual, wanted), "");
}

// Where the tar is cut, head takes bytes 1 to 1000003 and tail, which counts from 1, starts at
// 1000004, so no byte is lost or doubled. 1000003 is 1953 * 512 + 67, so the cut falls inside a
// 512-byte tar record and a reader has to join the parts without a gap.
const StreamCase tarCases[] = {
    {"bsdtar_gzip", "payload.tar.gz", "cd \"$SRC\" && bsdtar -czf \"$OUT\" payload"},
    // gzip stores the file's name and time in the header.
    {"gzip_with_name", "payload.tgz", "gzip -9 -c \"$TAR\" > \"$OUT\""},
    // Two members, the tar cut between them at an odd place.
    {"two_members", "payload.tar.gz",
     "head -c 1000003 \"$TAR\" | gzip -c > \"$OUT\" && tail -c +1000004 \"$TAR\" | gzip -1 -c "
     ">> \"$OUT\""},
    {"zeros_behind", "payload.tar.gz",
     "gzip -c \"$TAR\" > \"$OUT\" && head -c 4096 /dev/zero >> \"$OUT\""},
    {"xz", "payload.tar.xz", "xz -0 -c \"$TAR\" > \"$OUT\""},
    // Blocks that the threaded decoder decodes side by side.
    {"xz_blocks", "payload.tar.xz", "xz -0 -T2 --block-size=300KiB -c \"$TAR\" > \"$OUT\""},
    {"xz_two_streams", "payload.tar.xz",
     "head -c 1000003 \"$TAR\" | xz -0 -c > \"$OUT\" && tail -c +1000004 \"$TAR\" | xz -1 "
     "--check=sha256 -c >> \"$OUT\""},
    {"bzip2", "payload.tar.bz2", "bzip2 -1 -c \"$TAR\" > \"$OUT\""},
    {"bzip2_large_blocks", "payload.tar.bz2", "bzip2 -9 -c \"$TAR\" > \"$OUT\""},
    // Streams of other block sizes in a row, an empty one among them; zeros behind.
    {"bzip2_streams", "payload.tar.bz2",
     "head -c 1000003 \"$TAR\" | bzip2 -9 -c > \"$OUT\" && bzip2 -c /dev/null >> \"$OUT\" && "
     "tail -c +1000004 \"$TAR\" | bzip2 -2 -c >> \"$OUT\" && head -c 1000 /dev/zero >> "
     "\"$OUT\""},
    {"zstd", "payload.tar.zst", "zstd -q -c \"$TAR\" > \"$OUT\""},
    {"lz4", "payload.tar.lz4", "lz4 -q -c \"$TAR\" > \"$OUT\""},
};

// The last argument names each test after its case instead of its index, as in
// Made/ReaderStreamTars.ExtractsTheFilesLibarchiveWrites/xz_blocks.
INSTANTIATE_TEST_SUITE_P(Made, ReaderStreamTars, ::testing::ValuesIn(tarCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A gzip file without a tar inside has to become one file holding the data of its members in
// order: first, second, nothing, first. The empty member stands before the last one, so a reader
// that took a member without data for the end would lose the final 2 MiB.
TEST_F(ReaderStreams, SingleFileOfSeveralMembersIsTheirJoinedData)
{
    makeFile(work.filePath(QStringLiteral("first")), noise(2 << 20, 21));
    makeFile(work.filePath(QStringLiteral("second")), text(3 << 20, 22));
    const QString archive = work.filePath(QStringLiteral("joined.bin.gz"));
    run(QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("gzip -c first > joined.bin.gz && gzip -9 -c "
                                              "second >> joined.bin.gz && gzip -c /dev/null >> "
                                              "joined.bin.gz && gzip -c first >> joined.bin.gz")},
        work.path());
    const QByteArray plain = libarchivePlain(archive);
    // Checks the reference before it is used: 2 + 3 + 0 + 2 MiB are 7 MiB.
    ASSERT_EQ(plain.size(), (2 << 20) * 2 + (3 << 20));

    const Extraction result = extract(archive, work.filePath(QStringLiteral("out")), nullptr, true);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_EQ(QFileInfo(result.createdItem).fileName(), QStringLiteral("joined.bin"));
    const QByteArray written = readFile(result.createdItem);
    EXPECT_EQ(written.size(), plain.size());
    // Compared as a bool, so that a failure does not print megabytes of binary data.
    EXPECT_TRUE(written == plain);
}

// The hole has no data behind it to write, so the length has to be set from the entry itself. A
// reader that stopped after the last data would leave a file that is too short.
TEST_F(ReaderStreams, SparseFileEndingInAHoleKeepsItsLength)
{
    // Data at the start, then 64 MiB of hole: the archive stores the data and the length.
    const QString folder = work.filePath(QStringLiteral("sparse"));
    makeFile(folder + QStringLiteral("/disk.img"), text(100000, 41));
    // Growing the file leaves the new range unwritten; it reads as zeros.
    ASSERT_TRUE(QFile::resize(folder + QStringLiteral("/disk.img"), 64 << 20));
    const QByteArray original = readFile(folder + QStringLiteral("/disk.img"));
    for (const QString &name : {QStringLiteral("disk.tar"), QStringLiteral("disk.tar.gz")}) {
        SCOPED_TRACE(name.toStdString());
        const QString archive = work.filePath(name);
        // With -a bsdtar picks the compression from the archive's name, so the same call writes
        // both the plain and the gzip tar.
        run(QStringLiteral("bsdtar"),
            {QStringLiteral("-a"), QStringLiteral("-cf"), archive, QStringLiteral("disk.img")},
            folder);
        // Had the plain tar stored the hole as zeros, it would be over 64 MiB instead of little
        // more than the 100000 bytes of data.
        ASSERT_LT(QFileInfo(archive).size(), 1 << 20) << "no sparse entry was written";
        const Extraction result =
            extract(archive, work.filePath(QStringLiteral("out-") + name), nullptr, true);
        ASSERT_EQ(result.code, ORArchiveError::NoError);
        EXPECT_EQ(QFileInfo(result.createdItem).size(), 64 << 20);
        EXPECT_TRUE(readFile(result.createdItem) == original);
    }
}

// Uses the pump without an archive reader on top, first to the end of the stream and then
// abandoned after one block.
TEST_F(ReaderStreams, PumpGivesTheWholeStreamAndStopsWhenDropped)
{
    const QString archive =
        make(QStringLiteral("payload.tar.gz"), QStringLiteral("gzip -c \"$TAR\" > \"$OUT\""));
    const QByteArray path = QFile::encodeName(archive);
    const QByteArray tar = readFile(s_tar);
    {
        ORStreamPump pump(std::make_unique<ORGzipSource>(QList<QByteArray>{path}), 64 << 10, 3);
        QByteArray all;
        const char *data = nullptr;
        qint64 size;
        // Each call points data at the next block and returns its size. The bytes are copied
        // before the next call, as the pump's blocks are used again.
        while ((size = pump.take(&data)) > 0)
            all.append(data, size);
        EXPECT_EQ(size, 0);
        EXPECT_TRUE(all == tar);
        // consumed() counts compressed bytes, so at the end it equals the size of the .gz file and
        // not that of the tar.
        EXPECT_EQ(pump.consumed(), QFileInfo(archive).size());
    }
    // Dropped with its ring full and most of the stream unread: the thread ends.
    ORStreamPump *pump =
        new ORStreamPump(std::make_unique<ORGzipSource>(QList<QByteArray>{path}), 64 << 10, 3);
    const char *data = nullptr;
    ASSERT_EQ(pump->take(&data), 64 << 10);
    EXPECT_EQ(QByteArray(data, 512), tar.left(512));
    // Shows that compressed input is still left, so the delete below happens in the middle of the
    // stream. The test can finish only if that delete returns.
    EXPECT_LT(pump->consumed(), QFileInfo(archive).size());
    delete pump;
}

} // namespace
