// Decompression bombs and space: an extraction that writes far more than its archive could
// honestly hold asks before it goes on, and one whose declared sizes do not fit on the disk
// fails before it writes anything. The limit is lowered for the tests so that they write
// a few megabytes.

#include "ReaderTestSupport.h"

#include "archive/ORArchiveReader.h"
#include "archive/backends/ORToolProcess.h"
#include "archive/core/ORArchiveError.h"
#include "archive/extraction/ORArchiveExtractor.h"
#include "archive/extraction/ORExtractionLimits.h"
#include "archive/listing/ORArchiveHandle.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QThread>
#include <QtEndian>

#include <archive.h>
#include <array>
#include <gtest/gtest.h>
#include <limits>

using namespace ReaderTest;

namespace {

constexpr qint64 MiB = 1 << 20;

// Bytes in all files under root.
qint64 bytesUnder(const QString &root)
{
    qint64 total = 0;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        total += QFileInfo(it.next()).size();
    return total;
}

// A tar holding 8 MiB of zeros, compressed with gzip and then with gzip again (a few hundred
// bytes in all).
QString stackedGzip(const QTemporaryDir &work)
{
    const QString inner = work.filePath(QStringLiteral("bomb.tar.gz"));
    writeArchive(inner, {Item::file("zeros.bin", QByteArray(8 * MiB, '\0'))},
                 {ARCHIVE_FORMAT_TAR_PAX_RESTRICTED, ARCHIVE_FILTER_GZIP, {}, {}});
    const QString outer = inner + QStringLiteral(".gz");
    makeFile(outer, run(QStringLiteral("gzip"), {QStringLiteral("-9c"), inner}));
    QFile::remove(inner);
    return outer;
}

quint32 crc32(const QByteArray &data)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : data)
        crc = table[(crc ^ uchar(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

template <typename T> QByteArray littleEndian(T value)
{
    QByteArray bytes(sizeof(T), '\0');
    qToLittleEndian<T>(value, bytes.data());
    return bytes;
}

// A zip of count entries whose data overlap: each entry's deflate stream begins with a
// stored block that holds the next entry's local header, and all of them end in the same
// compressed 1 MiB of zeros. Every entry reads that megabyte (and the headers before it);
// the archive stays under 2 KB. declaredSize, when not 0, replaces the uncompressed size
// that each entry declares.
QString overlappingZip(const QTemporaryDir &work, int count, quint32 declaredSize = 0)
{
    const QByteArray zeros(MiB, '\0');
    // Raw deflate: zlib's stream without its 2-byte header and 4-byte checksum.
    const QByteArray kernel = qCompress(zeros, 9).mid(4 + 2).chopped(4);
    const int headerSize = 30 + 1; // with a one-letter name

    QList<QByteArray> headers(count), data(count);
    QList<quint32> compressed(count);
    for (int i = count - 1; i >= 0; --i) {
        data[i] = i == count - 1 ? zeros : headers[i + 1] + data[i + 1];
        compressed[i] =
            i == count - 1 ? quint32(kernel.size()) : quint32(5 + headerSize) + compressed[i + 1];
        headers[i] =
            littleEndian<quint32>(0x04034b50) + littleEndian<quint16>(20) +
            littleEndian<quint16>(0) + littleEndian<quint16>(8) + littleEndian<quint32>(0) +
            littleEndian<quint32>(crc32(data[i])) + littleEndian<quint32>(compressed[i]) +
            littleEndian<quint32>(declaredSize ? declaredSize : quint32(data[i].size())) +
            littleEndian<quint16>(1) + littleEndian<quint16>(0) + QByteArray(1, char('a' + i));
    }
    QByteArray zip;
    QList<quint32> offsets;
    for (int i = 0; i < count; ++i) {
        offsets.append(quint32(zip.size()));
        zip += headers[i];
        if (i < count - 1) // a stored block, not the last, holding the next header
            zip += QByteArray(1, '\0') + littleEndian<quint16>(quint16(headerSize)) +
                   littleEndian<quint16>(quint16(~headerSize));
    }
    zip += kernel;
    QByteArray directory;
    for (int i = 0; i < count; ++i) {
        directory += littleEndian<quint32>(0x02014b50) + littleEndian<quint16>(0x031e) +
                     headers[i].mid(4, 10) + littleEndian<quint32>(crc32(data[i])) +
                     littleEndian<quint32>(compressed[i]) +
                     littleEndian<quint32>(declaredSize ? declaredSize : quint32(data[i].size())) +
                     littleEndian<quint16>(1) + littleEndian<quint16>(0) +
                     littleEndian<quint16>(0) + littleEndian<quint16>(0) +
                     littleEndian<quint16>(0) + littleEndian<quint32>(0100644u << 16) +
                     littleEndian<quint32>(offsets[i]) + QByteArray(1, char('a' + i));
    }
    const QByteArray end = littleEndian<quint32>(0x06054b50) + littleEndian<quint16>(0) +
                           littleEndian<quint16>(0) + littleEndian<quint16>(quint16(count)) +
                           littleEndian<quint16>(quint16(count)) +
                           littleEndian<quint32>(quint32(directory.size())) +
                           littleEndian<quint32>(quint32(zip.size())) + littleEndian<quint16>(0);
    const QString path = work.filePath(QStringLiteral("overlap.zip"));
    makeFile(path, zip + directory + end);
    return path;
}

// An encrypted 7z (so that 7zz unpacks it) of size bytes of zeros: a few KB per 64 MiB.
QString sevenZipZeros(const QTemporaryDir &work, qint64 size)
{
    const QString path = work.filePath(QStringLiteral("bomb.7z"));
    run(QStringLiteral("sh"),
        {QStringLiteral("-c"),
         QStringLiteral("cd \"$1\" && truncate -s %1 zeros.bin && "
                        "7zz a -bd -mx=1 -psecret \"$0\" zeros.bin >/dev/null && rm zeros.bin")
             .arg(size),
         path, work.path()});
    return path;
}

struct Bomb
{
    const char *name;
    QString (*make)(const QTemporaryDir &);
    qint64 expandsTo;
};

const Bomb bombs[] = {
    {"stacked_gzip", &stackedGzip, 8 * MiB},
    {"overlapping_zip", [](const QTemporaryDir &work) { return overlappingZip(work, 8); },
     8 * MiB + 31 * (7 * 8 / 2)},
    // 7zz unpacks it: what it writes is measured as it goes.
    {"encrypted_7z", [](const QTemporaryDir &work) { return sevenZipZeros(work, 64 * MiB); },
     64 * MiB},
};

void PrintTo(const Bomb &bomb, std::ostream *os)
{
    *os << bomb.name;
}

class ReaderBombs : public ::testing::TestWithParam<Bomb>
{
protected:
    Extraction extractWithLimit(bool answer)
    {
        archive = GetParam().make(work);
        EXPECT_LT(QFileInfo(archive).size(), 64 << 10);
        destination = work.filePath(QStringLiteral("destination"));
        QDir().mkpath(destination);
        delegate.expansionAnswer = answer;
        delegate.passwords = {QStringLiteral("secret")};
        return extract(archive, destination, &delegate, false,
                       [](ORArchiveExtractor &reader) { reader.setExpansionLimit(2 * MiB); });
    }

    QTemporaryDir work;
    QString archive;
    QString destination;
    RecordingDelegate delegate;
};

TEST_P(ReaderBombs, StopWhenTheUserSaysStop)
{
    const Extraction result = extractWithLimit(false);
    EXPECT_EQ(result.code, ORArchiveError::Stopped);
    EXPECT_EQ(delegate.expansionQuestions, 1);
    EXPECT_GT(delegate.expansionWritten, 2 * MiB);
    EXPECT_EQ(delegate.expansionLimit, 2 * MiB);
    // Writing ended at the question (give or take a block), and the entry being written
    // when it came was taken away.
    EXPECT_LE(bytesUnder(destination), 2 * MiB);
}

TEST_P(ReaderBombs, GoOnWithoutAskingAgainWhenTheUserSaysGoOn)
{
    const Extraction result = extractWithLimit(true);
    EXPECT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_EQ(delegate.expansionQuestions, 1);
    EXPECT_EQ(bytesUnder(destination), GetParam().expandsTo);
}

INSTANTIATE_TEST_SUITE_P(Bombs, ReaderBombs, ::testing::ValuesIn(bombs),
                         [](const auto &info) { return std::string(info.param.name); });

// Measures what lies under a folder when the expansion question comes.
class MeasuringDelegate : public RecordingDelegate
{
public:
    QString measured;
    qint64 bytesAtQuestion = -1;

    bool extractionExceedsExpansionLimit(ORArchiveExtractor *extractor,
                                         const OREntryProperties &entry, qint64 written,
                                         qint64 limit) override
    {
        bytesAtQuestion = ORToolProcess::folderBytes(measured);
        return RecordingDelegate::extractionExceedsExpansionLimit(extractor, entry, written, limit);
    }
};

// An encrypted 7z of 120 KB that holds 512 MiB of zeros: 7zz is stopped near the limit, not
// after it has filled the disk.
TEST(ReaderLimits, ABombThatAnotherProgramUnpacksIsStoppedAsItWrites)
{
    QTemporaryDir work;
    const QString archive = sevenZipZeros(work, 512 * MiB);
    const QString destination = work.filePath(QStringLiteral("destination"));
    QDir().mkpath(destination);
    MeasuringDelegate delegate;
    delegate.passwords = {QStringLiteral("secret")};
    delegate.measured = work.path();
    const Extraction result =
        extract(archive, destination, &delegate, false,
                [](ORArchiveExtractor &reader) { reader.setExpansionLimit(4 * MiB); });
    EXPECT_EQ(result.code, ORArchiveError::Stopped);
    EXPECT_EQ(delegate.expansionQuestions, 1);
    EXPECT_EQ(delegate.errorCodes(), QList<int>());
    EXPECT_GT(delegate.expansionWritten, 4 * MiB);
    EXPECT_GT(delegate.bytesAtQuestion, 4 * MiB);
    // Measured every few hundredths of a second: near the limit, far from the whole.
    EXPECT_LT(delegate.bytesAtQuestion, 384 * MiB) << "it filled the disk before the question";
    EXPECT_EQ(bytesUnder(destination), 0);
}

// The watch itself, on a program that writes 64 MiB in pieces (so that a busy machine
// measures it before it ends): held still while the question is
// open, ended when the answer is no, left alone once it is yes.
TEST(ReaderLimits, AWatchedProgramWaitsForTheAnswer)
{
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "go on" : "stop");
        QTemporaryDir work;
        int questions = 0;
        qint64 before = -1, after = -1;
        const ORToolProcess::Watch watch{work.path(), 4 * MiB, [&](qint64 bytes) {
                                             ++questions;
                                             EXPECT_GT(bytes, 4 * MiB);
                                             before = ORToolProcess::folderBytes(work.path());
                                             QThread::msleep(300);
                                             after = ORToolProcess::folderBytes(work.path());
                                             return answer;
                                         }};
        const ORToolProcess::Result result = ORToolProcess::run(
            QStringLiteral("sh"),
            {QStringLiteral("-c"),
             QStringLiteral("for i in $(seq 64); do head -c 1048576 /dev/zero; sleep 0.01; "
                            "done > zeros")},
            QByteArray(), work.path(), {}, {}, watch);
        EXPECT_EQ(questions, 1);
        EXPECT_GT(before, 4 * MiB);
        EXPECT_EQ(after, before) << "it wrote on during the question";
        EXPECT_EQ(result.overLimit, !answer);
        EXPECT_EQ(result.stopped, !answer);
        EXPECT_EQ(result.exitCode, answer ? 0 : -1);
        EXPECT_EQ(QFileInfo(work.filePath(QStringLiteral("zeros"))).size() == 64 * MiB, answer);
    }
}

// A decoder that runs when the archive is opened (here ancient, which decompresses a packed
// file whole) cannot ask anyone: past the limit the archive is refused, and nothing it
// wrote stays.
TEST(ReaderLimits, ADecoderRunOnOpeningIsRefusedPastTheLimit)
{
    QTemporaryDir work;
    const QString archive = work.filePath(QStringLiteral("packed.pp"));
    ASSERT_TRUE(QFile::copy(fixturesDir() + QStringLiteral("/formats/pp/test_C1.pp"), archive));
    for (const qint64 limit : {qint64(100000), qint64(0)}) {
        SCOPED_TRACE(limit);
        ORExtractionLimits::setOpeningLimit(limit);
        const QString destination = work.filePath(QStringLiteral("out%1").arg(limit));
        const Extraction result = extract(archive, destination);
        ORExtractionLimits::setOpeningLimit(0);
        if (limit > 0) {
            EXPECT_EQ(result.parseCode, ORArchiveError::TooLarge);
            EXPECT_FALSE(QFileInfo::exists(destination));
        } else {
            EXPECT_EQ(result.code, ORArchiveError::NoError);
            EXPECT_EQ(bytesUnder(destination), 152089);
        }
    }
}

// The listing's reads (previews, dragged items) ask no one: 7zz is ended at the limit and the
// read fails, leaving nothing in the temporary folder.
TEST(ReaderLimits, AListingReadThatAnotherProgramUnpacksEndsAtTheLimit)
{
    QTemporaryDir work, temporary;
    const QString archive = sevenZipZeros(work, 64 * MiB);
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.path().toUtf8());
    ORExtractionLimits::setOpeningLimit(4 * MiB);
    {
        const auto handle = ORArchiveReader::openForListing(archive);
        ASSERT_NE(handle, nullptr);
        handle->setPassword(QStringLiteral("secret"));
        ASSERT_EQ(handle->entryCount(), 1);
        EXPECT_TRUE(handle->entryContents(0).isEmpty());
        EXPECT_EQ(handle->lastError(), ORArchiveError::TooLarge);
        EXPECT_LT(ORToolProcess::folderBytes(temporary.path()), 48 * MiB);
    }
    ORExtractionLimits::setOpeningLimit(0);
    qputenv("TMPDIR", oldTemporary);
    EXPECT_TRUE(
        QDir(temporary.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A decoder whose listing is read first unpacks during the extraction: the question comes in
// the row, and a stop leaves nothing.
TEST(ReaderLimits, ADecoderThatUnpacksDuringTheExtractionAsks)
{
    QTemporaryDir work;
    const QString archive = work.filePath(QStringLiteral("disk.adf"));
    ASSERT_TRUE(QFile::copy(fixturesDir() + QStringLiteral("/formats/adf/t.adf"), archive));
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "go on" : "stop");
        const QString destination = work.filePath(answer ? "on" : "stopped");
        QDir().mkpath(destination);
        RecordingDelegate delegate;
        delegate.expansionAnswer = answer;
        const Extraction result =
            extract(archive, destination, &delegate, false,
                    [](ORArchiveExtractor &reader) { reader.setExpansionLimit(1000); });
        EXPECT_EQ(result.code, answer ? ORArchiveError::NoError : ORArchiveError::Stopped);
        EXPECT_EQ(delegate.expansionQuestions, 1);
        if (answer)
            EXPECT_GT(bytesUnder(destination), 1000);
        else
            EXPECT_EQ(bytesUnder(destination), 0);
    }
}

TEST(ReaderLimits, AnExtractionBelowTheLimitIsNotQuestioned)
{
    QTemporaryDir work;
    const QString archive = stackedGzip(work);
    const QString destination = work.filePath(QStringLiteral("destination"));
    QDir().mkpath(destination);
    RecordingDelegate delegate;
    const Extraction result =
        extract(archive, destination, &delegate, false,
                [](ORArchiveExtractor &reader) { reader.setExpansionLimit(8 * MiB); });
    EXPECT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_EQ(delegate.expansionQuestions, 0);
}

TEST(ReaderLimits, TheDefaultLimitIsAThousandTimesTheArchiveAndAtLeastOneGibibyte)
{
    const qint64 GiB = qint64(1) << 30;
    const struct
    {
        qint64 archiveSize;
        qint64 limit;
    } cases[] = {
        {0, GiB},
        {2048, GiB},
        {MiB, GiB}, // 1000 MiB is less than the floor
        {2 * MiB, 2000 * MiB},
        {GiB, 1000 * GiB},
        {std::numeric_limits<qint64>::max() / 10, std::numeric_limits<qint64>::max()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ORExtractionLimits::expansionLimit(c.archiveSize), c.limit) << c.archiveSize;
}

TEST(ReaderLimits, DeclaredSizesThatDoNotFitFailBeforeAnythingIsWritten)
{
    QTemporaryDir work;
    // 64 entries that declare almost 4 GiB each: 256 GiB.
    const QString archive = overlappingZip(work, 64, 0xFFFFFFF0u);
    const QString destination = work.filePath(QStringLiteral("destination"));
    QDir().mkpath(destination);
    const qint64 free = ORExtractionLimits::freeSpace(destination);
    ASSERT_GT(free, 0);
    if (free >= 64 * qint64(0xFFFFFFF0u))
        GTEST_SKIP() << "the disk holds what the archive declares";
    RecordingDelegate delegate;
    const Extraction result = extract(archive, destination, &delegate);
    EXPECT_EQ(result.code, ORArchiveError::DiskFull);
    EXPECT_TRUE(delegate.done.isEmpty());
    EXPECT_TRUE(
        QDir(destination)
            .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_EQ(ORArchiveError::describe(ORArchiveError::DiskFull),
              QStringLiteral("There is not enough free space in the destination folder."));
}

// A streamed archive declares each size in the entry's own header: an entry that cannot
// fit fails before its file is made.
TEST(ReaderLimits, AStreamedEntryThatCannotFitFailsBeforeItIsWritten)
{
    QTemporaryDir work;
    const qint64 declared = qint64(1) << 40; // 1 TiB
    const QString destination = work.filePath(QStringLiteral("destination"));
    QDir().mkpath(destination);
    const qint64 free = ORExtractionLimits::freeSpace(destination);
    ASSERT_GT(free, 0);
    if (free >= declared)
        GTEST_SKIP() << "the disk holds what the archive declares";

    // A ustar header with the size in base 256, and a few bytes of data behind it.
    QByteArray header(512, '\0');
    header.replace(0, 8, "huge.bin");
    header.replace(100, 7, "0000644");
    header.replace(108, 7, "0000000");
    header.replace(116, 7, "0000000");
    header[124] = char(0x80);
    qToBigEndian<quint64>(quint64(declared), header.data() + 124 + 4);
    header.replace(136, 11, "00000000000");
    header[156] = '0';
    header.replace(257, 6, QByteArray("ustar\0", 6));
    header.replace(263, 2, "00");
    header.replace(148, 8, "        ");
    int sum = 0;
    for (char c : header)
        sum += uchar(c);
    header.replace(148, 7, QByteArray::number(sum, 8).rightJustified(6, '0') + '\0');
    const QString archive = work.filePath(QStringLiteral("huge.tar"));
    makeFile(archive, header + QByteArray(4096, 'x'));

    RecordingDelegate delegate;
    const Extraction result = extract(archive, destination, &delegate);
    EXPECT_NE(result.code, ORArchiveError::NoError);
    ASSERT_FALSE(delegate.done.isEmpty());
    EXPECT_EQ(delegate.done.first().name, QStringLiteral("huge.bin"));
    EXPECT_EQ(delegate.done.first().code, ORArchiveError::DiskFull);
    EXPECT_EQ(bytesUnder(destination), 0);
}

} // namespace
