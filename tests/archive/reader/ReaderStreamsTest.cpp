// Compressed streams are decompressed on a thread of their own (gzip with ISA-L) and
// handed to libarchive as plain data: the files come out byte for byte as libarchive
// alone writes them, and damaged data is reported as damaged, never as success.

#include "ReaderTestSupport.h"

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

QByteArray noise(int size, quint32 seed)
{
    QByteArray data(size, '\0');
    QRandomGenerator generator(seed);
    generator.fillRange(reinterpret_cast<quint32 *>(data.data()), size / 4);
    return data;
}

QByteArray text(int size, quint32 seed)
{
    static const char *const words[] = {"tarn ",   "vale ",    "stream ", "block ",
                                        "member ", "trailer ", "header ", "inflate\n"};
    QRandomGenerator generator(seed);
    QByteArray data;
    data.reserve(size + 16);
    while (data.size() < size)
        data += words[generator.bounded(8)];
    data.truncate(size);
    return data;
}

// The plain data of a compressed file as libarchive's own filters decode it.
QByteArray libarchivePlain(const QString &path)
{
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
        while ((n = archive_read_data(a, buffer, sizeof buffer)) > 0)
            data.append(buffer, qsizetype(n));
        EXPECT_EQ(n, 0) << archive_error_string(a);
    } else {
        ADD_FAILURE() << "libarchive cannot read " << path.toStdString();
    }
    archive_read_free(a);
    return data;
}

// Folders, an empty file, many small files and some megabytes of text and noise: more than
// the stream's ring of blocks holds, so that every block is used again.
class ReaderStreams : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_work = new QTemporaryDir;
        const QString payload = s_work->filePath(QStringLiteral("src/payload"));
        makeFile(payload + QStringLiteral("/big/noise.bin"), noise(3 << 20, 11));
        makeFile(payload + QStringLiteral("/big/words.txt"), text(5 << 20, 12));
        makeFile(payload + QStringLiteral("/empty.txt"), QByteArray());
        QDir().mkpath(payload + QStringLiteral("/nothing here"));
        for (int i = 0; i < 300; ++i)
            makeFile(payload + QStringLiteral("/small/%1.txt").arg(i), text(50 + i * 7, 100 + i));
        s_tar = s_work->filePath(QStringLiteral("payload.tar"));
        run(QStringLiteral("bsdtar"), {QStringLiteral("-cf"), s_tar, QStringLiteral("payload")},
            s_work->filePath(QStringLiteral("src")));
    }
    static void TearDownTestSuite()
    {
        delete s_work;
        s_work = nullptr;
    }

    // Runs a shell command with $TAR (the plain tar), $SRC (its folder) and $OUT set.
    QString make(const QString &name, const QString &command) const
    {
        const QString out = work.filePath(name);
        run(QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("TAR=\"$0\" SRC=\"$1\" OUT=\"$2\"; ") + command,
             s_tar, s_work->filePath(QStringLiteral("src")), out});
        return out;
    }

    static inline QTemporaryDir *s_work = nullptr;
    static inline QString s_tar;
    QTemporaryDir work;
};

struct StreamCase
{
    const char *name;
    const char *archiveName;
    const char *command;
};

class ReaderStreamTars : public ReaderStreams, public ::testing::WithParamInterface<StreamCase>
{
};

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
    EXPECT_EQ(actual.size(), 307);
    EXPECT_EQ(difference(actual, wanted), "");
}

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

INSTANTIATE_TEST_SUITE_P(Made, ReaderStreamTars, ::testing::ValuesIn(tarCases),
                         [](const auto &info) { return std::string(info.param.name); });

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
    ASSERT_EQ(plain.size(), (2 << 20) * 2 + (3 << 20));

    const Extraction result = extract(archive, work.filePath(QStringLiteral("out")), nullptr, true);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_EQ(QFileInfo(result.createdItem).fileName(), QStringLiteral("joined.bin"));
    const QByteArray written = readFile(result.createdItem);
    EXPECT_EQ(written.size(), plain.size());
    EXPECT_TRUE(written == plain);
}

TEST_F(ReaderStreams, SparseFileEndingInAHoleKeepsItsLength)
{
    // Data at the start, then 64 MiB of hole: the archive stores the data and the length.
    const QString folder = work.filePath(QStringLiteral("sparse"));
    makeFile(folder + QStringLiteral("/disk.img"), text(100000, 41));
    ASSERT_TRUE(QFile::resize(folder + QStringLiteral("/disk.img"), 64 << 20));
    const QByteArray original = readFile(folder + QStringLiteral("/disk.img"));
    for (const QString &name : {QStringLiteral("disk.tar"), QStringLiteral("disk.tar.gz")}) {
        SCOPED_TRACE(name.toStdString());
        const QString archive = work.filePath(name);
        run(QStringLiteral("bsdtar"),
            {QStringLiteral("-a"), QStringLiteral("-cf"), archive, QStringLiteral("disk.img")},
            folder);
        ASSERT_LT(QFileInfo(archive).size(), 1 << 20) << "no sparse entry was written";
        const Extraction result =
            extract(archive, work.filePath(QStringLiteral("out-") + name), nullptr, true);
        ASSERT_EQ(result.code, ORArchiveError::NoError);
        EXPECT_EQ(QFileInfo(result.createdItem).size(), 64 << 20);
        EXPECT_TRUE(readFile(result.createdItem) == original);
    }
}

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
    case Damage::Flip:
        data[data.size() / 2] = char(data.at(data.size() / 2) ^ 0x10);
        break;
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
        while ((size = pump.take(&data)) > 0)
            all.append(data, size);
        EXPECT_EQ(size, 0);
        EXPECT_TRUE(all == tar);
        EXPECT_EQ(pump.consumed(), QFileInfo(archive).size());
    }
    // Dropped with its ring full and most of the stream unread: the thread ends.
    ORStreamPump *pump =
        new ORStreamPump(std::make_unique<ORGzipSource>(QList<QByteArray>{path}), 64 << 10, 3);
    const char *data = nullptr;
    ASSERT_EQ(pump->take(&data), 64 << 10);
    EXPECT_EQ(QByteArray(data, 512), tar.left(512));
    EXPECT_LT(pump->consumed(), QFileInfo(archive).size());
    delete pump;
}

} // namespace
