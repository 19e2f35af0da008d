// The compressors that tar.gz and tar.xz are written through: a stream compressed on
// several threads must be one that gzip and xz read back byte for byte, and the same
// stream on any number of threads.

#include "archive/writers/ORParallelGzip.h"
#include "archive/writers/ORParallelXz.h"
#include "compression/job/CompressionTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

using namespace CompressionTest;

namespace {

QByteArray text(qsizetype size)
{
    return wordText(size, 42);
}

// Text that spans the 1 MiB blocks (so the dictionary carried over matters), noise, and
// an odd length.
QByteArray sample()
{
    return text(2500000) + noise(1300000, 7) + text(1048576 * 2 + 13);
}

enum class Kind { Gzip, Xz };

// Writes data through a new compressor in pieces of uneven size; returns the file's bytes.
QByteArray compress(Kind kind, const QString &path, const QByteArray &data,
                    ORCompressionLevel level, int threads)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_GE(fd, 0);
    {
        std::unique_ptr<ORCompressedFile> file;
        if (kind == Kind::Gzip)
            file = std::make_unique<ORParallelGzip>(fd, level, threads);
        else
            file = std::make_unique<ORParallelXz>(fd, level, threads, data.size());
        qsizetype at = 0;
        for (qsizetype piece = 1; at < data.size(); piece = piece * 3 + 1) {
            const qsizetype length = qMin(piece % 300007, data.size() - at);
            EXPECT_TRUE(file->write(data.constData() + at, length));
            at += length;
        }
        EXPECT_TRUE(file->finish());
    }
    ::close(fd);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(ParallelGzip, OneMemberThatGzipReadsOnAnyNumberOfThreads)
{
    QTemporaryDir dir;
    const QByteArray data = sample();
    for (ORCompressionLevel level :
         {ORCompressionLevel::Fast, ORCompressionLevel::Normal, ORCompressionLevel::Best}) {
        SCOPED_TRACE(int(level));
        QByteArray streams[3];
        for (int threads : {1, 2, 3})
            streams[threads - 1] =
                compress(Kind::Gzip, dir.filePath(QStringLiteral("t%1.gz").arg(threads)), data,
                         level, threads);
        EXPECT_EQ(streams[0], streams[1]);
        EXPECT_EQ(streams[0], streams[2]);
        const QString path = dir.filePath(QStringLiteral("t2.gz"));
        const Output out = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
        ASSERT_EQ(out.code, 0) << out.err.toStdString();
        EXPECT_TRUE(out.out == data);
        // One member: gzip -l reads the size from the only trailer.
        const Output list = run(QStringLiteral("gzip"), {QStringLiteral("-lv"), path});
        EXPECT_TRUE(list.out.contains(QByteArray::number(data.size()))) << list.out.toStdString();
        EXPECT_LT(streams[1].size(), data.size() * 6 / 10);
    }
}

TEST(ParallelGzip, LevelsDifferAsExpectedAndAnEmptyStreamIsValid)
{
    QTemporaryDir dir;
    const QByteArray data = text(3000000);
    const qsizetype fast = compress(Kind::Gzip, dir.filePath(QStringLiteral("f.gz")), data,
                                    ORCompressionLevel::Fast, 2)
                               .size();
    const qsizetype normal = compress(Kind::Gzip, dir.filePath(QStringLiteral("n.gz")), data,
                                      ORCompressionLevel::Normal, 2)
                                 .size();
    const qsizetype best = compress(Kind::Gzip, dir.filePath(QStringLiteral("b.gz")), data,
                                    ORCompressionLevel::Best, 2)
                               .size();
    EXPECT_GE(fast, normal);
    EXPECT_GT(normal, best);

    const QString empty = dir.filePath(QStringLiteral("e.gz"));
    compress(Kind::Gzip, empty, QByteArray(), ORCompressionLevel::Normal, 2);
    const Output out = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), empty});
    EXPECT_EQ(out.code, 0) << out.err.toStdString();
    EXPECT_TRUE(out.out.isEmpty());
}

TEST(ParallelXz, IndependentBlocksThatXzReadsOnAnyNumberOfThreads)
{
    QTemporaryDir dir;
    // Fast has a 1 MiB dictionary: several blocks even for a few megabytes.
    const QByteArray data = sample();
    QByteArray one;
    for (int threads : {1, 2}) {
        const QString path = dir.filePath(QStringLiteral("t%1.xz").arg(threads));
        const QByteArray stream = compress(Kind::Xz, path, data, ORCompressionLevel::Fast, threads);
        const Output out = run(QStringLiteral("xz"), {QStringLiteral("-dc"), path});
        ASSERT_EQ(out.code, 0) << out.err.toStdString();
        EXPECT_TRUE(out.out == data);
        const Output list =
            run(QStringLiteral("xz"), {QStringLiteral("--robot"), QStringLiteral("-l"), path});
        // "totals" line: streams, blocks, ...
        const QList<QByteArray> totals = list.out.mid(list.out.indexOf("totals")).split('\t');
        ASSERT_GT(totals.size(), 2) << list.out.toStdString();
        EXPECT_GE(totals[2].toInt(), 2);
        if (threads == 1)
            one = stream;
        else
            EXPECT_EQ(stream, one);
    }
}

TEST(ParallelXz, BlocksAreSharedEvenlyBetweenThreads)
{
    const quint32 dictionary = 8 << 20; // xz -6
    struct Case
    {
        int threads;
        qint64 size;
        quint64 block;
    };
    const Case cases[] = {
        // Small streams: one block of at least the dictionary.
        {2, 1000, 8 << 20},
        // 150 MB in 24 MiB blocks is six of them, three a thread.
        {2, 150000000, 25000000},
        // 160 MB would be 6.4 blocks: eight of 20 MB, four a thread.
        {2, 160000000, 20000000},
        // Exactly two blocks of three dictionaries.
        {2, 2 * 3 * (qint64(8) << 20), 3 * (8 << 20)},
        {4, 2 * 3 * (qint64(8) << 20), 12 << 20},
        // Never smaller than the dictionary.
        {16, 30 << 20, 8 << 20},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ORParallelXz::blockSize(dictionary, c.threads, c.size), c.block)
            << c.threads << " threads, " << c.size << " bytes";
}

} // namespace
