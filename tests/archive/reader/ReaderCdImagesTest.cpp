// CD images of raw sectors, Nero and CDI images, and later sessions: each opens as the
// ISO it holds, through the outside decoders.

#include "ReaderTestSupport.h"

#include "archive/ORArchiveReader.h"
#include "archive/backends/ORCommandLineBackend.h"
#include "archive/backends/ORMacunpackDecoder.h"
#include "archive/backends/ORNulib2Decoder.h"
#include "archive/backends/ORUnaceDecoder.h"
#include "archive/backends/ORXmodemCrc.h"
#include "archive/core/ORArchiveError.h"
#include "archive/extraction/ORArchiveExtractor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>

#include <archive.h>
#include <gtest/gtest.h>

using namespace ReaderTest;

namespace {

// Raw 2352-byte Mode 1 sectors around each 2048-byte sector of an ISO, as a CD image of
// raw sectors (BIN, MDF) holds them.
QByteArray rawSectors(const QByteArray &iso)
{
    QByteArray raw;
    const QByteArray sync = QByteArray(1, '\0') + QByteArray(10, '\xff') + QByteArray(1, '\0');
    auto bcd = [](int v) { return char(((v / 10) << 4) | (v % 10)); };
    for (qsizetype i = 0; i * 2048 < iso.size(); ++i) {
        const int lba = int(i) + 150;
        raw += sync;
        raw += bcd(lba / 4500);
        raw += bcd((lba / 75) % 60);
        raw += bcd(lba % 75);
        raw += char(1);
        raw += iso.mid(i * 2048, 2048);
        raw += QByteArray(288, '\0');
    }
    return raw;
}

// A Nero image: 150 sectors before the track, the track, and the chunk list found
// through the "NER5" footer.
QByteArray neroImage(const QByteArray &iso)
{
    QByteArray image = QByteArray(150 * 2048, '\0') + iso;
    const quint64 chunks = quint64(image.size());
    image += QByteArray("END!\0\0\0\0", 8);
    image += "NER5";
    char offset[8];
    qToBigEndian(chunks, offset);
    image += QByteArray(offset, 8);
    return image;
}

TEST(ReaderDecoders, CdImagesOpenAsTheIsoTheyHold)
{
    QTemporaryDir work;
    const QString isoPath = work.filePath(QStringLiteral("disc.iso"));
    WriteOptions options;
    options.format = ARCHIVE_FORMAT_ISO9660;
    writeArchive(isoPath,
                 {Item::file("readme.txt", "hello cd\n"),
                  Item::file("docs/data.bin", QByteArray(5000, 'x') + "end")},
                 options);
    const QByteArray iso = readFile(isoPath);
    ASSERT_FALSE(iso.isEmpty());
    struct Case
    {
        const char *name;
        QByteArray image;
        const char *tool;
    };
    const Case cases[] = {
        {"disc.bin", rawSectors(iso), "iat"},
        {"disc.mdf", rawSectors(iso), "mdf2iso"},
        {"disc.nrg", neroImage(iso), "nrg2iso"},
        // Raw sectors under another name: iat, which reads them all.
        {"disc.dat", rawSectors(iso), "iat"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir case_;
        const QString image = case_.filePath(QString::fromLatin1(c.name));
        makeFile(image, c.image);
        const QString script =
            QString::fromLatin1(c.tool) +
            QStringLiteral(
                " \"$1\" by-hand.iso >/dev/null && bsdtar -xf by-hand.iso && rm by-hand.iso");
        expectLikeByHand(case_.path(), image, image, script, QStringLiteral("docs/data.bin"));
    }
}

TEST(ReaderDecoders, CdImagesOfALaterSessionGiveTheirFiles)
{
    // The data track of a second session gives the addresses of its sectors on the whole
    // disc. isoinfo, told where the session starts, is the reference for the DiscJuggler
    // sample (a Dreamcast disc's second session at sector 11702); genisoimage writes such a
    // session of a folder (Rock Ridge names long enough for a continuation area, Joliet),
    // which a raw image of its sectors holds.
    {
        QTemporaryDir work;
        const QString sample = formatSample("cdi/test.cdi");
        const QString script =
            QStringLiteral("iat \"$1\" t.iso >/dev/null && "
                           "isoinfo -N 11702 -i t.iso -x '/1ST_READ.BIN;1' > 1ST_READ.BIN && "
                           "isoinfo -N 11702 -i t.iso -x '/TEST.TXT;1' > test.txt && rm t.iso");
        expectLikeByHand(work.path(), sample, sample, script, QStringLiteral("1ST_READ.BIN"));
    }
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("source"));
    makeFile(source + QStringLiteral("/readme.txt"), "second session\n");
    makeFile(source + QStringLiteral("/docs/data.bin"), QByteArray(70000, 'd') + "end");
    const QString longName = QString(180, QLatin1Char('n')) + QStringLiteral(".txt");
    makeFile(source + QStringLiteral("/docs/") + longName, "long\n");
    const QString iso = work.filePath(QStringLiteral("later.iso"));
    run(QStringLiteral("genisoimage"),
        {QStringLiteral("-quiet"), QStringLiteral("-R"), QStringLiteral("-J"),
         QStringLiteral("-joliet-long"), QStringLiteral("-C"), QStringLiteral("0,11702"),
         QStringLiteral("-o"), iso, source});
    const QString image = work.filePath(QStringLiteral("disc.bin"));
    makeFile(image, rawSectors(readFile(iso)));
    RecordingDelegate delegate;
    const QString out = work.filePath(QStringLiteral("out"));
    const Extraction result = extract(image, out, &delegate, true);
    ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
    EXPECT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_TRUE(delegate.errorCodes().isEmpty());
    EXPECT_TRUE(snapshot(out).contains(QStringLiteral("docs/") + longName));
    EXPECT_EQ(difference(snapshot(out), snapshot(source)), "");
}

} // namespace
