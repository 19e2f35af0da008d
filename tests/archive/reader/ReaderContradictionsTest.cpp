// An archive that contradicts itself is damaged: a zip entry whose local header and central
// directory disagree on its sizes or CRC (libarchive only warns of it), a tar header that
// fails its checksum. That entry fails as damaged data; the others are extracted.

#include "ReaderTestSupport.h"

#include "archive/core/ORArchiveError.h"

#include <QDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace ReaderTest;

namespace {

quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put16(QByteArray *out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out->append(bytes, 2);
}

void put32(QByteArray *out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out->append(bytes, 4);
}

void put64(QByteArray *out, quint64 value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    out->append(bytes, 8);
}

// One stored entry of a hand-made zip: what its local header and its central directory
// record say. Sizes from 4 GiB on go into a zip64 field of the directory record.
struct StoredEntry
{
    QByteArray name;
    QByteArray data;
    qint64 localSize = -1; // -1: the data's size
    qint64 centralUncompressed = -1;
    qint64 centralCompressed = -1;
    bool centralCrcWrong = false;
    bool zip64 = false; // the directory's sizes in a zip64 field, whatever they are
};

QByteArray storedZip(const QList<StoredEntry> &entries)
{
    QByteArray body, directory;
    for (const StoredEntry &e : entries) {
        const quint32 crc = crc32(e.data);
        const qint64 size = e.data.size();
        const qint64 local = e.localSize >= 0 ? e.localSize : size;
        const quint32 offset = quint32(body.size());
        put32(&body, 0x04034b50);
        put16(&body, 20);   // version needed
        put16(&body, 0);    // flags
        put16(&body, 0);    // stored
        put16(&body, 0);    // time
        put16(&body, 0x21); // date
        put32(&body, crc);
        put32(&body, quint32(local));
        put32(&body, quint32(local));
        put16(&body, quint16(e.name.size()));
        put16(&body, 0);
        body += e.name + e.data;

        const quint64 uncompressed =
            quint64(e.centralUncompressed >= 0 ? e.centralUncompressed : local);
        const quint64 compressed = quint64(e.centralCompressed >= 0 ? e.centralCompressed : local);
        QByteArray zip64;
        const bool large = e.zip64 || uncompressed >= 0xFFFFFFFFu || compressed >= 0xFFFFFFFFu;
        if (large) {
            put64(&zip64, uncompressed);
            put64(&zip64, compressed);
        }
        QByteArray extra;
        if (!zip64.isEmpty()) {
            put16(&extra, 0x0001);
            put16(&extra, quint16(zip64.size()));
            extra += zip64;
        }
        put32(&directory, 0x02014b50);
        put16(&directory, 0x031e); // made by Unix
        put16(&directory, extra.isEmpty() ? 20 : 45);
        put16(&directory, 0);
        put16(&directory, 0);
        put16(&directory, 0);
        put16(&directory, 0x21);
        put32(&directory, e.centralCrcWrong ? crc ^ 0x5a5a5a5au : crc);
        put32(&directory, large ? 0xFFFFFFFFu : quint32(compressed));
        put32(&directory, large ? 0xFFFFFFFFu : quint32(uncompressed));
        put16(&directory, quint16(e.name.size()));
        put16(&directory, quint16(extra.size()));
        put16(&directory, 0); // comment
        put16(&directory, 0); // disk
        put16(&directory, 0); // internal attributes
        put32(&directory, 0100644u << 16);
        put32(&directory, offset);
        directory += e.name + extra;
    }
    QByteArray zip = body + directory;
    put32(&zip, 0x06054b50);
    put16(&zip, 0);
    put16(&zip, 0);
    put16(&zip, quint16(entries.size()));
    put16(&zip, quint16(entries.size()));
    put32(&zip, quint32(directory.size()));
    put32(&zip, quint32(body.size()));
    put16(&zip, 0);
    return zip;
}

struct ZipCase
{
    const char *name;
    StoredEntry middle; // between two entries that are whole
    bool damaged;
};

class ReaderContradictions : public ::testing::TestWithParam<ZipCase>
{
protected:
    QTemporaryDir work;
};

TEST_P(ReaderContradictions, ZipEntryWhoseRecordsDisagreeIsDamaged)
{
    const ZipCase &c = GetParam();
    const QString archive = work.filePath(QStringLiteral("crafted.zip"));
    makeFile(archive, storedZip({{"first.txt", "first\n"}, c.middle, {"last.txt", "last\n"}}));
    const QString destination = work.filePath(QStringLiteral("out"));
    RecordingDelegate delegate;
    const Extraction result = extract(archive, destination, &delegate);
    ASSERT_EQ(result.parseCode, ORArchiveError::NoError);

    QMap<QString, int> codes;
    for (const RecordingDelegate::Done &done : delegate.done)
        codes.insert(done.name, done.code);
    EXPECT_EQ(codes.value(QStringLiteral("first.txt"), -1), ORArchiveError::NoError);
    EXPECT_EQ(codes.value(QStringLiteral("last.txt"), -1), ORArchiveError::NoError);
    const QString middle = QString::fromUtf8(c.middle.name);
    const QMap<QString, QString> tree = snapshot(result.createdItem);
    if (c.damaged) {
        EXPECT_EQ(codes.value(middle, -1), ORArchiveError::DamagedData);
        EXPECT_FALSE(tree.contains(middle)) << difference(tree, {});
    } else {
        EXPECT_EQ(codes.value(middle, -1), ORArchiveError::NoError);
        EXPECT_EQ(readFile(result.createdItem + QLatin1Char('/') + middle), c.middle.data);
    }
    EXPECT_TRUE(tree.contains(QStringLiteral("last.txt"))) << difference(tree, {});
}

constexpr qint64 tebibyte = qint64(1) << 40;

const ZipCase zipCases[] = {
    // The hand-made zip itself is sound when its records agree.
    {"records_agree", {"middle.txt", "hello", -1, -1, -1, false}, false},
    {"records_agree_in_zip64", {"middle.txt", "hello", -1, 5, 5, false, true}, false},
    // The central directory's zip64 field says 1 TiB, the local header 5 bytes.
    {"zip64_directory_says_a_tebibyte",
     {"middle.txt", "hello", -1, tebibyte, 5, false, true},
     true},
    {"zip64_directory_says_a_tebibyte_twice",
     {"middle.txt", "hello", -1, tebibyte, tebibyte, false},
     true},
    {"directory_size_larger", {"middle.txt", "hello", -1, 50, 50, false}, true},
    {"directory_size_smaller", {"middle.txt", "hello world", -1, 5, 5, false}, true},
    {"directory_crc_differs", {"middle.txt", "hello", -1, -1, -1, true}, true},
};

INSTANTIATE_TEST_SUITE_P(Crafted, ReaderContradictions, ::testing::ValuesIn(zipCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ReaderContradictionsTar, HeaderThatFailsItsChecksumIsDamagedAndTheRestIsRead)
{
    QTemporaryDir work;
    writeArchive(
        work.filePath(QStringLiteral("three.tar")),
        {Item::file("a.txt", "a\n"), Item::file("b.txt", "b\n"), Item::file("c.txt", "c\n")});
    QByteArray tar = readFile(work.filePath(QStringLiteral("three.tar")));
    // b.txt's header is the third block (a.txt's header and data come first): one letter
    // of its name changes, its checksum no longer fits.
    ASSERT_EQ(tar.mid(1024, 5), QByteArray("b.txt"));
    tar[1024] = 'B';
    const QString archive = work.filePath(QStringLiteral("damaged.tar"));
    makeFile(archive, tar);

    RecordingDelegate delegate;
    const Extraction result = extract(archive, work.filePath(QStringLiteral("out")), &delegate);
    EXPECT_EQ(delegate.errorCodes(), QList<int>{ORArchiveError::DamagedData});
    const QMap<QString, QString> tree = snapshot(result.createdItem);
    EXPECT_TRUE(tree.contains(QStringLiteral("a.txt"))) << difference(tree, {});
    EXPECT_TRUE(tree.contains(QStringLiteral("c.txt"))) << difference(tree, {});
    EXPECT_FALSE(tree.contains(QStringLiteral("B.txt")) || tree.contains(QStringLiteral("b.txt")));
}

} // namespace
