// CP/M libraries (LBR): their members as stored, or decoded where squeezed or crunched.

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

// CRC-16 with polynomial 0x1021 from 0, as LU stores it.
quint16 luCrc(const QByteArray &data)
{
    // Works bit by bit from the top, with each byte brought in at the high half. A single byte
    // 0x01 gives 0x0100, reaches 0x8000 after seven shifts, and the eighth drops the top bit and
    // leaves 0x1021.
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
    // 0x00 marks a live member and 0xfe a deleted one, which must not come out; lbrFile fills
    // unused slots with 0xff.
    quint8 status;
    // Must have all 11 characters, blanks included, since lbrFile copies that many bytes without
    // checking.
    QByteArray name; // 11 characters, NAME    EXT
    QByteArray data; // padded with ^Z to whole sectors
    bool wrongCrc = false;
    int extraSectors = 0; // claimed beyond the data
};

// A CP/M library with a one-sector directory.
QByteArray lbrFile(const QList<LbrMember> &members)
{
    // One sector holds four 32-byte slots. The first describes the directory itself, with a blank
    // name and a length of one sector, so at most three members fit.
    QByteArray directory(128, '\0');
    QByteArray data;
    auto put16 = [](char *p, quint16 v) { qToLittleEndian<quint16>(v, p); };
    memcpy(directory.data() + 1, "           ", 11);
    put16(directory.data() + 14, 1);
    for (qsizetype i = 0; i < members.size(); ++i) {
        const LbrMember &m = members[i];
        char *e = directory.data() + 32 * (i + 1);
        // Rounds up to whole sectors: the 154-byte text takes (154 + 127) / 128 = 2 sectors, with
        // 256 - 154 = 102 bytes of padding.
        const int sectors = int((m.data.size() + 127) / 128);
        const int pad = sectors * 128 - int(m.data.size());
        const QByteArray stored = m.data + QByteArray(pad, '\x1a');
        e[0] = char(m.status);
        memcpy(e + 1, m.name.constData(), 11);
        // The directory is sector 0, so members start at 1; one that follows the two-sector text
        // starts at 3. The division is exact because data grows by whole sectors.
        put16(e + 12, quint16(1 + data.size() / 128));
        put16(e + 14, quint16(sectors + m.extraSectors));
        // The CRC covers the padding as well, so it is taken over stored, not over the member's
        // own data.
        put16(e + 16, quint16(luCrc(stored) ^ (m.wrongCrc ? 1 : 0)));
        // The pad count, at most 127, lets the reader cut the ^Z bytes off and give back the exact
        // length.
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
    // One bit flipped inside the squeezed data. lbrFile computes the CRC over these changed bytes,
    // so it matches, and the damage can only be noticed in decoding the member.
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
        // Here the directory claims 2 + 3 = 5 sectors from sector 1 in a file of three sectors,
        // and the whole library is refused, not just that member.
        if (c.written.isEmpty()) {
            EXPECT_FALSE(ORArchiveReader::openForExtraction(file));
            continue;
        }
        RecordingDelegate delegate;
        const QString destination = folder.filePath(QStringLiteral("out"));
        const Extraction result = extract(file, destination, &delegate, true);
        ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
        EXPECT_EQ(delegate.errorCodes().count(ORArchiveError::DamagedData), c.damaged);
        // Comparing all names also shows that the deleted member and the damaged ones leave no
        // file behind. Both key lists come sorted from a QMap, so their order cannot differ.
        EXPECT_EQ(snapshot(destination).keys(), c.written.keys());
        for (auto it = c.written.begin(); it != c.written.end(); ++it)
            EXPECT_EQ(readFile(destination + QLatin1Char('/') + it.key()), it.value());
    }
}

} // namespace
