// The Mac files that the outside decoders unpack: MacBinary, BinHex, AppleSingle and
// AppleDouble give their forks under the stored name, and damage is reported as such.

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

// An AppleSingle or AppleDouble file: header, entry table, then the entries' data.
QByteArray appleFile(quint32 magic, const QList<QPair<quint32, QByteArray>> &entries,
                     qint64 stretchLast = 0)
{
    QByteArray file(26, '\0');
    qToBigEndian<quint32>(magic, file.data());
    qToBigEndian<quint32>(0x00020000, file.data() + 4);
    qToBigEndian<quint16>(quint16(entries.size()), file.data() + 24);
    qint64 offset = 26 + 12 * entries.size();
    QByteArray data;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        char e[12];
        const qint64 length =
            entries[i].second.size() + (i == entries.size() - 1 ? stretchLast : 0);
        qToBigEndian<quint32>(entries[i].first, e);
        qToBigEndian<quint32>(quint32(offset), e + 4);
        qToBigEndian<quint32>(quint32(length), e + 8);
        file += QByteArray(e, 12);
        data += entries[i].second;
        offset += entries[i].second.size();
    }
    return file + data;
}

TEST(ReaderDecoders, MacBinaryAndBinHexGiveTheirForksUnderTheStoredName)
{
    // The forks are those that macunpack and hexbin write as NAME.data and NAME.rsrc (with
    // the names they make up); the names are the ones stored in the header.
    struct Case
    {
        const char *sample;
        const char *tool;
        const char *toolName;
        const char *storedName;
    };
    const Case cases[] = {
        {"macbin/Text_File_II.macbin", "macunpack", "Text_File", "Text File"},
        {"bin/MCUS_Free_Software_Disk.img.bin", "macunpack", "MCUS__Free_Software_Disk.img",
         "MCUS  Free Software Disk.img"},
        // An empty resource fork is no file.
        {"bin/testfile.stuffit7_dlx.macx1.sit.bin", "macunpack", "sources.sit", "sources.sit"},
        {"hqx/sources.dd377.dda.dd.hqx", "hexbin", "sources.dd377.dda.dd", "sources.dd377.dda.dd"},
        {"sea/sources.ddpro411.dd1.sea.hqx", "hexbin", "sources.ddpro11.dd1.sea",
         "sources.ddpro11.dd1.sea"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sample);
        QTemporaryDir work;
        const QString byHand = work.filePath(QStringLiteral("by-hand"));
        QDir().mkpath(byHand);
        run(QString::fromLatin1(c.tool), {QStringLiteral("-3"), formatSample(c.sample)}, byHand);
        const QString toolName = byHand + QLatin1Char('/') + QString::fromLatin1(c.toolName);
        QMap<QString, QByteArray> wanted;
        wanted.insert(QString::fromUtf8(c.storedName), readFile(toolName + ".data"));
        const QByteArray resource = readFile(toolName + ".rsrc");
        if (!resource.isEmpty())
            wanted.insert(QString::fromUtf8(c.storedName) + ".rsrc", resource);
        ASSERT_FALSE(wanted.first().isEmpty());

        // Under a name that says nothing of the format.
        const QString archive = work.filePath(QStringLiteral("renamed.zip"));
        ASSERT_TRUE(QFile::copy(formatSample(c.sample), archive));
        RecordingDelegate delegate;
        const QString out = work.filePath(QStringLiteral("out"));
        const Extraction result = extract(archive, out, &delegate, true);
        ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
        EXPECT_EQ(result.code, ORArchiveError::NoError);
        EXPECT_TRUE(delegate.errorCodes().isEmpty());
        EXPECT_EQ(snapshot(out).keys(), wanted.keys());
        for (auto it = wanted.begin(); it != wanted.end(); ++it)
            EXPECT_EQ(readFile(out + QLatin1Char('/') + it.key()), it.value())
                << it.key().toStdString();
    }
}

// A BinHex 4.0 text of the stream bytes (run-length coding left to the caller).
QByteArray binHexText(const QByteArray &stream)
{
    static const char alphabet[] =
        "!\"#$%&'()*+,-012345689@ABCDEFGHIJKLMNPQRSTUVXYZ[`abcdefhijklmpqr";
    QByteArray text = "(This file must be converted with BinHex 4.0)\r:";
    quint32 bits = 0;
    int count = 0;
    for (const char c : stream) {
        bits = (bits << 8) | quint8(c);
        count += 8;
        while (count >= 6) {
            count -= 6;
            text += alphabet[(bits >> count) & 63];
            if (text.size() % 65 == 64)
                text += '\r';
        }
    }
    if (count > 0)
        text += alphabet[(bits << (6 - count)) & 63];
    return text + ":\r";
}

// The BinHex stream of one file: header, data fork, resource fork, each with its CRC.
QByteArray binHexStream(const QByteArray &name, const QByteArray &data, const QByteArray &resource)
{
    auto withCrc = [](QByteArray bytes) {
        char crc[2];
        qToBigEndian<quint16>(ORXmodemCrc::crc16(bytes), crc);
        return bytes + QByteArray(crc, 2);
    };
    QByteArray header(1, char(name.size()));
    header += name;
    header += QByteArray(1, '\0') + "TEXTttxt" + QByteArray(2, '\0');
    char lengths[8];
    qToBigEndian<quint32>(quint32(data.size()), lengths);
    qToBigEndian<quint32>(quint32(resource.size()), lengths + 4);
    header += QByteArray(lengths, 8);
    return withCrc(header) + withCrc(data) + withCrc(resource);
}

TEST(ReaderDecoders, DamagedBinHexAndMacBinaryAreReportedAsDamaged)
{
    const QByteArray good = binHexStream("notes", "data fork", "resource fork");
    QByteArray badData = good;
    badData[good.indexOf("data fork")] = 'D';
    QByteArray badResource = good;
    badResource[good.indexOf("resource fork")] = 'R';
    // 0x90 runs: "aaaa" as 'a' 0x90 4, and 0x90 itself as 0x90 0x00.
    const QByteArray runs = binHexStream("runs", QByteArray("aaaa\x90", 5), "");
    QByteArray coded = runs;
    coded.replace(runs.indexOf("aaaa"), 5, QByteArray("a\x90\x04\x90\x00", 5));
    const QByteArray text = binHexText(good);
    struct Case
    {
        const char *name;
        QByteArray contents;
        int parseCode;
        QList<int> errors;               // entry errors, in order
        QMap<QString, QByteArray> whole; // files written whole
    };
    const Case cases[] = {
        {"good.hqx",
         binHexText(good),
         ORArchiveError::NoError,
         {},
         {{"notes", "data fork"}, {"notes.rsrc", "resource fork"}}},
        {"runs.hqx", binHexText(coded), ORArchiveError::NoError, {}, {{"runs", "aaaa\x90"}}},
        // A fork whose CRC does not match: that fork alone is damaged.
        {"data.hqx",
         binHexText(badData),
         ORArchiveError::NoError,
         {ORArchiveError::DamagedData},
         {{"notes.rsrc", "resource fork"}}},
        {"resource.hqx",
         binHexText(badResource),
         ORArchiveError::NoError,
         {ORArchiveError::DamagedData},
         {{"notes", "data fork"}}},
        // Cut in the resource fork.
        {"cut.hqx",
         text.left(text.size() - 12),
         ORArchiveError::NoError,
         {ORArchiveError::DamagedData},
         {{"notes", "data fork"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString file = folder.filePath(QString::fromLatin1(c.name));
        makeFile(file, c.contents);
        RecordingDelegate delegate;
        const QString out = folder.filePath(QStringLiteral("out"));
        const Extraction result = extract(file, out, &delegate, true);
        EXPECT_EQ(result.parseCode, c.parseCode);
        if (c.parseCode != ORArchiveError::NoError)
            continue;
        EXPECT_EQ(delegate.errorCodes(), c.errors);
        for (auto it = c.whole.begin(); it != c.whole.end(); ++it)
            EXPECT_EQ(readFile(out + QLatin1Char('/') + it.key()), it.value())
                << it.key().toStdString();
    }

    // A BinHex header whose CRC does not match is no BinHex header.
    QTemporaryDir folder;
    const QString header = folder.filePath(QStringLiteral("header.hqx"));
    makeFile(header, binHexText("\x05nxtes" + good.mid(6)));
    EXPECT_FALSE(ORArchiveReader::openForExtraction(header));

    // MacBinary II: the same for a header whose CRC does not match.
    QByteArray macBinary = readFile(formatSample("macbin/Text_File_II.macbin"));
    ASSERT_FALSE(macBinary.isEmpty());
    macBinary[3] = 'E';
    const QString file = folder.filePath(QStringLiteral("changed.macbin"));
    makeFile(file, macBinary);
    EXPECT_FALSE(ORArchiveReader::openForExtraction(file));
}

TEST(ReaderDecoders, AppleSingleAndAppleDoubleGiveTheirForks)
{
    // The data fork of the AppleSingle sample is the one macunpack takes out of the
    // MacBinary sample of the same file.
    QTemporaryDir work;
    const QString byHand = work.filePath(QStringLiteral("by-hand"));
    QDir().mkpath(byHand);
    run(QStringLiteral("macunpack"),
        {QStringLiteral("-d"), formatSample("bin/testfile.stuffit7_dlx.macx1.sit.bin")}, byHand);
    const QString out = work.filePath(QStringLiteral("out"));
    ASSERT_EQ(
        extract(formatSample("as/testfile.stuffit7_dlx.macx1.sit.as"), out, nullptr, true).code,
        ORArchiveError::NoError);
    EXPECT_EQ(readFile(out + QStringLiteral("/sources.sit")),
              readFile(byHand + QStringLiteral("/sources.sit.data")));
    EXPECT_EQ(snapshot(out).size(), 1);

    // AppleDouble: the resource fork alone, named after the file without "._", with the
    // stored date (2000-01-01 + 1000 s); a name with '/' stays one item.
    QByteArray dates(16, '\0');
    qToBigEndian<qint32>(1000, dates.data() + 4);
    struct Case
    {
        const char *file;
        QByteArray contents;
        QMap<QString, QByteArray> written; // empty: not opened at all
    };
    const Case cases[] = {
        {"._notes.txt",
         appleFile(0x00051607, {{8, dates}, {2, "resource bytes"}}),
         {{"notes.txt.rsrc", "resource bytes"}}},
        {"named.as",
         appleFile(0x00051600, {{3, "../up/x"}, {1, "data bytes"}, {2, "r"}}),
         {{".._up_x", "data bytes"}, {".._up_x.rsrc", "r"}}},
        // An entry that runs past the end of the file: no AppleSingle file.
        {"short.as", appleFile(0x00051600, {{1, "data bytes"}}, 1), {}},
        {"wrong magic.as", appleFile(0x00051601, {{1, "data bytes"}}), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir folder;
        const QString file = folder.filePath(QString::fromLatin1(c.file));
        makeFile(file, c.contents);
        if (c.written.isEmpty()) {
            EXPECT_FALSE(ORArchiveReader::openForExtraction(file));
            continue;
        }
        const QString destination = folder.filePath(QStringLiteral("out"));
        ASSERT_EQ(extract(file, destination, nullptr, true).code, ORArchiveError::NoError);
        EXPECT_EQ(snapshot(destination).keys(), c.written.keys());
        for (auto it = c.written.begin(); it != c.written.end(); ++it)
            EXPECT_EQ(readFile(destination + QLatin1Char('/') + it.key()), it.value());
        if (c.file[0] == '.') {
            EXPECT_EQ(QFileInfo(destination + QStringLiteral("/notes.txt.rsrc"))
                          .lastModified()
                          .toSecsSinceEpoch(),
                      946684800 + 1000);
        }
    }
}

} // namespace
