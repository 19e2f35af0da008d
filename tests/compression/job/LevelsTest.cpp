// Compression levels as the other programs read them back: every level of every kind
// makes an archive that its peer tool tests intact, sizes fall from Store to Best, Store
// is stored; the levels each kind offers and the one it is written at by default.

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

// Text in several files.
void writeText(const QString &folder)
{
    for (int file = 0; file < 6; ++file)
        writeFile(QStringLiteral("%1/part %2.txt").arg(folder).arg(file),
                  wordText(80000 + file * 20000, 7 + file));
}

class Levels : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.filePath(QStringLiteral("Texts"));
        writeText(folder);
    }

    // The archive written at level, in a folder of its own.
    QString write(const QString &kind, ORCompressionLevel level)
    {
        const QString dest = dir.filePath(QStringLiteral("dest-%1").arg(int(level)));
        QDir().mkpath(dest);
        ORCompressionJob job({folder}, kind, QString(), dest);
        ORCompressionOptions options;
        options.level = level;
        job.setOptions(options);
        ORWriterProgress progress;
        const ORCompressionResult result = job.run(progress);
        EXPECT_TRUE(result.ok()) << result.message.toStdString();
        return result.archives.value(0);
    }

    // The peer tool's test of the archive passes.
    void expectIntact(const QString &kind, const QString &archive)
    {
        Output out;
        if (kind == QLatin1String("zip"))
            out = run(QStringLiteral("unzip"), {QStringLiteral("-t"), archive});
        else if (kind == QLatin1String("7z"))
            out = run(QStringLiteral("7zz"), {QStringLiteral("t"), archive});
        else
            out = run(QStringLiteral("bsdtar"), {QStringLiteral("-tf"), archive});
        EXPECT_EQ(out.code, 0) << archive.toStdString() << out.out.toStdString()
                               << out.err.toStdString();
        if (kind != QLatin1String("zip") && kind != QLatin1String("7z")) {
            EXPECT_EQ(out.out.count('\n'), 7) << out.out.toStdString();
        }
    }

    QTemporaryDir dir;
    QString folder;
};

TEST_P(Levels, EachLevelReadsBackAndSizesFallFromStoreToBest)
{
    const QString kind = QString::fromLatin1(GetParam());
    const QList<ORCompressionLevel> levels = ORCompressionJob::levels(kind);
    ASSERT_FALSE(levels.isEmpty());
    QList<qint64> sizes;
    for (ORCompressionLevel level : levels) {
        SCOPED_TRACE(int(level));
        const QString archive = write(kind, level);
        ASSERT_FALSE(archive.isEmpty());
        expectIntact(kind, archive);
        sizes << QFileInfo(archive).size();
        if (level == ORCompressionLevel::Store) {
            // Every file is kept as it is.
            const Output list =
                run(QStringLiteral("7zz"), {QStringLiteral("l"), QStringLiteral("-slt"), archive});
            if (kind == QLatin1String("zip"))
                EXPECT_EQ(list.out.count("Method = Store\n"), 6) << list.out.toStdString();
            else
                EXPECT_TRUE(list.out.contains("Method = Copy\n") && !list.out.contains("LZMA"))
                    << list.out.toStdString();
            EXPECT_GT(sizes.last(), 6 * 80000);
        }
    }
    // Each step is no larger than the one before, and the ends differ clearly (lz4 has
    // no faster step than its usual one).
    for (qsizetype i = 1; i < sizes.size(); ++i)
        EXPECT_LE(sizes[i], sizes[i - 1]) << "step " << i;
    EXPECT_LT(sizes.last() * 100, sizes.first() * 97);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Levels,
                         ::testing::Values("zip", "7z", "tar.gz", "tar.bz2", "tar.xz", "tar.zst",
                                           "tar.lz4"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             std::string name = info.param;
                             for (char &c : name)
                                 if (c == '.')
                                     c = '_';
                             return name;
                         });

TEST(LevelsOffered, StoreOnlyWhereTheKindHasAStoredForm)
{
    using L = ORCompressionLevel;
    EXPECT_EQ(ORCompressionJob::levels(QStringLiteral("zip")),
              QList<L>({L::Store, L::Fast, L::Normal, L::Best}));
    EXPECT_EQ(ORCompressionJob::levels(QStringLiteral("7z")),
              QList<L>({L::Store, L::Fast, L::Normal, L::Best}));
    EXPECT_EQ(ORCompressionJob::levels(QStringLiteral("tar.xz")),
              QList<L>({L::Fast, L::Normal, L::Best}));
    for (const char *kind : {"tar", "cpio", "iso"})
        EXPECT_TRUE(ORCompressionJob::levels(QString::fromLatin1(kind)).isEmpty()) << kind;
    EXPECT_EQ(ORCompressionJob::defaultLevel(QStringLiteral("zip")), L::Normal);
    EXPECT_EQ(ORCompressionJob::defaultLevel(QStringLiteral("tar.bz2")), L::Best);
}

} // namespace
