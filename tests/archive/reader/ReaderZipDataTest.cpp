// Plain zip entries (stored or deflated, not encrypted) are read straight from the file and
// inflated with ISA-L, ahead of the extraction on a second thread. Every result must be the
// one that libarchive's own reading gives: the same files, byte for byte, the same codes for
// damaged data, the same questions; and a stop or a partial extraction behaves as before.

#include "ReaderTestSupport.h"

#include "archive/backends/ORBackendChooser.h"
#include "archive/backends/ORLibarchiveBackend.h"
#include "archive/core/ORArchiveError.h"
#include "archive/core/ORArchiveVolumes.h"
#include "archive/extraction/ORBackendExtractor.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace ReaderTest;

namespace {

// Passed by openZip to the extractor as its way of opening a backend. The backend under test does
// not come from here: openZip opens that one itself, because its reading switches have to be set
// on the concrete type.
std::unique_ptr<ORArchiveBackend> chooseBackend(const ORArchiveVolumes::Set &volumes)
{
    return ORBackendChooser::open(volumes);
}

// Makes text that deflate shrinks well, repeatable for a given seed. Whole words are added until
// size is reached and the surplus is cut off, so the last word may be incomplete; size 0 gives an
// empty array.
QByteArray text(qsizetype size, quint32 seed)
{
    static const char *const words[] = {"archive", "folder", "zip",   "deflate", "entry",
                                        "name",    "tarn",   "vale",  "data",    "block",
                                        "stream",  "header", "local", "central", "size"};
    QRandomGenerator random(seed);
    QByteArray result;
    // The spare 16 bytes cover the overshoot before truncate: the longest word has 7 letters plus
    // one separator, so the array ends at most at size + 7.
    result.reserve(size + 16);
    while (result.size() < size) {
        result += words[random.bounded(int(std::size(words)))];
        result += random.bounded(12) == 0 ? '\n' : ' ';
    }
    result.truncate(size);
    return result;
}

// Makes bytes that deflate can hardly shrink, so their data stays about as long inside the archive
// as outside. The same seed gives the same bytes.
QByteArray noise(qsizetype size, quint32 seed)
{
    QRandomGenerator random(seed);
    // The array starts uninitialized, so the loop below has to write the whole of it; a skipped
    // index would make the content unpredictable.
    QByteArray result(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        result[i] = char(random.generate() & 0xFF);
    return result;
}

// An archive opened with or without direct reading of its zip data.
struct Opened
{
    std::unique_ptr<ORBackendExtractor> extractor;
    // Does not own the backend. It points into what was moved to the extractor, so use it only
    // while extractor is alive; it is kept for reading the counters after the run.
    ORLibarchiveBackend *backend = nullptr;
};

// How the data of plain zip entries is read.
enum class Reading {
    Libarchive,
    Direct,    // as the program does: read ahead, the extraction thread taking its share
    ReadAhead, // every plain entry read ahead
};

// When no backend can be opened, both members come back null, so callers must check extractor
// before touching backend.
Opened openZip(const QString &path, Reading reading)
{
    Opened opened;
    const ORArchiveVolumes::Set volumes = ORArchiveVolumes::find(path);
    std::unique_ptr<ORLibarchiveBackend> backend = ORLibarchiveBackend::open(volumes);
    if (!backend)
        return opened;
    // The two switches give the three ways of reading: Libarchive sets direct off, Direct sets
    // direct on and sharing on, ReadAhead sets direct on and sharing off. Both are set before the
    // extractor gets the backend, so they hold from parse() onwards.
    backend->setReadsZipDataDirectly(reading != Reading::Libarchive);
    backend->setZipReadAheadSharesWork(reading != Reading::ReadAhead);
    // The pointer has to be taken before the move below, which leaves the local unique_ptr null.
    opened.backend = backend.get();
    opened.extractor =
        std::make_unique<ORBackendExtractor>(volumes, std::move(backend), chooseBackend);
    return opened;
}

struct Outcome
{
    // Stays -1 when the archive could not be opened, as neither parse() nor unarchive() ran.
    int code = -1;
    QMap<QString, QString> tree;        // of the enclosing folder
    QList<QPair<QString, int>> entries; // name and code of every entry reported done
    int passwordRequests = 0;
    int readDirectly = 0;
    int readAhead = 0;
};

// Extracts path into a new folder under destination, as the extraction job does.
Outcome extractZip(const QString &path, const QString &destination, Reading reading,
                   RecordingDelegate *delegate = nullptr, const QList<int> &filter = {})
{
    // Used when the caller passes no delegate, and then no password is set on it. It is declared
    // before opened, so it is destroyed after the extractor that was given a pointer to it.
    RecordingDelegate ownDelegate;
    if (!delegate)
        delegate = &ownDelegate;
    Outcome outcome;
    Opened opened = openZip(path, reading);
    if (!opened.extractor) {
        ADD_FAILURE() << "not opened: " << path.toStdString();
        return outcome;
    }
    ORBackendExtractor &reader = *opened.extractor;
    reader.setDelegate(delegate);
    reader.setPropagatesRelevantMetadata(true);
    reader.setAlwaysRenamesFiles(true);
    for (int index : filter)
        reader.addIndexFilter(index);
    QDir().mkpath(destination);
    // unarchive() runs only after a successful parse(), and its code then replaces that of
    // parse(). After a failed parse the tree and the entries are still collected, so a failure can
    // be compared between the ways of reading too.
    outcome.code = reader.parse();
    if (outcome.code == ORArchiveError::NoError) {
        reader.setDestination(destination);
        outcome.code = reader.unarchive();
    }
    // Taken whatever the code was, so that tests can see which files a stopped or damaged
    // extraction leaves behind. The folder's name comes from the reader and is looked up under
    // destination.
    outcome.tree = snapshot(QDir(destination).filePath(reader.defaultEnclosingDirectoryName()));
    // The order of the reports is kept, so comparing two entries lists also compares the order in
    // which the files were finished.
    for (const RecordingDelegate::Done &done : std::as_const(delegate->done))
        outcome.entries.append({done.name, done.code});
    outcome.passwordRequests = delegate->passwordRequests;
    // The counters have to be read here, while opened still keeps the extractor and its backend
    // alive.
    outcome.readDirectly = opened.backend->zipEntriesReadDirectly();
    outcome.readAhead = opened.backend->zipEntriesReadAhead();
    return outcome;
}

// Where the data of the named entry starts: after its local header's name and extra field.
qint64 dataOffset(const QByteArray &zip, const QByteArray &name)
{
    // The signature can also turn up by chance inside compressed data. Such a hit is passed over
    // because its name does not match, and the search goes on one byte further.
    for (qsizetype at = zip.indexOf("PK\x03\x04"); at >= 0;
         at = zip.indexOf("PK\x03\x04", at + 1)) {
        // A local header has 30 fixed bytes, with the name's length at 26 and the extra field's at
        // 28, both little-endian. For "s.raw" with a 28-byte extra field, the data starts at at +
        // 30 + 5 + 28 = at + 63.
        const auto *h = reinterpret_cast<const uchar *>(zip.constData() + at);
        const int nameLength = h[26] | (h[27] << 8);
        const int extraLength = h[28] | (h[29] << 8);
        if (zip.mid(at + 30, nameLength) == name)
            return at + 30 + nameLength + extraLength;
    }
    // No real result can be 0 or less, since a header always comes before the data; the tests
    // therefore assert that the offset is above 0 before they use it.
    return -1;
}

// Gives each test its own temporary folder. The input files go into source, while archives and
// extracted trees lie beside it, so snapshot(source) shows the inputs alone and can serve as the
// expected tree.
class ReaderZipData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        source = work.filePath(QStringLiteral("source"));
        QDir().mkpath(source);
    }
    QString path(const QString &name) const { return work.filePath(name); }
    // A copy of archive with bytes replaced at offset.
    QString damaged(const QString &archive, qint64 offset, const QByteArray &bytes)
    {
        // As many bytes are overwritten as are put in, so the file keeps its size and the offsets
        // recorded in the zip's directory still fit. The copy gets its own name, which leaves the
        // original archive intact.
        QByteArray data = readFile(archive);
        EXPECT_GE(offset, 0);
        EXPECT_LE(offset + bytes.size(), data.size());
        data.replace(offset, bytes.size(), bytes);
        const QString copy = path(QStringLiteral("damaged-") + QFileInfo(archive).fileName());
        makeFile(copy, data);
        return copy;
    }

    QTemporaryDir work;
    QString source;
};

// --- zips written by other tools --------------------------------------------------------

struct ZipTool
{
    // Also becomes the last part of the test's name, so it has to be unique and made of letters
    // and digits.
    const char *name;
    // Makes archive from the items in source; entries named *.raw are stored, not deflated.
    std::function<void(const QString &source, const QString &archive)> make;
};

// GoogleTest finds this by its name and argument type and prints the tool's name for a parameter;
// otherwise it would dump the raw bytes of the struct.
void PrintTo(const ZipTool &tool, std::ostream *os)
{
    *os << tool.name;
}

// Relative names, because the tools run with source as their working directory. They must match
// what the test creates there; "folder" brings folder/nested/deep.txt along.
const QStringList items = {"text.txt",  "big.txt", "random.bin", "stored.raw",
                           "empty.txt", "folder",  "emptyfolder"};

QStringList itemsWithout(const QString &excluded)
{
    QStringList result = items;
    result.removeAll(excluded);
    return result;
}

const ZipTool tools[] = {
    {"InfoZip",
     [](const QString &source, const QString &archive) {
         // The -n option stores files with the given suffix instead of compressing them, so a
         // single run yields both deflated and stored entries.
         run(QStringLiteral("zip"), QStringList{"-q", "-r", "-n", ".raw", archive} + items, source);
     }},
    {"InfoZipZip64",
     [](const QString &source, const QString &archive) {
         // The -fz option forces zip64 fields even for these small files, so their sizes have to
         // be read from the extra field as well.
         run(QStringLiteral("zip"), QStringList{"-q", "-r", "-fz", "-n", ".raw", archive} + items,
             source);
     }},
    {"SevenZip",
     [](const QString &source, const QString &archive) {
         // Two runs on the same archive, because the compression level holds for a whole run: the
         // first compresses all but stored.raw, the second adds that file at level 0, which stores
         // it.
         run(QStringLiteral("7zz"),
             QStringList{"a", "-bd", "-bso0", "-tzip", "-mx5", archive} +
                 itemsWithout(QStringLiteral("stored.raw")),
             source);
         run(QStringLiteral("7zz"), {"a", "-bd", "-bso0", "-tzip", "-mx0", archive, "stored.raw"},
             source);
     }},
    {"Bsdtar",
     [](const QString &source, const QString &archive) {
         // One compression setting covers all the items here, with no choice by suffix: the
         // writer's default in this case, and store in the next one.
         run(QStringLiteral("bsdtar"), QStringList{"--format", "zip", "-cf", archive} + items,
             source);
     }},
    {"BsdtarStored",
     [](const QString &source, const QString &archive) {
         run(QStringLiteral("bsdtar"),
             QStringList{"--format", "zip", "--options", "zip:compression=store", "-cf", archive} +
                 items,
             source);
     }},
};

class ReaderZipDataTools : public ReaderZipData, public ::testing::WithParamInterface<ZipTool>
{
};

TEST_P(ReaderZipDataTools, FilesAreTheSameAsThroughLibarchive)
{
    makeFile(source + QStringLiteral("/text.txt"), text(300 << 10, 1));
    // Larger than the blocks in which data is handed on, in both ways of reading.
    makeFile(source + QStringLiteral("/big.txt"), text(5 << 20, 2));
    makeFile(source + QStringLiteral("/random.bin"), noise(2500 << 10, 3));
    makeFile(source + QStringLiteral("/stored.raw"), noise(100 << 10, 4));
    makeFile(source + QStringLiteral("/empty.txt"), QByteArray());
    makeFile(source + QStringLiteral("/folder/nested/deep.txt"), text(7000, 5));
    QDir().mkpath(source + QStringLiteral("/emptyfolder"));
    const QString archive = path(QStringLiteral("tool.zip"));
    GetParam().make(source, archive);

    const Outcome direct = extractZip(archive, path(QStringLiteral("direct")), Reading::Direct);
    const Outcome ahead = extractZip(archive, path(QStringLiteral("ahead")), Reading::ReadAhead);
    const Outcome libarchive =
        extractZip(archive, path(QStringLiteral("libarchive")), Reading::Libarchive);
    EXPECT_EQ(direct.code, ORArchiveError::NoError);
    EXPECT_EQ(ahead.code, ORArchiveError::NoError);
    EXPECT_EQ(libarchive.code, ORArchiveError::NoError);
    // The expected tree comes from the source files and not from the libarchive run, so a mistake
    // that all the ways of reading share would still show.
    const QMap<QString, QString> expected = snapshot(source);
    EXPECT_EQ(difference(direct.tree, expected), "");
    EXPECT_EQ(difference(ahead.tree, expected), "");
    EXPECT_EQ(difference(libarchive.tree, expected), "");
    EXPECT_EQ(direct.entries, libarchive.entries);
    EXPECT_EQ(ahead.entries, libarchive.entries);
    // Every file's data, the empty one's included, was read directly; all but the empty
    // one's came from the read-ahead thread when the extraction thread left it all to it.
    EXPECT_EQ(direct.readDirectly, 6);
    // The six are text.txt, big.txt, random.bin, stored.raw, empty.txt and deep.txt; the folders
    // have no data to count. The read-ahead count is checked only for the ahead run, since in the
    // direct run the two threads share the work.
    EXPECT_EQ(ahead.readDirectly, 6);
    EXPECT_EQ(ahead.readAhead, 5);
    EXPECT_EQ(libarchive.readDirectly, 0);
}

// Makes one test for each tool and puts the tool's name at its end, as in .../InfoZip, so a
// failure shows which writer's archive caused it.
INSTANTIATE_TEST_SUITE_P(Zip, ReaderZipDataTools, ::testing::ValuesIn(tools),
                         [](const auto &info) { return std::string(info.param.name); });

// --- damaged data -------------------------------------------------------------------------

class ReaderZipDataDamage : public ReaderZipData
{
protected:
    void SetUp() override
    {
        // The base has to run first: it creates the source folder that the files below are written
        // to.
        ReaderZipData::SetUp();
        makeFile(source + QStringLiteral("/a.txt"), text(200 << 10, 11));
        makeFile(source + QStringLiteral("/s.raw"), noise(50 << 10, 12));
        makeFile(source + QStringLiteral("/c.txt"), text(80 << 10, 13));
        archive = path(QStringLiteral("plain.zip"));
        // The order of the arguments is the order of the entries, which the tests rely on: a.txt
        // first, s.raw second and stored, c.txt third.
        run(QStringLiteral("zip"), {"-q", "-n", ".raw", archive, "a.txt", "s.raw", "c.txt"},
            source);
        bytes = readFile(archive);
    }
    // Both ways of reading give the same outcome; the direct one's is returned.
    Outcome compared(const QString &copy)
    {
        const Outcome direct = extractZip(copy, path(QStringLiteral("direct")), Reading::Direct);
        const Outcome ahead = extractZip(copy, path(QStringLiteral("ahead")), Reading::ReadAhead);
        const Outcome libarchive =
            extractZip(copy, path(QStringLiteral("libarchive")), Reading::Libarchive);
        for (const Outcome &outcome : {direct, ahead}) {
            EXPECT_EQ(outcome.code, libarchive.code);
            EXPECT_EQ(outcome.entries, libarchive.entries);
            EXPECT_EQ(difference(outcome.tree, libarchive.tree), "");
            // Guards the comparison itself: if the direct way had silently fallen back to
            // libarchive, equal outcomes would prove nothing.
            EXPECT_GE(outcome.readDirectly, 1);
        }
        EXPECT_GE(ahead.readAhead, 1);
        return direct;
    }

    QString archive;
    QByteArray bytes;
};

TEST_F(ReaderZipDataDamage, AChecksumMismatchFailsThatEntryAlone)
{
    // A stored entry's data changed: only its CRC can tell.
    const qint64 at = dataOffset(bytes, "s.raw");
    ASSERT_GT(at, 0);
    // Inverting all eight bits is sure to change the byte, whatever it was; 0x3C, for example,
    // becomes 0xC3. Offset 1000 lies well inside the 51200 bytes of s.raw.
    const char flipped = char(~bytes.at(at + 1000));
    const Outcome outcome = compared(damaged(archive, at + 1000, QByteArray(1, flipped)));
    // The extraction as a whole still succeeds; the damage shows only in the entry's own code, and
    // the entry after it is extracted whole.
    EXPECT_EQ(outcome.code, ORArchiveError::NoError);
    const QList<QPair<QString, int>> expected = {{"a.txt", ORArchiveError::NoError},
                                                 {"s.raw", ORArchiveError::DamagedData},
                                                 {"c.txt", ORArchiveError::NoError}};
    EXPECT_EQ(outcome.entries, expected);
    EXPECT_FALSE(outcome.tree.contains(QStringLiteral("s.raw")));
    EXPECT_EQ(outcome.tree.value(QStringLiteral("c.txt")),
              snapshot(source).value(QStringLiteral("c.txt")));
}

TEST_F(ReaderZipDataDamage, BadDeflateDataEndsTheExtractionAsDamaged)
{
    // The first block declares the reserved block type.
    const qint64 at = dataOffset(bytes, "a.txt");
    ASSERT_GT(at, 0);
    // 0x07 is 00000111 in binary: the lowest bit marks the final block, and the next two, 11, give
    // type 3. The inflater cannot go on from there, so the overall code is DamagedData too, unlike
    // after a checksum mismatch.
    const Outcome outcome = compared(damaged(archive, at, QByteArray(1, char(0x07))));
    EXPECT_EQ(outcome.code, ORArchiveError::DamagedData);
    ASSERT_FALSE(outcome.entries.isEmpty());
    EXPECT_EQ(outcome.entries.first(),
              qMakePair(QStringLiteral("a.txt"), int(ORArchiveError::DamagedData)));
    EXPECT_FALSE(outcome.tree.contains(QStringLiteral("a.txt")));
}

TEST_F(ReaderZipDataDamage, ADeflateStreamThatEndsEarlyIsDamaged)
{
    // A stored final block of 4 bytes where c.txt's deflate data begins: the entry's data
    // ends long before its declared size.
    const qint64 at = dataOffset(bytes, "c.txt");
    ASSERT_GT(at, 0);
    // 01 is a final stored block, 04 00 its length and fb ff that length's complement, then 4
    // bytes of data: 1 + 4 + 4 = 9. The size is passed because the zero byte would otherwise end
    // the string, and the literal is split so that \xff does not swallow the letters "abcd" as
    // more hex digits.
    const QByteArray shortBlock("\x01\x04\x00\xfb\xff"
                                "abcd",
                                9);
    const Outcome outcome = compared(damaged(archive, at, shortBlock));
    // Has to be an ASSERT, since at(2) below needs three entries. c.txt is the third, with 4 bytes
    // of data where 81920 are declared.
    ASSERT_EQ(outcome.entries.size(), 3);
    EXPECT_EQ(outcome.entries.at(2).second, int(ORArchiveError::DamagedData));
    EXPECT_FALSE(outcome.tree.contains(QStringLiteral("c.txt")));
}

// --- questions, stops and partial extraction ----------------------------------------------

TEST_F(ReaderZipData, APasswordQuestionInTheMiddleOfAReadAheadRunIsAskedOnce)
{
    makeFile(source + QStringLiteral("/p1.txt"), text(1 << 20, 21));
    makeFile(source + QStringLiteral("/p2.bin"), noise(2 << 20, 22));
    makeFile(source + QStringLiteral("/secret.txt"), text(30000, 23));
    makeFile(source + QStringLiteral("/p3.txt"), text(600 << 10, 24));
    makeFile(source + QStringLiteral("/p4.txt"), text(700 << 10, 25));
    const QString archive = path(QStringLiteral("mixed.zip"));
    // The password option holds for a whole run of zip, so three runs add to one archive. The
    // encrypted entry ends up third of five, with plain entries on both sides that can be read
    // ahead.
    run(QStringLiteral("zip"), {"-q", archive, "p1.txt", "p2.bin"}, source);
    run(QStringLiteral("zip"), {"-q", "-P", "secret", archive, "secret.txt"}, source);
    run(QStringLiteral("zip"), {"-q", archive, "p3.txt", "p4.txt"}, source);

    RecordingDelegate directDelegate;
    directDelegate.passwords = {QStringLiteral("secret")};
    // Uses ReadAhead rather than Direct so that the counts at the end are fixed: no plain entry is
    // left to the extraction thread.
    const Outcome direct =
        extractZip(archive, path(QStringLiteral("direct")), Reading::ReadAhead, &directDelegate);
    // A delegate of its own, so that the requests and finished entries of the first run are not
    // counted in the second.
    RecordingDelegate libarchiveDelegate;
    libarchiveDelegate.passwords = {QStringLiteral("secret")};
    const Outcome libarchive = extractZip(archive, path(QStringLiteral("libarchive")),
                                          Reading::Libarchive, &libarchiveDelegate);

    EXPECT_EQ(direct.code, ORArchiveError::NoError);
    EXPECT_EQ(direct.passwordRequests, 1);
    EXPECT_EQ(libarchive.passwordRequests, 1);
    EXPECT_EQ(difference(direct.tree, snapshot(source)), "");
    EXPECT_EQ(direct.entries, libarchive.entries);
    // The encrypted entry went through libarchive; the others around it were read ahead.
    EXPECT_EQ(direct.readDirectly, 4);
    EXPECT_EQ(direct.readAhead, 4);
}

TEST_F(ReaderZipData, NoPasswordFailsTheEncryptedEntryAndKeepsTheRest)
{
    makeFile(source + QStringLiteral("/p1.txt"), text(400 << 10, 31));
    makeFile(source + QStringLiteral("/secret.txt"), text(30000, 32));
    makeFile(source + QStringLiteral("/p2.txt"), text(500 << 10, 33));
    const QString archive = path(QStringLiteral("mixed.zip"));
    run(QStringLiteral("zip"), {"-q", archive, "p1.txt"}, source);
    run(QStringLiteral("zip"), {"-q", "-P", "secret", archive, "secret.txt"}, source);
    run(QStringLiteral("zip"), {"-q", archive, "p2.txt"}, source);

    // With no delegate passed, extractZip uses its own, which has no password to give.
    const Outcome direct = extractZip(archive, path(QStringLiteral("direct")), Reading::Direct);
    const Outcome libarchive =
        extractZip(archive, path(QStringLiteral("libarchive")), Reading::Libarchive);
    EXPECT_EQ(direct.code, libarchive.code);
    EXPECT_EQ(direct.entries, libarchive.entries);
    EXPECT_EQ(direct.passwordRequests, libarchive.passwordRequests);
    // value(1) gives a default pair if the list is shorter, so a missing entry does not end the
    // test program as at(1) could. The encrypted entry is the second one in the archive.
    EXPECT_EQ(direct.entries.value(1).second, int(ORArchiveError::NeedsPassword));
    EXPECT_EQ(difference(direct.tree, libarchive.tree), "");
    EXPECT_TRUE(direct.tree.contains(QStringLiteral("p2.txt")));
}

TEST_F(ReaderZipData, AStopDuringAReadAheadRunEndsAtOnceAndLeavesOnlyFinishedFiles)
{
    QStringList names;
    for (int i = 0; i < 30; ++i) {
        // Padded to two digits, f00.txt to f29.txt. Every file has its own seed, so data that
        // ended up under the wrong name would show in the comparison.
        const QString name = QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0'));
        makeFile(source + QLatin1Char('/') + name, text(600 << 10, quint32(100 + i)));
        names.append(name);
    }
    const QString archive = path(QStringLiteral("many.zip"));
    run(QStringLiteral("zip"), QStringList{"-q", archive} + names, source);

    RecordingDelegate delegate;
    delegate.stopAfterEntries = 3;
    const Outcome outcome =
        extractZip(archive, path(QStringLiteral("out")), Reading::ReadAhead, &delegate);
    EXPECT_EQ(outcome.code, ORArchiveError::Stopped);
    EXPECT_EQ(outcome.entries.size(), 3);
    // Counts the entries whose data the extraction took over, so it stays at 3 however far the
    // second thread had got by the stop.
    EXPECT_EQ(outcome.readAhead, 3);
    // The three finished files, whole; nothing of the entries inflated ahead.
    const QMap<QString, QString> all = snapshot(source);
    QMap<QString, QString> expected;
    for (int i = 0; i < 3; ++i)
        expected.insert(names.at(i), all.value(names.at(i)));
    EXPECT_EQ(difference(outcome.tree, expected), "");
}

TEST_F(ReaderZipData, PartialExtractionTakesOnlyTheChosenEntries)
{
    QStringList names;
    for (int i = 0; i < 6; ++i) {
        const QString name = QStringLiteral("f%1.txt").arg(i);
        makeFile(source + QLatin1Char('/') + name, text(300 << 10, quint32(200 + i)));
        names.append(name);
    }
    const QString archive = path(QStringLiteral("six.zip"));
    run(QStringLiteral("zip"), QStringList{"-q", archive} + names, source);

    // The indexes start at 0 in archive order, so {1, 4} picks f1.txt and f4.txt. A gap lies
    // before, between and after them, which shows that unwanted entries are skipped in all those
    // places.
    const Outcome direct =
        extractZip(archive, path(QStringLiteral("direct")), Reading::Direct, nullptr, {1, 4});
    const Outcome libarchive = extractZip(archive, path(QStringLiteral("libarchive")),
                                          Reading::Libarchive, nullptr, {1, 4});
    EXPECT_EQ(direct.code, ORArchiveError::NoError);
    const QMap<QString, QString> all = snapshot(source);
    const QMap<QString, QString> expected = {{"f1.txt", all.value("f1.txt")},
                                             {"f4.txt", all.value("f4.txt")}};
    EXPECT_EQ(difference(direct.tree, expected), "");
    EXPECT_EQ(difference(libarchive.tree, expected), "");
    EXPECT_EQ(direct.entries, libarchive.entries);
    EXPECT_EQ(direct.readDirectly, 2);
    EXPECT_EQ(direct.readAhead, 0); // nothing inflated for entries that are not wanted
}

} // namespace
