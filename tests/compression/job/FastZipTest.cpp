// The fast zip writer: files cut into blocks that are deflated on several threads must
// join into the same archive as on one thread, and read back by other programs.

#include "archive/writers/ORFastZipWriter.h"
#include "archive/writers/ORWriterEntries.h"
#include "archive/writers/ORWriterProgress.h"
#include "compression/job/CompressionTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace CompressionTest;

namespace {

QByteArray text(qsizetype size)
{
    QByteArray data;
    for (int i = 0; data.size() < size; ++i)
        data += "line " + QByteArray::number(i * 7 % 1000) + " of a text that repeats itself\n";
    return data.left(size);
}

TEST(FastZip, BlocksJoinIntoTheSameArchiveOnAnyNumberOfThreads)
{
    QTemporaryDir dir;
    const qint64 block = 1 << 20;
    const QString root = dir.filePath(QStringLiteral("tree"));
    // Sizes around the block edges, text that spans blocks (so the dictionary matters),
    // and noise that does not shrink.
    writeFile(root + "/one byte", "x");
    writeFile(root + "/edge-1.txt", text(block - 1));
    writeFile(root + "/edge.txt", text(block));
    writeFile(root + "/edge+1.txt", text(block + 1));
    writeFile(root + "/long.txt", text(3 * block + 77));
    writeFile(root + "/noise.bin", noise(200000, 1));
    writeFile(root + "/big noise.bin", noise(2 * block + 5, 2));
    writeFile(root + "/mixed.bin", text(block / 2) + noise(block, 3) + text(block));

    QList<ORWriterEntry> entries;
    ASSERT_TRUE(ORWriterEntries::add(root, QString(), false, &entries).ok());
    QByteArray archives[3];
    for (int threads : {1, 2, 3}) {
        const QString target = dir.filePath(QStringLiteral("t%1.zip").arg(threads));
        ORWriterProgress progress;
        ASSERT_TRUE(
            ORFastZipWriter::write(target, entries, progress, ORCompressionLevel::Normal, threads)
                .ok());
        EXPECT_EQ(progress.done(), ORWriterEntries::totalBytes(entries));
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        archives[threads - 1] = file.readAll();
    }
    EXPECT_EQ(archives[0], archives[1]);
    EXPECT_EQ(archives[0], archives[2]);

    const QString zip = dir.filePath(QStringLiteral("t2.zip"));
    const Output unzip = run(QStringLiteral("unzip"), {QStringLiteral("-t"), zip});
    EXPECT_EQ(unzip.code, 0) << unzip.out.toStdString();
    const QString out = dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    EXPECT_EQ(
        run(QStringLiteral("bsdtar"), {QStringLiteral("-xf"), zip, QStringLiteral("-C"), out}).code,
        0);
    EXPECT_EQ(snapshot(out), snapshot(root));

    // Text is deflated; noise that fits one block is stored as it is.
    const Output list =
        run(QStringLiteral("7zz"), {QStringLiteral("l"), QStringLiteral("-slt"), zip});
    const QString listing = QString::fromUtf8(list.out);
    const auto methodOf = [&listing](const QString &name) {
        const qsizetype at = listing.indexOf(QStringLiteral("Path = ") + name + '\n');
        const qsizetype method = listing.indexOf(QStringLiteral("Method = "), at);
        return listing.mid(method + 9, listing.indexOf('\n', method) - method - 9);
    };
    EXPECT_EQ(methodOf(QStringLiteral("noise.bin")), QStringLiteral("Store"));
    EXPECT_EQ(methodOf(QStringLiteral("long.txt")), QStringLiteral("Deflate"));
    QFile archive(zip);
    EXPECT_LT(archive.size(), 3 * block + 200000 + 2 * block);
}

} // namespace
