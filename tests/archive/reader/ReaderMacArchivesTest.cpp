// The Macintosh archives that the program decodes itself: the forks of the StuffIt 5 sample
// against the files it was made of, and, on archives made or changed here to show what the
// shared samples do not, a fork whose data does not match the stored CRC, data cut short, a
// method that is not known, an encrypted file, and names that would lead outside the
// destination.

#include "ReaderTestSupport.h"

#include "archive/ORArchiveError.h"
#include "archive/backends/codecs/ORChecksums.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace ReaderTest;

namespace {

QByteArray be16(int value)
{
    char bytes[2];
    qToBigEndian<quint16>(quint16(value), bytes);
    return QByteArray(bytes, 2);
}

// CRC-32 (the polynomial of zip), without the final inversion, as Compact Pro stores it.
quint32 compactProCrc(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char c : data) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
    }
    return crc;
}

QByteArray be32(quint32 value)
{
    char bytes[4];
    qToBigEndian<quint32>(value, bytes);
    return QByteArray(bytes, 4);
}

// Writes contents as folder/name and extracts that into out.
Extraction extractBytes(const QTemporaryDir &folder, const char *name, const QByteArray &contents,
                        const QString &out, RecordingDelegate *delegate)
{
    const QString file = folder.filePath(QString::fromLatin1(name));
    makeFile(file, contents);
    return extract(file, out, delegate, true);
}

// A file of a Compact Pro archive, its forks stored with run-length coding only (data
// without 0x81 reads as itself).
struct CompactProFile
{
    QByteArray name;
    QByteArray data;
    QByteArray resource;
    int flags = 0;       // 1: encrypted
    QByteArray folder;   // the folder it is in (one level), or empty
    bool badCrc = false; // store a CRC that does not match
};

QByteArray compactPro(const QList<CompactProFile> &files)
{
    QByteArray body;
    QByteArray entries;
    int count = 0;
    QByteArray currentFolder;
    QByteArray folderEntries;
    int folderCount = 0;
    auto closeFolder = [&] {
        if (currentFolder.isEmpty())
            return;
        entries +=
            char(0x80 | currentFolder.size()) + currentFolder + be16(folderCount) + folderEntries;
        count += 1 + folderCount;
        currentFolder.clear();
        folderEntries.clear();
        folderCount = 0;
    };
    for (const CompactProFile &file : files) {
        if (file.folder != currentFolder) {
            closeFolder();
            currentFolder = file.folder;
        }
        const quint32 offset = quint32(8 + body.size());
        body += file.resource + file.data;
        const QByteArray both = file.resource + file.data;
        quint32 crc = compactProCrc(both);
        if (file.badCrc)
            crc ^= 1;
        QByteArray entry = char(file.name.size()) + file.name;
        entry += char(1) + be32(offset) + "TEXTttxt" + be32(0) + be32(3000000000u) + be16(0) +
                 be32(crc) + be16(file.flags) + be32(quint32(file.resource.size())) +
                 be32(quint32(file.data.size())) + be32(quint32(file.resource.size())) +
                 be32(quint32(file.data.size()));
        if (file.folder.isEmpty()) {
            entries += entry;
            ++count;
        } else {
            folderEntries += entry;
            ++folderCount;
        }
    }
    closeFolder();
    const QByteArray directory = be32(0) + be16(count) + char(0) + entries;
    return QByteArray("\x01\x01\x00\x00", 4) + be32(quint32(8 + body.size())) + body + directory;
}

TEST(ReaderMacArchives, CompactProForksCrcsAndNames)
{
    const CompactProFile plain{"notes", "data fork", "resource fork", 0, ""};
    CompactProFile bad = plain;
    bad.name = "bad";
    bad.badCrc = true;
    CompactProFile encrypted = plain;
    encrypted.name = "secret";
    encrypted.flags = 1;
    CompactProFile inFolder{"inner", "inside", "", 0, "docs"};
    // '/' is a character of a Mac name; ".." no folder above.
    const CompactProFile slash{"a/b", "slash", "", 0, ""};
    const CompactProFile up{"..", "up", "", 0, ".."};
    struct Case
    {
        const char *name;
        QByteArray archive;
        QList<int> errors;
        QMap<QString, QByteArray> written;
    };
    const QByteArray good = compactPro({plain, inFolder, slash, up});
    const Case cases[] = {
        {"good.cpt",
         good,
         {},
         {{"notes", "data fork"},
          {"notes.rsrc", "resource fork"},
          {"docs/inner", "inside"},
          {"a_b", "slash"},
          {"_/_", "up"}}},
        // A CRC that does not match: neither fork of that file is written, the others are.
        {"crc.cpt",
         compactPro({plain, bad}),
         {ORArchiveError::DamagedData, ORArchiveError::DamagedData},
         {{"notes", "data fork"}, {"notes.rsrc", "resource fork"}}},
        {"encrypted.cpt",
         compactPro({encrypted, plain}),
         {ORArchiveError::UnsupportedEncryption, ORArchiveError::UnsupportedEncryption},
         {{"notes", "data fork"}, {"notes.rsrc", "resource fork"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        RecordingDelegate delegate;
        const QString out = folder.filePath(QStringLiteral("out"));
        ASSERT_EQ(extractBytes(folder, c.name, c.archive, out, &delegate).parseCode,
                  ORArchiveError::NoError);
        EXPECT_EQ(delegate.errorCodes(), c.errors);
        for (auto it = c.written.begin(); it != c.written.end(); ++it)
            EXPECT_EQ(readFile(out + QLatin1Char('/') + it.key()), it.value())
                << it.key().toStdString();
        QStringList files;
        const QMap<QString, QString> items = snapshot(out);
        for (auto it = items.begin(); it != items.end(); ++it) {
            if (!it.value().startsWith(QLatin1String("dir")))
                files << it.key();
        }
        EXPECT_EQ(files, QStringList(c.written.keys()));
    }

    // The LZH sample with one compressed byte changed: that file alone fails its CRC.
    QByteArray sample = readFile(fixturesDir() + "/formats/cpt/testfile.compact_pro_152.cpt");
    ASSERT_FALSE(sample.isEmpty());
    // The data of the last file but one (test_textlike.bin at the top), in its middle.
    sample[193375 + 3000] = char(sample.at(193375 + 3000) ^ 0x10);
    QTemporaryDir folder;
    const QString changed = folder.filePath(QStringLiteral("changed.cpt"));
    makeFile(changed, sample);
    RecordingDelegate delegate;
    const Extraction result =
        extract(changed, folder.filePath(QStringLiteral("out")), &delegate, true);
    ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
    EXPECT_EQ(delegate.errorCodes(), QList<int>{ORArchiveError::DamagedData});
    EXPECT_EQ(snapshot(folder.filePath(QStringLiteral("out/Folder1/Folder2"))).size(), 9);

    // Cut inside the data: what the directory promises is not there, so it is no archive
    // (the directory is at the end).
    QByteArray cut = readFile(fixturesDir() + "/formats/cpt/testfile.compact_pro_152.cpt");
    cut.truncate(100000);
    const QString shortFile = folder.filePath(QStringLiteral("short.cpt"));
    makeFile(shortFile, cut);
    EXPECT_NE(extract(shortFile, folder.filePath(QStringLiteral("out2")), nullptr, true).parseCode,
              ORArchiveError::NoError);
}

// The resource fork that an AppleDouble file ("._NAME") keeps.
QByteArray appleDoubleResource(const QByteArray &file)
{
    if (file.size() < 26)
        return QByteArray();
    const int count = qFromBigEndian<quint16>(file.constData() + 24);
    for (int i = 0; i < count && 26 + 12 * (i + 1) <= file.size(); ++i) {
        const char *e = file.constData() + 26 + 12 * i;
        if (qFromBigEndian<quint32>(e) == 2)
            return file.mid(qFromBigEndian<quint32>(e + 4), qFromBigEndian<quint32>(e + 8));
    }
    return QByteArray();
}

QString stuffItSample(const char *name)
{
    return fixturesDir() + QStringLiteral("/formats/sit/") + QString::fromLatin1(name);
}

TEST(ReaderMacArchives, StuffItForksAreTheFilesTheyWereMadeOf)
{
    // The StuffIt 7 sample (StuffIt 5 format, methods 0 and 15) and the StuffIt 4.5 one
    // (classic format, method 13 with the first and fourth predefined codes, and 0) hold the
    // files that the DiskDoubler sample's source kept, the resource forks as AppleDouble
    // files beside them.
    const QString sources =
        fixturesDir() + QStringLiteral("/formats/dd/expected/sources.ddpro411.dd3.dd/sources");
    QMap<QString, QByteArray> wanted;
    for (const QString &name : QDir(sources).entryList(QDir::Files | QDir::Hidden)) {
        if (name.startsWith(QLatin1String("._"))) {
            const QByteArray resource = appleDoubleResource(readFile(sources + '/' + name));
            if (!resource.isEmpty())
                wanted.insert(name.mid(2) + ".rsrc", resource);
        } else {
            wanted.insert(name, readFile(sources + '/' + name));
        }
    }
    // Six data forks and four resource forks.
    ASSERT_EQ(wanted.size(), 10);
    for (const char *sample :
         {"testfile.stuffit7_dlx.macx1.sit", "testfile.stuffit45_dlx.mac9.sit"}) {
        SCOPED_TRACE(sample);
        QTemporaryDir folder;
        const QString out = folder.filePath(QStringLiteral("out"));
        RecordingDelegate delegate;
        const Extraction result = extract(stuffItSample(sample), out, &delegate, true);
        ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
        EXPECT_EQ(result.code, ORArchiveError::NoError);
        EXPECT_TRUE(delegate.errorCodes().isEmpty());
        EXPECT_EQ(snapshot(out).keys(), wanted.keys());
        for (auto it = wanted.begin(); it != wanted.end(); ++it)
            EXPECT_EQ(readFile(out + '/' + it.key()), it.value()) << it.key().toStdString();
    }
}

// A copy of the sample with the bytes at offset changed, and the CRC-16 of the header that
// begins at header (of size bytes) made right again.
QByteArray changedStuffIt(const char *sample, qsizetype offset, const QByteArray &bytes,
                          qsizetype header = -1, int size = 0)
{
    QByteArray archive = readFile(stuffItSample(sample));
    archive.replace(offset, bytes.size(), bytes);
    if (header >= 0) {
        archive[header + 32] = 0;
        archive[header + 33] = 0;
        const quint16 crc = ORChecksums::crc16(archive.mid(header, size));
        qToBigEndian<quint16>(crc, archive.data() + header + 32);
    }
    return archive;
}

TEST(ReaderMacArchives, StuffIt5DamageAndUnknownMethods)
{
    struct Case
    {
        const char *name;
        QByteArray archive;
        QList<int> errors;  // empty with NotAnArchive: not opened at all
        const char *spared; // a file extracted whole all the same
    };
    const Case cases[] = {
        // In testfile.PICT's data fork (method 15): its CRC-32 fails.
        {"arsenic.sit",
         changedStuffIt("testfile.stuffit7_dlx.macx1.sit", 1414 + 699 + 200, "\x55\xaa"),
         {ORArchiveError::DamagedData},
         "testfile.jpg"},
        // In the Read Me's data fork (method 13): its CRC-16 fails.
        {"lzss.sit",
         changedStuffIt("Disk_Copy_v4.2.sit", 13419 + 122 + 700, "\x55\xaa"),
         {ORArchiveError::DamagedData},
         "Disk Copy (v4.2)/Icon\r.rsrc"},
        // In the classic sample, testfile.jpg's data fork (method 13, fourth predefined code).
        {"classic.sit",
         changedStuffIt("testfile.stuffit45_dlx.mac9.sit", 687 + 80, "\x55\xaa"),
         {ORArchiveError::DamagedData},
         "testfile.png"},
        // testfile.txt's data fork said to be of method 14, which no decoder reads.
        {"method.sit",
         changedStuffIt("testfile.stuffit7_dlx.macx1.sit", 114 + 46, "\x0e", 114, 60),
         {ORArchiveError::UnsupportedMethod},
         "testfile.txt.rsrc"},
        // Encrypted (flag 0x20).
        {"encrypted.sit",
         changedStuffIt("testfile.stuffit7_dlx.macx1.sit", 313 + 9, "\x20", 313, 60),
         {ORArchiveError::UnsupportedEncryption},
         "testfile.png"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        RecordingDelegate delegate;
        const QString out = folder.filePath(QStringLiteral("out"));
        ASSERT_EQ(extractBytes(folder, c.name, c.archive, out, &delegate).parseCode,
                  ORArchiveError::NoError);
        EXPECT_EQ(delegate.errorCodes(), c.errors);
        EXPECT_TRUE(QFileInfo(out + '/' + QString::fromLatin1(c.spared)).size() > 0) << c.spared;
    }
    // A header whose CRC-16 does not match: no StuffIt 5 archive.
    QTemporaryDir folder;
    const QString header = folder.filePath(QStringLiteral("header.sit"));
    makeFile(header, changedStuffIt("testfile.stuffit7_dlx.macx1.sit", 114 + 48, "T"));
    EXPECT_NE(extract(header, folder.filePath(QStringLiteral("out")), nullptr, true).parseCode,
              ORArchiveError::NoError);
}

} // namespace
