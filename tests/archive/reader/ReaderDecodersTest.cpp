// The outside decoders for Amiga, Mac, ACE, CD images, packed single files and PDF images:
// each sample reads with the names and bytes its decoder gives when run by hand, whatever
// the file is called; a tool that is missing is named, and a tool that fails (or would
// write outside its folder) ends in an error.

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

QString formatSample(const char *name)
{
    return fixturesDir() + QStringLiteral("/formats/") + QString::fromLatin1(name);
}

// The entries' left-over private folders: none once the reader is gone.
QStringList leftOver(const QString &folder)
{
    QStringList left =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.sort();
    return left;
}

// Extracts archive into work/out and compares it with what script wrote into work/expected
// when run by hand ("sh -c script sh SAMPLE", in that folder).
void expectLikeByHand(const QString &work, const QString &sample, const QString &archive,
                      const QString &script, const QString &someFile)
{
    const QString expected = work + QStringLiteral("/expected");
    QDir().mkpath(expected);
    run(QStringLiteral("sh"), {QStringLiteral("-c"), script, QStringLiteral("sh"), sample},
        expected);

    RecordingDelegate delegate;
    const QString out = work + QStringLiteral("/out");
    const Extraction result = extract(archive, out, &delegate, true);
    ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_TRUE(delegate.errorCodes().isEmpty());
    const QMap<QString, QString> actual = snapshot(out);
    EXPECT_TRUE(actual.contains(someFile)) << someFile.toStdString();
    EXPECT_EQ(difference(actual, snapshot(expected)), "");
}

TEST(ReaderDecoders, SamplesExtractLikeTheirDecoderUnderAnyName)
{
    struct Case
    {
        const char *sample;
        const char *script; // "$1" is the sample; the extracted file is named "renamed.zip"
        const char *someFile;
    };
    const Case cases[] = {
        // DMS is unpacked to its disk image, whose files unadf gives.
        {"dms/t.dms", "xdms -q u \"$1\" +disk.adf && unadf -r disk.adf >/dev/null && rm disk.adf",
         "c/SetPatch"},
        {"sit/macbinary2.sit", "macunpack -d \"$1\"", "MacBinary.doc.data"},
        // One decompressed file, named after the packed one.
        {"pp/test_C1.pp", "ancient decompress \"$1\" renamed", "renamed"},
        {"pdf/two-images.pdf", "pdfimages -all \"$1\" renamed", "renamed-001.png"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sample);
        QTemporaryDir work;
        const QString archive = work.filePath(QStringLiteral("renamed.zip"));
        ASSERT_TRUE(QFile::copy(formatSample(c.sample), archive));
        expectLikeByHand(work.path(), formatSample(c.sample), archive, QString::fromUtf8(c.script),
                         QString::fromLatin1(c.someFile));
        EXPECT_EQ(leftOver(work.path()),
                  (QStringList{QStringLiteral("expected"), QStringLiteral("out"),
                               QStringLiteral("renamed.zip")}));
    }
}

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

// Finds the OFS/FFS file header of the first file in an ADF image and renames the file,
// with the block's checksum made right again.
QByteArray renameFirstFile(QByteArray adf, const QByteArray &name)
{
    for (qsizetype block = 2; (block + 1) * 512 <= adf.size(); ++block) {
        char *b = adf.data() + block * 512;
        if (qFromBigEndian<quint32>(b) != 2 || qFromBigEndian<qint32>(b + 508) != -3)
            continue;
        b[432] = char(name.size());
        memcpy(b + 433, name.constData(), size_t(name.size()));
        qToBigEndian<quint32>(0, b + 20);
        quint32 sum = 0;
        for (int i = 0; i < 128; ++i)
            sum += qFromBigEndian<quint32>(b + 4 * i);
        qToBigEndian<quint32>(quint32(-qint64(sum)), b + 20);
        return adf;
    }
    return QByteArray();
}

// A ShrinkIt archive made by nulib2 of one file "evil", whose stored name is then changed to
// the bytes given (nulib2 takes ':' as the separator of the names it stores).
QByteArray shrinkItNamed(const QByteArray &name)
{
    QTemporaryDir dir;
    makeFile(dir.filePath(QStringLiteral("evil")), "outside\n");
    run(QStringLiteral("nulib2"),
        {QStringLiteral("-a"), QStringLiteral("a.shk"), QStringLiteral("evil")}, dir.path());
    QByteArray archive = readFile(dir.filePath(QStringLiteral("a.shk")));
    const qsizetype at = archive.indexOf("evil");
    if (at < 0 || name.size() != 4)
        return QByteArray();
    return archive.replace(at, 4, name);
}

TEST(ReaderDecoders, ToolsThatFailOrWouldWriteOutsideEndInAnError)
{
    QTemporaryDir work;
    // nulib2 writes "..:x" as "../x", above its folder: refused beforehand.
    const QByteArray evilShk = shrinkItNamed("..:x");
    ASSERT_FALSE(evilShk.isEmpty());
    QByteArray damagedShk = readFile(formatSample("sea/old-archive.shk"));
    for (int i = 3000; i < 3100; ++i)
        damagedShk[i] = char(damagedShk.at(i) ^ 0x55);
    // unadf writes "../x" above its folder where the image says so: refused beforehand.
    const QByteArray evil = renameFirstFile(readFile(formatSample("adf/t.adf")), "../x");
    ASSERT_FALSE(evil.isEmpty());
    QByteArray truncatedPp = readFile(formatSample("pp/test_C1.pp"));
    truncatedPp.chop(truncatedPp.size() / 2);
    QByteArray damagedAlz = readFile(formatSample("alz/t.alz"));
    damagedAlz[damagedAlz.size() - 20] = char(damagedAlz.at(damagedAlz.size() - 20) ^ 0x55);
    damagedAlz[damagedAlz.size() - 19] = char(damagedAlz.at(damagedAlz.size() - 19) ^ 0x55);
    QByteArray damagedDms = readFile(formatSample("dms/t.dms"));
    damagedDms.truncate(5000);
    struct Case
    {
        const char *name;
        QByteArray contents;
        int parseCode;                         // NoError: the failure comes with the extraction
        int failure = ORArchiveError::NoError; // then: among the codes
    };
    const Case cases[] = {
        {"evil.adf", evil, ORArchiveError::NoError, ORArchiveError::UnsafePath},
        // unalz says "inflate failed" and exits with 0.
        {"bad.alz", damagedAlz, ORArchiveError::NoError, ORArchiveError::DamagedData},
        {"short.pp", truncatedPp, ORArchiveError::DamagedData},
        {"short.dms", damagedDms, ORArchiveError::DamagedData},
        {"evil.shk", evilShk, ORArchiveError::UnsafePath},
        // The second member's compressed data is damaged: nulib2 fails, and nothing of the
        // archive is written.
        {"bad.shk", damagedShk, ORArchiveError::DamagedData},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = work.filePath(QString::fromLatin1(c.name) + QStringLiteral(".d"));
        const QString archive = folder + QStringLiteral("/") + QString::fromLatin1(c.name);
        makeFile(archive, c.contents);
        RecordingDelegate delegate;
        const QString out = folder + QStringLiteral("/job/out");
        const Extraction result = extract(archive, out, &delegate, true);
        EXPECT_EQ(result.parseCode, c.parseCode);
        if (c.parseCode == ORArchiveError::NoError) {
            QList<int> codes = delegate.errorCodes();
            codes.append(result.code);
            EXPECT_TRUE(codes.contains(c.failure)) << result.code;
        }
        // Nothing outside the destination, and no file in it either (folders listed before
        // the failing file may be there).
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/job/x")));
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/x")));
        for (const QString &item : snapshot(out))
            EXPECT_TRUE(item.startsWith(QLatin1String("dir"))) << item.toStdString();
        QStringList left = leftOver(folder);
        left.removeAll(QStringLiteral("job"));
        EXPECT_EQ(left, QStringList{QString::fromLatin1(c.name)});
        const QStringList job = leftOver(folder + QStringLiteral("/job"));
        EXPECT_TRUE(job.isEmpty() || job == QStringList{QStringLiteral("out")})
            << job.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(ReaderDecoders, FilesMacunpackCannotUnpackAreErrorsAndTheOthersExtract)
{
    // StuffIt 4.5's method 13: listed, not unpacked.
    QTemporaryDir work;
    RecordingDelegate delegate;
    const Extraction result = extract(formatSample("sit/testfile.stuffit45_dlx.mac9.sit"),
                                      work.filePath("out"), &delegate, true);
    ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
    const QList<int> codes = delegate.errorCodes();
    EXPECT_EQ(codes.count(ORArchiveError::UnsupportedMethod), 6);
    EXPECT_TRUE(snapshot(work.filePath("out")).isEmpty());
}

TEST(ReaderDecoders, ContentThatNeedsAMissingProgramSaysWhichPackageHasIt)
{
    // A PATH with every program but the one the content needs.
    struct Case
    {
        const char *sample;
        const char *program;
        const char *package;
    };
    const Case cases[] = {
        {"dms/t.dms", "xdms", "xdms"},
        {"pdf/two-images.pdf", "pdfimages", "poppler-utils"},
        {"pp/test_C1.pp", "ancient", "ancient"},
        {"sit/macbinary2.sit", "macunpack", "macutils"},
    };
    const QByteArray path = qgetenv("PATH");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sample);
        QTemporaryDir bin;
        for (const ORCommandLineDecoder &decoder : ORCommandLineBackend::decoders()) {
            const QString found = QStandardPaths::findExecutable(decoder.program);
            if (decoder.program != QLatin1String(c.program) && !found.isEmpty())
                QFile::link(found, bin.filePath(decoder.program));
        }
        for (const char *other : {"7zz", "sh"})
            QFile::link(QStandardPaths::findExecutable(QString::fromLatin1(other)),
                        bin.filePath(QString::fromLatin1(other)));
        qputenv("PATH", QFile::encodeName(bin.path()));
        std::unique_ptr<ORArchiveExtractor> reader =
            ORArchiveReader::openForExtraction(formatSample(c.sample));
        qputenv("PATH", path);
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->parse(), ORArchiveError::MissingProgram);
        EXPECT_EQ(reader->neededProgram(), QString::fromLatin1(c.program));
        EXPECT_EQ(reader->neededPackage(), QString::fromLatin1(c.package));
    }
    // With the program there, nothing is missing.
    std::unique_ptr<ORArchiveExtractor> reader =
        ORArchiveReader::openForExtraction(formatSample("dms/t.dms"));
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->parse(), ORArchiveError::NoError);
    EXPECT_TRUE(reader->neededProgram().isEmpty());
}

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

// CRC-16 with polynomial 0x1021 from 0, as LU stores it.
quint16 luCrc(const QByteArray &data)
{
    quint16 crc = 0;
    for (const char c : data) {
        crc ^= quint16(quint8(c)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}

struct LbrMember
{
    quint8 status;
    QByteArray name; // 11 characters, NAME    EXT
    QByteArray data; // padded with ^Z to whole sectors
    bool wrongCrc = false;
    int extraSectors = 0; // claimed beyond the data
};

// A CP/M library with a one-sector directory.
QByteArray lbrFile(const QList<LbrMember> &members)
{
    QByteArray directory(128, '\0');
    QByteArray data;
    auto put16 = [](char *p, quint16 v) { qToLittleEndian<quint16>(v, p); };
    memcpy(directory.data() + 1, "           ", 11);
    put16(directory.data() + 14, 1);
    for (qsizetype i = 0; i < members.size(); ++i) {
        const LbrMember &m = members[i];
        char *e = directory.data() + 32 * (i + 1);
        const int sectors = int((m.data.size() + 127) / 128);
        const int pad = sectors * 128 - int(m.data.size());
        const QByteArray stored = m.data + QByteArray(pad, '\x1a');
        e[0] = char(m.status);
        memcpy(e + 1, m.name.constData(), 11);
        put16(e + 12, quint16(1 + data.size() / 128));
        put16(e + 14, quint16(sectors + m.extraSectors));
        put16(e + 16, quint16(luCrc(stored) ^ (m.wrongCrc ? 1 : 0)));
        e[26] = char(pad);
        data += stored;
    }
    for (qsizetype at = 32 * (members.size() + 1); at < 128; at += 32)
        directory[at] = '\xff';
    return directory + data;
}

TEST(ReaderDecoders, CpmLibrariesGiveTheirMembersAsStoredOrDecoded)
{
    const QByteArray text = QByteArray("CP/M text\r\n").repeated(14); // 154 bytes
    // Squeeze's signature in a member whose name does not say it is squeezed: as stored.
    const QByteArray notSqueezed = QByteArray("\x76\xff", 2) + QByteArray(300, 'q');
    // A squeezed member comes out as its original file, as the same file alone does.
    const QByteArray squeezed = readFile(formatSample("lqr/mbastip.tqt"));
    QTemporaryDir alone;
    ASSERT_EQ(extract(formatSample("lqr/mbastip.tqt"), alone.path(), nullptr, true).code,
              ORArchiveError::NoError);
    const QByteArray unsqueezed = readFile(alone.filePath(QStringLiteral("MBASTIP.TXT")));
    ASSERT_FALSE(unsqueezed.isEmpty());
    QByteArray damaged = squeezed;
    damaged[200] = char(damaged.at(200) ^ 0x10);
    struct Case
    {
        const char *name;
        QList<LbrMember> members;
        QMap<QString, QByteArray> written; // empty: not opened
        int damaged;                       // members reported as damaged
    };
    const Case cases[] = {
        {"good",
         {{0x00, "READ    ME ", text},
          {0xfe, "GONE    TXT", "deleted"},
          {0x00, "PROG    COM", notSqueezed}},
         {{"READ.ME", text}, {"PROG.COM", notSqueezed}},
         0},
        {"a squeezed member",
         {{0x00, "READ    ME ", text}, {0x00, "MBASTIP TQT", squeezed}},
         {{"READ.ME", text}, {"MBASTIP.TXT", unsqueezed}},
         0},
        {"a squeezed member whose data is damaged (its LU CRC made to match)",
         {{0x00, "READ    ME ", text}, {0x00, "MBASTIP TQT", damaged}},
         {{"READ.ME", text}},
         1},
        {"a member whose CRC is wrong",
         {{0x00, "READ    ME ", text}, {0x00, "BAD     DAT", "bad data", true}},
         {{"READ.ME", text}},
         1},
        {"a member beyond the end", {{0x00, "READ    ME ", text, false, 3}}, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("t.lbr"));
        makeFile(file, lbrFile(c.members));
        if (c.written.isEmpty()) {
            EXPECT_FALSE(ORArchiveReader::openForExtraction(file));
            continue;
        }
        RecordingDelegate delegate;
        const QString destination = folder.filePath(QStringLiteral("out"));
        const Extraction result = extract(file, destination, &delegate, true);
        ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
        EXPECT_EQ(delegate.errorCodes().count(ORArchiveError::DamagedData), c.damaged);
        EXPECT_EQ(snapshot(destination).keys(), c.written.keys());
        for (auto it = c.written.begin(); it != c.written.end(); ++it)
            EXPECT_EQ(readFile(destination + QLatin1Char('/') + it.key()), it.value());
    }
}

TEST(ReaderDecoders, Listings)
{
    QList<ORBackendEntry> entries;
    ASSERT_TRUE(ORMacunpackDecoder::parseListing(
        "name=\"Test_Image\", type=????, author=????, data=0, rsrc=9134\n"
        "\tUnknown compression methods: d 0, skipping file.\n"
        "name=\"a, b\", type=TEXT, author=ttxt, data=11, rsrc=332\n",
        &entries));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].name, QByteArray("Test_Image.data"));
    EXPECT_TRUE(entries[0].headerFailed);
    EXPECT_EQ(entries[1].name, QByteArray("a, b.data"));
    EXPECT_EQ(entries[1].size, 11);
    EXPECT_FALSE(entries[1].headerFailed);
    EXPECT_FALSE(ORMacunpackDecoder::parseListing("Not a StuffIt file\n", &entries));

    // nulib2's names with the archive's own separator, each part a folder.
    ASSERT_TRUE(
        ORNulib2Decoder::parseListing("patchhfs:PatchHFS.c\nTeach \"x\" / y\n..:x\n", &entries));
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].name, QByteArray("patchhfs/PatchHFS.c"));
    EXPECT_EQ(entries[1].name, QByteArray("Teach \"x\" / y"));
    EXPECT_EQ(entries[2].name, QByteArray("../x"));
    EXPECT_FALSE(ORNulib2Decoder::parseListing("", &entries));

    ASSERT_TRUE(
        ORUnaceDecoder::parseListing("UNACE v1.2    public version\n\nProcessing archive: x.ace\n\n"
                                     "Date    |Time |Packed     |Size     |Ratio|File\n"
                                     "04.08.12|12:34|         10|       10| 100%| read me.txt\n"
                                     "04.08.12|12:34|          5|      300|   2%| ../a|b\n\n"
                                     "                        15|      310| 100%| 2 files\n",
                                     &entries));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].name, QByteArray("read me.txt"));
    EXPECT_EQ(entries[0].size, 10);
    EXPECT_EQ(entries[1].name, QByteArray("../a|b"));
    EXPECT_EQ(entries[1].size, 300);
    // ACE 2.0 as unace lists it: nothing.
    EXPECT_FALSE(
        ORUnaceDecoder::parseListing("Date    |Time |Packed     |Size     |Ratio|File\n\n"
                                     "                         0|        0| 100%| 0 files\n",
                                     &entries));
}

} // namespace
