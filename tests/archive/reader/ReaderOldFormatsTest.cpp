// The old formats that the program decodes itself, on archives made here to show what the
// shared samples do not: each method of a format, a member whose data is damaged or whose
// method is unknown (an error for that member, the others extracted), and names that would
// lead outside the destination.

#include "ReaderTestSupport.h"

#include "archive/ORArchiveReader.h"
#include "archive/backends/codecs/ORChecksums.h"
#include "archive/backends/codecs/ORInputBytes.h"
#include "archive/backends/codecs/ORLzhDecoder.h"
#include "archive/core/ORArchiveError.h"
#include "archive/listing/ORArchiveHandle.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using namespace ReaderTest;

namespace {

// Bits written highest first, as NScripter's LZSS reads them.
class BitWriter
{
public:
    void put(quint32 value, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            m_byte = quint8((m_byte << 1) | ((value >> i) & 1));
            if (++m_bits == 8) {
                m_data += char(m_byte);
                m_bits = 0;
                m_byte = 0;
            }
        }
    }
    QByteArray finish()
    {
        if (m_bits > 0)
            put(0, 8 - m_bits);
        return m_data;
    }

private:
    QByteArray m_data;
    quint8 m_byte = 0;
    int m_bits = 0;
};

struct NsaMember
{
    QByteArray name;
    int method;
    QByteArray stored;
    qint64 size;
};

QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// An NSA archive (methods and both sizes) or, for sar, a SAR one.
QByteArray nscripterArchive(const QList<NsaMember> &members, bool sar)
{
    QByteArray directory;
    QByteArray data;
    for (const NsaMember &m : members) {
        directory += m.name + '\0';
        if (!sar)
            directory += char(m.method);
        directory += be32(quint32(data.size())) + be32(quint32(m.stored.size()));
        if (!sar)
            directory += be32(quint32(m.size));
        data += m.stored;
    }
    QByteArray head(2, '\0');
    qToBigEndian<quint16>(quint16(members.size()), head.data());
    head += be32(quint32(6 + directory.size()));
    return head + directory + data;
}

TEST(ReaderOldFormats, NscripterArchivesGiveEachMethodAndRefuseTheRest)
{
    QTemporaryDir folder;
    // "abcabcabcX": three literals, a copy of six from where the window began (239), and a
    // literal.
    BitWriter lzss;
    for (const char c : QByteArray("abc")) {
        lzss.put(1, 1);
        lzss.put(quint8(c), 8);
    }
    lzss.put(0, 1);
    lzss.put(239, 8);
    lzss.put(6 - 2, 4);
    lzss.put(1, 1);
    lzss.put('X', 8);
    const QByteArray lzssData = lzss.finish();

    const QByteArray text = QByteArray("NScripter text line\n").repeated(200);
    makeFile(folder.filePath(QStringLiteral("text")), text);
    const QByteArray bzip2 = run(QStringLiteral("bzip2"),
                                 {QStringLiteral("-c"), folder.filePath(QStringLiteral("text"))});

    const QList<NsaMember> members = {
        {"plain.txt", 0, "stored", 6},
        {"dir\\packed.txt", 2, lzssData, 10},
        {"big.txt", 4, be32(quint32(text.size())) + bzip2, text.size()},
        {"image.bmp", 1, "SPB data", 100},                       // NScripter's own image method
        {"cut.txt", 2, lzssData.left(2), 10},                    // ends early
        {"broken.txt", 4, be32(10) + bzip2.left(20) + "xx", 10}, // damaged bzip2
        {"..\\..\\up.txt", 0, "escape", 6},
    };
    const QString archive = folder.filePath(QStringLiteral("t.nsa"));
    makeFile(archive, nscripterArchive(members, false));

    RecordingDelegate delegate;
    const QString out = folder.filePath(QStringLiteral("out"));
    const Extraction result = extract(archive, out, &delegate, true);
    ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
    QMap<QString, int> codes;
    for (const RecordingDelegate::Done &done : delegate.done)
        codes[done.name] = done.code; // as stored, before the backslashes become folders
    EXPECT_EQ(codes.value("plain.txt", -1), ORArchiveError::NoError);
    EXPECT_EQ(codes.value("dir\\packed.txt", -1), ORArchiveError::NoError);
    EXPECT_EQ(codes.value("big.txt", -1), ORArchiveError::NoError);
    EXPECT_EQ(codes.value("image.bmp", -1), ORArchiveError::UnsupportedMethod);
    EXPECT_EQ(codes.value("cut.txt", -1), ORArchiveError::DamagedData);
    EXPECT_EQ(codes.value("broken.txt", -1), ORArchiveError::DamagedData);
    EXPECT_EQ(codes.value("..\\..\\up.txt", -1), ORArchiveError::UnsafePath);
    EXPECT_EQ(readFile(out + "/plain.txt"), QByteArray("stored"));
    EXPECT_EQ(readFile(out + "/dir/packed.txt"), QByteArray("abcabcabcX"));
    EXPECT_EQ(readFile(out + "/big.txt"), text);
    const QStringList written = snapshot(out).keys();
    EXPECT_EQ(written, QStringList({"big.txt", "dir", "dir/packed.txt", "plain.txt"}));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("up.txt"))));

    // The same names in a SAR archive, every member stored.
    const QString sar = folder.filePath(QStringLiteral("t.sar"));
    makeFile(sar,
             nscripterArchive({{"a.txt", 0, "first", 5}, {"sub\\b.txt", 0, "second", 6}}, true));
    const QString sarOut = folder.filePath(QStringLiteral("sar"));
    ASSERT_EQ(extract(sar, sarOut, nullptr, true).code, ORArchiveError::NoError);
    EXPECT_EQ(readFile(sarOut + "/a.txt"), QByteArray("first"));
    EXPECT_EQ(readFile(sarOut + "/sub/b.txt"), QByteArray("second"));
}

TEST(ReaderOldFormats, NscripterDirectoriesThatDoNotFitAreNoArchive)
{
    QTemporaryDir folder;
    const QByteArray good = nscripterArchive({{"a.txt", 0, "first", 5}}, false);
    QByteArray beyond = good;
    beyond.chop(1); // the member ends past the file
    QByteArray longer = good;
    qToBigEndian<quint32>(quint32(good.size() - 4), longer.data() + 2); // data start inside
    QByteArray noCount = good;
    noCount[0] = noCount[1] = '\0';
    for (const QByteArray &bytes : {beyond, longer, noCount}) {
        const QString file = folder.filePath(QStringLiteral("t.nsa"));
        makeFile(file, bytes);
        EXPECT_FALSE(ORArchiveReader::openForListing(file));
    }
}

// A sample of the formats, changed and written as fileName, extracted: its one entry's name
// and result, the items written and the first one's bytes.
struct OneFile
{
    QString name;
    int code = -1;
    QStringList written;
    QByteArray data;
};

OneFile extractChanged(const char *sample, const std::function<void(QByteArray &)> &change,
                       const QString &fileName)
{
    QTemporaryDir folder;
    QByteArray bytes = readFile(fixturesDir() + QStringLiteral("/formats/") + sample);
    change(bytes);
    const QString file = folder.filePath(fileName);
    makeFile(file, bytes);
    RecordingDelegate delegate;
    const QString out = folder.filePath(QStringLiteral("out"));
    const Extraction result = extract(file, out, &delegate, true);
    EXPECT_EQ(result.parseCode, ORArchiveError::NoError);
    OneFile one;
    EXPECT_EQ(delegate.done.size(), 1);
    if (delegate.done.size() == 1) {
        one.name = delegate.done.first().name;
        one.code = delegate.done.first().code;
    }
    one.written = snapshot(out).keys();
    if (!one.written.isEmpty())
        one.data = readFile(out + QLatin1Char('/') + one.written.first());
    return one;
}

TEST(ReaderOldFormats, PackedCpmFilesAreCheckedByTheirChecksum)
{
    struct Case
    {
        const char *sample;
        const char *name; // the original name in its header
        std::function<void(QByteArray &)> change;
        int code;
    };
    const Case cases[] = {
        {"lqr/test.aqm", "REDIR.ASM", [](QByteArray &) {}, ORArchiveError::NoError},
        {"lqr/test.aqm", "REDIR.ASM", [](QByteArray &b) { b.truncate(b.size() * 3 / 5); },
         ORArchiveError::DamagedData},
        {"lqr/test.aqm", "REDIR.ASM", [](QByteArray &b) { b[b.size() / 2] ^= 0x04; },
         ORArchiveError::DamagedData},
        {"lzr/CRUNCH.CZM", "CRUNCH.COM", [](QByteArray &) {}, ORArchiveError::NoError},
        {"lzr/CRUNCH.CZM", "CRUNCH.COM", [](QByteArray &b) { b.truncate(b.size() * 3 / 5); },
         ORArchiveError::DamagedData},
        {"lzr/CRUNCH.CZM", "CRUNCH.COM", [](QByteArray &b) { b[b.size() / 2] ^= 0x04; },
         ORArchiveError::DamagedData},
        // Crunch 1.x, whose codes are places in a hash table: not read.
        {"lzr/CRUNCH.CZM", "CRUNCH.COM", [](QByteArray &b) { b[0x20] = 0x10; },
         ORArchiveError::UnsupportedVersion},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " -> " + std::to_string(c.code));
        const OneFile result = extractChanged(c.sample, c.change, QStringLiteral("packed"));
        EXPECT_EQ(result.name, QString::fromLatin1(c.name));
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.written,
                  c.code == ORArchiveError::NoError ? QStringList{c.name} : QStringList());
    }
}

TEST(ReaderOldFormats, FrozenFilesEndAtTheirEndMark)
{
    // Freeze stores no size and no checksum: data that ends before its end mark, or a
    // header whose position code cannot be, is damaged; the file is named after the
    // compressed one.
    struct Case
    {
        const char *sample;
        std::function<void(QByteArray &)> change;
        int code;
    };
    const Case cases[] = {
        {"f/test_C1.F", [](QByteArray &) {}, ORArchiveError::NoError},
        {"f/test_C1_old.F", [](QByteArray &) {}, ORArchiveError::NoError},
        {"f/test_C1.F", [](QByteArray &b) { b.truncate(b.size() * 3 / 5); },
         ORArchiveError::DamagedData},
        {"f/test_C1_old.F", [](QByteArray &b) { b.chop(2); }, ORArchiveError::DamagedData},
        // 63 codes of six bits: more than the 62 positions.
        {"f/test_C1.F", [](QByteArray &b) { b[4] = 63; }, ORArchiveError::DamagedData},
    };
    const QByteArray text = readFile(fixturesDir() + QStringLiteral("/formats/f/expected/") +
                                     QStringLiteral("test_C1.F/md5sums.txt"))
                                .left(32);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " -> " + std::to_string(c.code));
        const OneFile result = extractChanged(c.sample, c.change, QStringLiteral("notes.txt.F"));
        EXPECT_EQ(result.name, QStringLiteral("notes.txt"));
        EXPECT_EQ(result.code, c.code);
        if (c.code == ORArchiveError::NoError) {
            EXPECT_EQ(result.written, QStringList{"notes.txt"});
            EXPECT_EQ(QCryptographicHash::hash(result.data, QCryptographicHash::Md5).toHex(), text);
        } else {
            EXPECT_EQ(result.written, QStringList());
        }
    }
}

// A file in the old Unix pack format of text: a Huffman code of its bytes and an end mark
// that takes one of the longest codes, written as pack writes it (the count of leaves on
// each level, the deepest less two, and the leaves' bytes; on each level the inner nodes
// take the lowest codes), then the codes, highest bit first.
QByteArray packFile(const QByteArray &text)
{
    // Code lengths by merging the two rarest nodes in turn; the end mark (index 256) is
    // rarer than any byte.
    QMap<int, qint64> counts;
    for (const char c : text)
        ++counts[quint8(c)];
    counts[256] = 0;
    struct Node
    {
        qint64 weight;
        QList<int> symbols;
    };
    QList<Node> nodes;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        nodes.append(Node{it.value(), QList<int>{it.key()}});
    QMap<int, int> lengths;
    while (nodes.size() > 1) {
        std::sort(nodes.begin(), nodes.end(),
                  [](const Node &a, const Node &b) { return a.weight > b.weight; });
        Node a = nodes.takeLast();
        Node b = nodes.takeLast();
        for (const int symbol : a.symbols + b.symbols)
            ++lengths[symbol];
        nodes.append(Node{a.weight + b.weight, a.symbols + b.symbols});
    }
    int deepest = 0;
    for (const int length : std::as_const(lengths))
        deepest = qMax(deepest, length);
    // The end mark on the deepest level, last there.
    for (auto it = lengths.begin(); it != lengths.end(); ++it) {
        if (it.value() == deepest && it.key() != 256) {
            std::swap(it.value(), lengths[256]);
            break;
        }
    }
    QList<QList<int>> levels(deepest + 1);
    for (auto it = lengths.begin(); it != lengths.end(); ++it) {
        if (it.key() != 256)
            levels[it.value()].append(it.key());
    }
    levels[deepest].append(256);
    QList<int> inner(deepest + 1, 0);
    for (int level = deepest; level > 1; --level)
        inner[level - 1] = (inner[level] + int(levels[level].size())) / 2;
    QMap<int, QPair<quint32, int>> codes; // symbol: code, length
    for (int level = 1; level <= deepest; ++level) {
        for (int i = 0; i < levels[level].size(); ++i)
            codes[levels[level][i]] = {quint32(inner[level] + i), level};
    }

    QByteArray file("\x1f\x1e", 2);
    file += be32(quint32(text.size()));
    file += char(deepest);
    for (int level = 1; level <= deepest; ++level)
        file += char(levels[level].size() - (level == deepest ? 2 : 0));
    for (int level = 1; level <= deepest; ++level) {
        for (const int symbol : std::as_const(levels[level])) {
            if (symbol != 256)
                file += char(symbol);
        }
    }
    BitWriter bits;
    for (const char c : text)
        bits.put(codes[quint8(c)].first, codes[quint8(c)].second);
    bits.put(codes[256].first, codes[256].second);
    return file + bits.finish();
}

TEST(ReaderOldFormats, PackedFilesAreWhatGzipReadsOfThem)
{
    // Skewed counts for a deep tree, every byte value (257 leaves), one byte only.
    QByteArray skewed;
    for (int i = 0, n = 1; i < 14; ++i, n = n * 3 / 2 + 1)
        skewed += QByteArray(n, char('a' + i));
    QByteArray everyByte;
    for (int i = 0; i < 256 * 3; ++i)
        everyByte += char((i * 7) % 256);
    struct Case
    {
        const char *what;
        QByteArray text;
    };
    const Case cases[] = {
        {"skewed", skewed}, {"every byte", everyByte}, {"one byte", QByteArray("aaaa")}};
    QTemporaryDir folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray packed = packFile(c.text);
        // The one-byte file as the format's description gives it.
        if (c.text == "aaaa") {
            EXPECT_EQ(packed, QByteArray("\x1f\x1e\0\0\0\x04\x01\0a\x08", 10));
        }
        const QString file = folder.filePath(QStringLiteral("notes.txt.z"));
        makeFile(file, packed);
        EXPECT_EQ(run(QStringLiteral("gzip"), {QStringLiteral("-dc"), file}), c.text);
        const QString out = folder.filePath(QStringLiteral("out-") + QLatin1String(c.what));
        RecordingDelegate delegate;
        ASSERT_EQ(extract(file, out, &delegate, true).code, ORArchiveError::NoError);
        EXPECT_EQ(snapshot(out).keys(), QStringList{"notes.txt"});
        EXPECT_EQ(readFile(out + QStringLiteral("/notes.txt")), c.text);
    }

    // Damaged: cut before the end mark, a length the codes do not reach, a tree whose
    // levels do not pair up.
    const QByteArray packed = packFile(skewed);
    const int levels = quint8(packed.at(6));
    const QList<std::function<void(QByteArray &)>> damages = {
        [](QByteArray &b) { b.chop(b.size() / 3); },
        [](QByteArray &b) { b[5] = char(b.at(5) + 1); },
        [levels](QByteArray &b) { b[7 + levels - 1] = char(b.at(7 + levels - 1) + 1); },
    };
    for (int i = 0; i < damages.size(); ++i) {
        SCOPED_TRACE(i);
        QByteArray bytes = packed;
        damages[i](bytes);
        const QString file = folder.filePath(QStringLiteral("damaged.z"));
        makeFile(file, bytes);
        const QString out = folder.filePath(QStringLiteral("damaged-%1").arg(i));
        RecordingDelegate delegate;
        const Extraction result = extract(file, out, &delegate, true);
        ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
        EXPECT_EQ(delegate.errorCodes(), QList<int>{ORArchiveError::DamagedData});
        EXPECT_EQ(snapshot(out).keys(), QStringList());
    }
}

// The LZH data of an archive that LHA wrote (-lh5-, level 1 header, no extended headers):
// its packed bytes, original size and CRC-16.
struct Lh5Data
{
    QByteArray packed;
    qint64 size = 0;
    quint16 crc = 0;
};

Lh5Data lh5Sample()
{
    const QByteArray lzh = readFile(fixturesDir() + QStringLiteral("/formats/lzh/lh5.lzh"));
    Lh5Data data;
    const int headerSize = quint8(lzh.at(0)) + 2;
    const int nameLength = quint8(lzh.at(21));
    data.packed = lzh.mid(headerSize, qFromLittleEndian<quint32>(lzh.constData() + 7));
    data.size = qFromLittleEndian<quint32>(lzh.constData() + 11);
    data.crc = qFromLittleEndian<quint16>(lzh.constData() + 22 + nameLength);
    return data;
}

TEST(ReaderOldFormats, LzhCodesReadWhatLhaWrote)
{
    const Lh5Data data = lh5Sample();
    const auto handle =
        ORArchiveReader::openForListing(fixturesDir() + QStringLiteral("/formats/lzh/lh5.lzh"));
    ASSERT_TRUE(handle);
    const QByteArray expected = handle->entryContents(0); // libarchive's
    ASSERT_EQ(expected.size(), data.size);

    ORInputBytes input(data.packed);
    ORLzhDecoder decoder(&input, 13, data.size);
    QByteArray out;
    int code = ORArchiveError::NoError;
    while (code == ORArchiveError::NoError)
        code = decoder.decode(&out);
    EXPECT_EQ(code, ORDecoder::End);
    EXPECT_EQ(out, expected);
    EXPECT_EQ(ORChecksums::crc16(out), data.crc);

    // Cut short, the same data is damaged.
    ORInputBytes cut(data.packed.left(data.packed.size() / 2));
    ORLzhDecoder shortDecoder(&cut, 13, data.size);
    out.clear();
    code = ORArchiveError::NoError;
    while (code == ORArchiveError::NoError)
        code = shortDecoder.decode(&out);
    EXPECT_EQ(code, ORArchiveError::DamagedData);
}

struct ZooMember
{
    QByteArray name;
    QByteArray folder;
    int method;
    QByteArray packed;
    qint64 size;
    quint16 crc;
    bool deleted = false;
};

QByteArray le(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xff);
    return out;
}

// A Zoo 2.x archive with one 2.x directory entry a member, each followed by its data.
QByteArray zooArchive(const QList<ZooMember> &members)
{
    QByteArray archive = QByteArray("ZOO 2.10 Archive.\x1a").leftJustified(20, '\0');
    archive += le(0xfdc4a7dc, 4) + le(34, 4) + le(quint32(-34), 4) + char(2) + char(0);
    for (const ZooMember &m : members) {
        QByteArray variable;
        variable += char(m.name.size() + 1);
        variable += char(m.folder.size());
        variable += m.name + '\0' + m.folder + QByteArray(9, '\0');
        const qint64 entryAt = archive.size();
        const qint64 dataAt = entryAt + 56 + variable.size();
        const qint64 next = dataAt + m.packed.size();
        QByteArray e = le(0xfdc4a7dc, 4) + char(2) + char(m.method) + le(quint32(next), 4) +
                       le(quint32(dataAt), 4) + le(0x5521, 2) + le(0x6000, 2) + le(m.crc, 2) +
                       le(quint32(m.size), 4) + le(quint32(m.packed.size()), 4) + char(2) +
                       char(1) + char(m.deleted ? 1 : 0) + char(0) + le(0, 4) + le(0, 2);
        e += m.name.left(12).leftJustified(13, '\0');
        e += le(quint32(variable.size()), 2) + char(127) + le(0, 2);
        archive += e + variable + m.packed;
    }
    // The chain ends with an entry that points nowhere.
    archive += le(0xfdc4a7dc, 4) + QByteArray(52, '\0');
    return archive;
}

TEST(ReaderOldFormats, ZooMembersOfEachMethod)
{
    const Lh5Data lh5 = lh5Sample();
    const QByteArray text = "stored in a zoo\n";
    const QList<ZooMember> members = {
        {"plain.txt", "", 0, text, text.size(), ORChecksums::crc16(text)},
        {"GPL-2", "docs/licences", 2, lh5.packed, lh5.size, lh5.crc},
        {"gone.txt", "", 0, text, text.size(), ORChecksums::crc16(text), true},
        {"wrong.txt", "", 0, text, text.size(), quint16(ORChecksums::crc16(text) ^ 1)},
        {"later.txt", "", 7, text, text.size(), ORChecksums::crc16(text)},
        {"up.txt", "../..", 0, text, text.size(), ORChecksums::crc16(text)},
    };
    QTemporaryDir folder;
    const QString archive = folder.filePath(QStringLiteral("t.zoo"));
    makeFile(archive, zooArchive(members));
    RecordingDelegate delegate;
    const QString out = folder.filePath(QStringLiteral("out"));
    const Extraction result = extract(archive, out, &delegate, true);
    ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
    QMap<QString, int> codes;
    for (const RecordingDelegate::Done &done : delegate.done)
        codes[done.name] = done.code;
    EXPECT_EQ(codes, (QMap<QString, int>{{"plain.txt", ORArchiveError::NoError},
                                         {"docs/licences/GPL-2", ORArchiveError::NoError},
                                         {"wrong.txt", ORArchiveError::DamagedData},
                                         {"later.txt", ORArchiveError::UnsupportedMethod},
                                         {"../../up.txt", ORArchiveError::UnsafePath}}));
    EXPECT_EQ(readFile(out + "/plain.txt"), text);
    const auto handle =
        ORArchiveReader::openForListing(fixturesDir() + QStringLiteral("/formats/lzh/lh5.lzh"));
    ASSERT_TRUE(handle);
    EXPECT_EQ(readFile(out + "/docs/licences/GPL-2"), handle->entryContents(0));
    EXPECT_EQ(snapshot(out).keys(),
              QStringList({"docs", "docs/licences", "docs/licences/GPL-2", "plain.txt"}));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("up.txt"))));
}

TEST(ReaderOldFormats, SparkMembersAreCheckedByTheirCrc)
{
    // The crunched member of a Spark archive, one bit of its data changed: damaged, and its
    // folder still made.
    QByteArray bytes = readFile(fixturesDir() + QStringLiteral("/formats/spk/spkcrunch,ddc"));
    bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x01);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("changed"));
    makeFile(file, bytes);
    RecordingDelegate delegate;
    const QString out = folder.filePath(QStringLiteral("out"));
    const Extraction result = extract(file, out, &delegate, true);
    ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
    EXPECT_EQ(delegate.errorCodes(), QList<int>{ORArchiveError::DamagedData});
    EXPECT_EQ(snapshot(out).keys(), QStringList{"archive"});
}

} // namespace
