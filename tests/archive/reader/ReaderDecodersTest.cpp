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
