// Streams decoded in blocks: bzip2 blocks found by their magic number and joined again,
// their CRCs, and xz blocks decoded apart on threads of their own.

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

// Everything a source gives, and whether it ended well.
std::pair<QByteArray, bool> readAll(ORStreamSource &source)
{
    QByteArray all;
    QByteArray buffer(300 << 10, '\0');
    qint64 n;
    while ((n = source.read(buffer.data(), buffer.size())) > 0)
        all.append(buffer.constData(), n);
    return {all, n == 0};
}

// bzip2 blocks are found by a magic number that can stand anywhere in the data as well.
// Where it does, the pieces cut there fail their CRCs and are joined again: the data comes
// out whole, and damage is still damage.
TEST_F(ReaderStreams, Bzip2BlocksCutAtFalseMagicNumbersAreJoinedAgain)
{
    const QString archive =
        make(QStringLiteral("payload.tar.bz2"), QStringLiteral("bzip2 -1 -c \"$TAR\" > \"$OUT\""));
    const QList<QByteArray> paths{QFile::encodeName(archive)};
    const QByteArray tar = readFile(s_tar);
    const qint64 bits = QFileInfo(archive).size() * 8;
    QList<qint64> blocks, ends;
    for (qint64 bit = 40001; bit < bits - 200; bit += 70001)
        (bit % 3 ? blocks : ends).append(bit);
    ASSERT_GT(ends.size(), 20);
    {
        ORBzip2Source source(paths);
        source.addFalseBoundaries(blocks, ends);
        const auto [data, ended] = readAll(source);
        EXPECT_TRUE(ended) << source.error().message.constData();
        EXPECT_TRUE(data == tar) << data.size() << " bytes of " << tar.size();
    }

    // A byte of a block changed: joined as often as may be, it stays damaged.
    QByteArray damaged = readFile(archive);
    damaged[damaged.size() / 3] = char(damaged.at(damaged.size() / 3) ^ 0x01);
    makeFile(archive, damaged);
    {
        ORBzip2Source source(paths);
        source.addFalseBoundaries(blocks, ends);
        const auto [data, ended] = readAll(source);
        EXPECT_FALSE(ended);
        EXPECT_LT(data.size(), tar.size());
        // As with libarchive's own reading, the damaged block's data may go out before
        // its CRC fails it (a level 1 block holds 100,000 bytes); all before is right.
        EXPECT_TRUE(tar.startsWith(data.chopped(qMin<qsizetype>(data.size(), 100000))));
    }
}

TEST_F(ReaderStreams, Bzip2BlockThatNeverEndsIsDamaged)
{
    // A stream header and a block's magic number, then 24 MB without another: no block
    // of a stream of 900 kB blocks is that long, and the reader does not read on for one.
    QByteArray data("BZh9\x31\x41\x59\x26\x53\x59", 10);
    data += noise(24 << 20, 61);
    const QString archive = work.filePath(QStringLiteral("endless.bz2"));
    makeFile(archive, data);
    ORBzip2Source source({QFile::encodeName(archive)});
    const auto [plain, ended] = readAll(source);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(plain.isEmpty());
    EXPECT_EQ(extract(archive, work.filePath(QStringLiteral("out"))).code,
              ORArchiveError::DamagedData);
}

TEST_F(ReaderStreams, Bzip2StreamCrcIsChecked)
{
    // The stream's combined CRC ends one byte before the last at the latest: the last
    // byte may hold padding.
    const QString archive =
        make(QStringLiteral("payload.tar.bz2"), QStringLiteral("bzip2 -1 -c \"$TAR\" > \"$OUT\""));
    QByteArray data = readFile(archive);
    data[data.size() - 2] = char(data.at(data.size() - 2) ^ 0x04);
    makeFile(archive, data);
    ASSERT_NE(tryRun(QStringLiteral("bzip2"), {QStringLiteral("-t"), archive}), 0);
    ORBzip2Source source({QFile::encodeName(archive)});
    const auto [plain, ended] = readAll(source);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(source.error().message.contains("CRC")) << source.error().message.constData();
    EXPECT_EQ(plain.size(), readFile(s_tar).size()) << "every block itself is whole";
}

// An xz file of several blocks has them decoded apart, on threads of their own, found
// through its indexes; the data is the stream's, every check still holds, and a file the
// block decoder cannot take goes through the stream decoder.
TEST_F(ReaderStreams, XzBlocksAreDecodedApartAndChecked)
{
    const QByteArray tar = readFile(s_tar);
    // On one core the stream decoder does it all.
    const bool cores = ORStreamThreads::count() >= 2;
    struct Case
    {
        const char *name;
        const char *command;
        bool apart;
    };
    const Case cases[] = {
        {"blocks", "xz -0 -T2 --block-size=64KiB -c \"$TAR\" > \"$OUT\"", true},
        // Two streams of blocks with stream padding between them, SHA-256 checks in one.
        {"streams",
         "head -c 1000003 \"$TAR\" | xz -0 -T2 --block-size=100KiB -c > \"$OUT\" && head -c 8 "
         "/dev/zero >> \"$OUT\" && tail -c +1000004 \"$TAR\" | xz -1 -T2 --block-size=1MiB "
         "--check=sha256 -c >> \"$OUT\"",
         true},
        {"one_block", "xz -0 -T1 -c \"$TAR\" > \"$OUT\"", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString archive =
            make(QString::fromUtf8(c.name) + QStringLiteral(".xz"), QString::fromUtf8(c.command));
        ORXzSource source({QFile::encodeName(archive)});
        EXPECT_EQ(source.decodesBlocksApart(), c.apart && cores);
        const auto [plain, ended] = readAll(source);
        EXPECT_TRUE(ended) << source.error().message.constData();
        EXPECT_TRUE(plain == tar);
        EXPECT_EQ(source.consumed(), QFileInfo(archive).size());
    }

    const QString archive =
        make(QStringLiteral("damaged.xz"),
             QStringLiteral("xz -0 -T2 --block-size=64KiB -c \"$TAR\" > \"$OUT\""));
    const QByteArray whole = readFile(archive);
    // A byte of a block's data: the blocks before it come out, then the damage.
    QByteArray data = whole;
    data[data.size() / 2] = char(data.at(data.size() / 2) ^ 0x01);
    makeFile(archive, data);
    {
        ORXzSource source({QFile::encodeName(archive)});
        EXPECT_EQ(source.decodesBlocksApart(), cores);
        const auto [plain, ended] = readAll(source);
        EXPECT_FALSE(ended);
        EXPECT_EQ(source.error().number, EILSEQ);
        EXPECT_GT(plain.size(), 0);
        EXPECT_LT(plain.size(), tar.size() / 2 + (64 << 10));
        EXPECT_TRUE(tar.startsWith(plain));
    }
    // A byte of the index: the blocks cannot be found by it, and the stream decoder, which
    // reads the index after the blocks, tells the damage.
    data = whole;
    data[data.size() - 20] = char(data.at(data.size() - 20) ^ 0x01);
    makeFile(archive, data);
    {
        ORXzSource source({QFile::encodeName(archive)});
        EXPECT_FALSE(source.decodesBlocksApart());
        const auto [plain, ended] = readAll(source);
        EXPECT_FALSE(ended);
        EXPECT_EQ(source.error().number, EILSEQ);
    }
    // Cut short: no index at the end at all.
    data = whole.left(whole.size() - 100);
    makeFile(archive, data);
    {
        ORXzSource source({QFile::encodeName(archive)});
        EXPECT_FALSE(source.decodesBlocksApart());
        const auto [plain, ended] = readAll(source);
        EXPECT_FALSE(ended);
    }
    // Two blocks and their dictionaries must fit the memory the decoder is given, and two
    // threads are needed for any gain.
    makeFile(archive, whole);
    EXPECT_NE(ORXzBlocks::open(QFile::encodeName(archive), 2, 4 << 20), nullptr);
    EXPECT_EQ(ORXzBlocks::open(QFile::encodeName(archive), 2, 600 << 10), nullptr);
    EXPECT_EQ(ORXzBlocks::open(QFile::encodeName(archive), 1, 4 << 20), nullptr);
}

} // namespace
