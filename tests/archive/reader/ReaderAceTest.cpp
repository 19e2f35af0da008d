// ACE 2.0 archives, which the program reads itself, on archives changed here to show what the
// shared samples do not: a stored file whose data does not match its CRC, a header that
// does not check out, an encrypted file, a volume that is missing, and a name that would
// lead outside the destination.

#include "ReaderTestSupport.h"

#include "archive/core/ORArchiveError.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>
#include <zlib.h>

using namespace ReaderTest;

namespace {

QString aceSample(const char *name)
{
    return fixturesDir() + QStringLiteral("/formats/ace/") + QString::fromLatin1(name);
}

// The header CRC of the block at offset made right again after a change.
void fixHeaderCrc(QByteArray *archive, qsizetype offset)
{
    const int size = qFromLittleEndian<quint16>(archive->constData() + offset + 2);
    const quint32 crc =
        quint32(crc32(0, reinterpret_cast<const Bytef *>(archive->constData() + offset + 4),
                      uInt(size))) ^
        0xffffffffu;
    qToLittleEndian<quint16>(quint16(crc & 0xffff), archive->data() + offset);
}

TEST(ReaderAce, DamageEncryptionVolumesAndNames)
{
    // t.ace: the main header, the folder "t" (at 53) and the stored file "t\t.txt" (at 89),
    // whose two bytes of data follow its 42-byte block.
    const QByteArray sample = readFile(aceSample("t.ace"));
    ASSERT_EQ(sample.size(), 133);
    QByteArray badData = sample;
    badData[131] = char(badData.at(131) ^ 1);
    QByteArray badHeader = sample;
    badHeader[89 + 20] = char(badHeader.at(89 + 20) ^ 1);
    QByteArray encrypted = sample;
    encrypted[89 + 6] = char(encrypted.at(89 + 6) | 0x40);
    fixHeaderCrc(&encrypted, 89);
    // The file's name "t\t.txt" made "..\t.t": the folder above the destination.
    QByteArray up = sample;
    up.replace(89 + 35, 7, QByteArray("..\\t.tx", 7));
    fixHeaderCrc(&up, 89);
    struct Case
    {
        const char *name;
        QByteArray archive;
        int parseCode;
        QList<int> errors;
    };
    const Case cases[] = {
        {"data.ace", badData, ORArchiveError::NoError, {ORArchiveError::DamagedData}},
        // The damaged block ends the entries: the folder before it is read, then the pass
        // reports the damage.
        {"header.ace", badHeader, ORArchiveError::DamagedData, {}},
        {"encrypted.ace",
         encrypted,
         ORArchiveError::NoError,
         {ORArchiveError::UnsupportedEncryption}},
        {"up.ace", up, ORArchiveError::NoError, {ORArchiveError::UnsafePath}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString file = folder.filePath(QString::fromLatin1(c.name));
        makeFile(file, c.archive);
        RecordingDelegate delegate;
        const QString out = folder.filePath(QStringLiteral("job/out"));
        const Extraction result = extract(file, out, &delegate, true);
        EXPECT_EQ(result.parseCode, c.parseCode);
        if (c.parseCode != ORArchiveError::NoError)
            continue;
        EXPECT_EQ(delegate.errorCodes(), c.errors);
        EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral("/t/t.txt")));
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("job/t.tx"))));
    }

    // The split sample without its second volume: the files wholly in the first extract,
    // the one that goes on fails as a missing volume.
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("Ace.store.split.ace"));
    ASSERT_TRUE(QFile::copy(aceSample("Ace.store.split.ace"), first));
    RecordingDelegate delegate;
    const QString out = folder.filePath(QStringLiteral("out"));
    const Extraction result = extract(first, out, &delegate, true);
    ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
    EXPECT_EQ(delegate.errorCodes(), QList<int>{ORArchiveError::MissingVolume});
    EXPECT_EQ(readFile(out + QStringLiteral("/exe/test.exe")),
              readFile(fixturesDir() +
                       QStringLiteral("/formats/ace/expected/Ace.store.split.ace/exe/test.exe")));
    EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral("/jpg/test.jpg")));
}

} // namespace
