// Damaged compressed streams, gzip and the other filters, a tar in them or a single file:
// reported as damaged, never as success, and nothing of them left behind.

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
#include <optional>

using namespace ReaderTest;

namespace {

struct DamageCase
{
    const char *name;
    // Where the damage goes, counted from the end of the file (0: half way), and how.
    qint64 fromEnd;
    enum { Flip, Cut } how;
};

class ReaderDamagedGzip : public ReaderStreams, public ::testing::WithParamInterface<DamageCase>
{
protected:
    QString damage(const QString &path)
    {
        QByteArray data = readFile(path);
        const DamageCase &c = GetParam();
        if (c.how == DamageCase::Cut) {
            data.chop(c.fromEnd);
        } else {
            const qsizetype at = c.fromEnd ? data.size() - c.fromEnd : data.size() / 2;
            data[at] = char(data.at(at) ^ 0x10);
        }
        const QString damaged =
            work.filePath(QStringLiteral("damaged-") + QFileInfo(path).fileName());
        makeFile(damaged, data);
        return damaged;
    }
};

TEST_P(ReaderDamagedGzip, TarIsReportedAsDamaged)
{
    const QString archive =
        damage(make(QStringLiteral("payload.tar.gz"),
                    QStringLiteral("cd \"$SRC\" && bsdtar -czf \"$OUT\" payload")));
    const Extraction result = extract(archive, work.filePath(QStringLiteral("out")));
    EXPECT_EQ(result.code, ORArchiveError::DamagedData);
}

TEST_P(ReaderDamagedGzip, SingleFileIsReportedAsDamagedAndNotLeftBehind)
{
    makeFile(work.filePath(QStringLiteral("data.bin")), text(3 << 20, 31) + noise(1 << 20, 32));
    run(QStringLiteral("gzip"), {QStringLiteral("data.bin")}, work.path());
    const QString archive = damage(work.filePath(QStringLiteral("data.bin.gz")));
    const QString destination = work.filePath(QStringLiteral("out"));
    const Extraction result = extract(archive, destination);
    EXPECT_EQ(result.code, ORArchiveError::DamagedData);
    for (const QString &item : snapshot(destination))
        EXPECT_FALSE(item.startsWith(QStringLiteral("file"))) << item.toStdString();
}

const DamageCase damageCases[] = {
    {"deflate_data", 0, DamageCase::Flip},
    {"crc", 8, DamageCase::Flip},
    {"length", 4, DamageCase::Flip},
    {"cut_trailer", 5, DamageCase::Cut},
};

INSTANTIATE_TEST_SUITE_P(Made, ReaderDamagedGzip, ::testing::ValuesIn(damageCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Every stream filter, damaged in the ways that happen to files on their way: a byte
// flipped half way through, the file cut in half, the file missing its last bytes (the
// stream's end and its check). Each ends as damaged data, and no file is left behind.
struct FilterCase
{
    const char *name;
    const char *suffix;
    // Compresses $IN (a tar or a single file) into $OUT.
    const char *command;
    // The format has no check of its own nor an end mark (compress): a flipped byte
    // decodes to other bytes, a cut file to fewer, and only a tar inside can tell.
    bool unchecked = false;
};

const FilterCase filterCases[] = {
    {"gzip", ".gz", "gzip -1 -c \"$IN\" > \"$OUT\""},
    {"xz", ".xz", "xz -0 -c \"$IN\" > \"$OUT\""},
    {"xz_sha256", ".xz", "xz -0 --check=sha256 -c \"$IN\" > \"$OUT\""},
    // Blocks that the threaded decoder decodes side by side.
    {"xz_blocks", ".xz", "xz -0 -T2 --block-size=64KiB -c \"$IN\" > \"$OUT\""},
    {"lzma", ".lzma", "xz --format=lzma -0 -c \"$IN\" > \"$OUT\""},
    // Blocks of 100 kB: several of them, each with its CRC.
    {"bzip2", ".bz2", "bzip2 -1 -c \"$IN\" > \"$OUT\""},
    {"zstd", ".zst", "zstd -q -1 -c \"$IN\" > \"$OUT\""},
    {"lz4", ".lz4", "lz4 -q -c \"$IN\" > \"$OUT\""},
    {"lzip", ".lz",
     "bsdtar --format raw --lzip --options lzip:compression-level=0 -cf \"$OUT\" \"$(basename "
     "\"$IN\")\""},
    {"compress", ".Z", "bsdtar --format raw -Z -cf \"$OUT\" \"$(basename \"$IN\")\"", true},
};

enum class Damage { Flip, CutHalf, CutEnd };
// Small: all of it within the first block that the stream's thread hands on; large:
// many blocks.
enum class Content { SmallTar, SmallFile, LargeTar, LargeFile };

const Content allContents[] = {Content::SmallTar, Content::SmallFile, Content::LargeTar,
                               Content::LargeFile};

bool isTar(Content content)
{
    return content == Content::SmallTar || content == Content::LargeTar;
}

struct FilterDamage
{
    const FilterCase *filter;
    Damage damage;
    Content content;
};

class ReaderDamagedFilters : public ReaderStreams,
                             public ::testing::WithParamInterface<FilterDamage>
{
protected:
    static void SetUpTestSuite()
    {
        ReaderStreams::SetUpTestSuite();
        const QString src = s_work->filePath(QStringLiteral("src"));
        s_smallTar = s_work->filePath(QStringLiteral("small.tar"));
        run(QStringLiteral("bsdtar"),
            {QStringLiteral("-cf"), s_smallTar, QStringLiteral("payload/small")}, src);
        s_smallFile = s_work->filePath(QStringLiteral("small.img"));
        makeFile(s_smallFile, text(150 << 10, 54) + noise(50 << 10, 55));
        s_largeFile = s_work->filePath(QStringLiteral("disk.img"));
        makeFile(s_largeFile, text(2 << 20, 51) + noise(1 << 20, 52) + text(1 << 20, 53));
        s_compressed.clear();
    }

    // The content compressed by the filter, once for all damages; it reads whole.
    QString compressed(const FilterCase &filter, Content content)
    {
        const QString input = content == Content::SmallTar    ? s_smallTar
                              : content == Content::SmallFile ? s_smallFile
                              : content == Content::LargeTar  ? s_tar
                                                              : s_largeFile;
        const QString name = QFileInfo(input).fileName() + QString::fromUtf8(filter.suffix);
        const QString key = QString::fromUtf8(filter.name) + QLatin1Char('/') + name;
        if (s_compressed.contains(key))
            return s_compressed.value(key);
        const QString path = s_work->filePath(key);
        QDir().mkpath(QFileInfo(path).path());
        run(QStringLiteral("sh"),
            {QStringLiteral("-c"),
             QStringLiteral("IN=\"$0\" OUT=\"$1\"; cd \"$(dirname \"$IN\")\" && ") +
                 QString::fromUtf8(filter.command),
             input, path});
        const Extraction whole = extract(path, work.filePath(QStringLiteral("whole")));
        EXPECT_EQ(whole.code, ORArchiveError::NoError) << "undamaged " << key.toStdString();
        s_compressed.insert(key, path);
        return path;
    }

    static inline QString s_smallTar, s_smallFile, s_largeFile;
    static inline QMap<QString, QString> s_compressed;
};

// The plain bytes of a compressed stream as libarchive's filters decode it to its end
// (their own checks included), or nothing when they fail.
std::optional<QByteArray> decoded(const QByteArray &data)
{
    archive *a = archive_read_new();
    archive_read_support_filter_all(a);
    archive_read_support_format_raw(a);
    std::optional<QByteArray> result;
    archive_entry *entry = nullptr;
    if (archive_read_open_memory(a, data.constData(), size_t(data.size())) == ARCHIVE_OK &&
        archive_read_next_header(a, &entry) == ARCHIVE_OK) {
        QByteArray plain;
        char buffer[65536];
        la_ssize_t n = 0;
        while ((n = archive_read_data(a, buffer, sizeof buffer)) > 0)
            plain.append(buffer, qsizetype(n));
        if (n == 0)
            result = plain;
    }
    archive_read_free(a);
    return result;
}

// Files the reader left under a folder.
int filesUnder(const QString &folder)
{
    int files = 0;
    for (const QString &item : snapshot(folder))
        files += item.startsWith(QStringLiteral("file")) ? 1 : 0;
    return files;
}

TEST_P(ReaderDamagedFilters, EndsAsDamagedWithNothingLeft)
{
    const FilterDamage &c = GetParam();
    const QString source = compressed(*c.filter, c.content);
    QByteArray data = readFile(source);
    ASSERT_GT(data.size(), 4096);
    switch (c.damage) {
    case Damage::Flip: {
        // A byte half way through, or the next one whose change shows: a changed match
        // offset or length can point at the same bytes (repetitive text, and the tar's
        // header times vary from run to run), which is no damage at all.
        const std::optional<QByteArray> plain = decoded(data);
        ASSERT_TRUE(plain.has_value());
        qsizetype at = data.size() / 2;
        for (;; ++at) {
            ASSERT_LT(at, data.size() - 8) << "no byte of the stream changes what it holds";
            QByteArray flipped = data;
            flipped[at] = char(flipped.at(at) ^ 0x10);
            if (decoded(flipped) != plain) {
                data = flipped;
                break;
            }
        }
        break;
    }
    case Damage::CutHalf:
        data.truncate(data.size() / 2);
        break;
    case Damage::CutEnd:
        data.chop(4);
        break;
    }
    const QString damaged = work.filePath(QFileInfo(source).fileName());
    makeFile(damaged, data);
    const QString destination = work.filePath(QStringLiteral("out"));
    QDir().mkpath(destination);
    const Extraction result = extract(damaged, destination);
    EXPECT_EQ(result.code, ORArchiveError::DamagedData);
    // The reader takes back the file it was writing; a tar's earlier whole files stay for
    // the job's temporary folder to take away.
    if (!isTar(c.content)) {
        EXPECT_EQ(filesUnder(destination), 0) << difference(snapshot(destination), {});
    }
}

std::vector<FilterDamage> filterDamages()
{
    std::vector<FilterDamage> cases;
    for (const FilterCase &filter : filterCases) {
        for (Damage damage : {Damage::Flip, Damage::CutHalf, Damage::CutEnd}) {
            for (Content content : allContents) {
                if (filter.unchecked && (!isTar(content) || damage != Damage::CutHalf))
                    continue;
                cases.push_back({&filter, damage, content});
            }
        }
    }
    return cases;
}

std::string filterDamageName(const ::testing::TestParamInfo<FilterDamage> &info)
{
    static const char *const damages[] = {"flipped", "cut_in_half", "cut_at_the_end"};
    static const char *const contents[] = {"small_tar", "small_file", "large_tar", "large_file"};
    const FilterDamage &c = info.param;
    return std::string(c.filter->name) + "_" + damages[int(c.damage)] + "_" +
           contents[int(c.content)];
}

INSTANTIATE_TEST_SUITE_P(Made, ReaderDamagedFilters, ::testing::ValuesIn(filterDamages()),
                         filterDamageName);

// compress has no check, but its decoder knows which codes can come: one that names no
// string yet is damage, in a tar or a single file.
TEST_F(ReaderDamagedFilters, CompressCodeBeyondItsTableIsDamage)
{
    for (Content content : allContents) {
        SCOPED_TRACE(int(content));
        QByteArray data = readFile(compressed(filterCases[std::size(filterCases) - 1], content));
        // Right behind the three header bytes, codes are 9 bits wide and the table holds
        // 257 strings: all ones is code 511.
        for (int i = 3; i < 8; ++i)
            data[i] = char(0xff);
        const QString damaged = work.filePath(QStringLiteral("damaged.Z"));
        makeFile(damaged, data);
        const QString destination = work.filePath(QStringLiteral("out"));
        const Extraction result = extract(damaged, destination);
        EXPECT_EQ(result.code, ORArchiveError::DamagedData);
        EXPECT_EQ(filesUnder(destination), 0) << difference(snapshot(destination), {});
    }
}

} // namespace
