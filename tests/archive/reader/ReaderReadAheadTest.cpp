// Archives whose data libarchive decodes as it reads (7z) are read ahead on a second core
// while the extraction writes. Every result must be the one that reading on one core gives:
// the same files, the same code for each entry (a damaged one in the middle, an encrypted
// one), the same questions, and a stop or the expansion limit ends the work at the same
// entry with nothing of it left behind.

#include "ReaderTestSupport.h"

#include "archive/backends/ORBackendChooser.h"
#include "archive/backends/ORLibarchiveBackend.h"
#include "archive/core/ORArchiveError.h"
#include "archive/core/ORArchiveVolumes.h"
#include "archive/extraction/ORBackendExtractor.h"
#include "archive/extraction/ORReadAheadBackend.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <sched.h>
#include <thread>

#include <gtest/gtest.h>

using namespace ReaderTest;

namespace {

QByteArray text(qsizetype size, quint32 seed)
{
    static const char *const words[] = {"seven", "zip",  "solid", "folder", "stream", "lzma",
                                        "block", "tarn", "vale",  "entry",  "header", "data"};
    QRandomGenerator random(seed);
    QByteArray result;
    result.reserve(size + 16);
    while (result.size() < size) {
        result += words[random.bounded(int(std::size(words)))];
        result += random.bounded(10) == 0 ? '\n' : ' ';
    }
    result.truncate(size);
    return result;
}

struct Outcome
{
    int code = -1;
    QMap<QString, QString> tree;
    QList<QPair<int, int>> entries; // index and code of each entry reported done
    QStringList names;
    int expansionQuestions = 0;
    int passwordRequests = 0;
    int passesReadAhead = 0; // passes that were read ahead
};

// Extracts with libarchive's backend, whatever the front door would choose.
int extractWithLibarchive(const QString &archive, const QString &destination,
                          RecordingDelegate *delegate)
{
    const ORArchiveVolumes::Set volumes = ORArchiveVolumes::find(archive);
    std::unique_ptr<ORLibarchiveBackend> backend = ORLibarchiveBackend::open(volumes);
    if (!backend)
        return -1;
    ORBackendExtractor reader(volumes, std::move(backend), [](const ORArchiveVolumes::Set &set) {
        return ORBackendChooser::open(set);
    });
    reader.setDelegate(delegate);
    reader.setPropagatesRelevantMetadata(true);
    reader.setAlwaysRenamesFiles(true);
    const int code = reader.parse();
    if (code != ORArchiveError::NoError)
        return code;
    reader.setDestination(destination);
    reader.setEnclosingDirectoryName(QString());
    return reader.unarchive();
}

// Extracts archive into a new folder on a thread that may use one core alone (no reading
// ahead) or every core of the process.
Outcome extractOn(bool oneCore, const QString &archive, const QString &destination,
                  RecordingDelegate delegate = {}, qint64 expansionLimit = 0,
                  bool libarchive = false)
{
    Outcome outcome;
    std::thread thread([&] {
        if (oneCore) {
            cpu_set_t set;
            CPU_ZERO(&set);
            sched_getaffinity(0, sizeof set, &set);
            int first = 0;
            while (first < CPU_SETSIZE && !CPU_ISSET(first, &set))
                ++first;
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(first, &one);
            sched_setaffinity(0, sizeof one, &one);
        }
        const int before = ORReadAheadBackend::passesReadAhead();
        QDir().mkpath(destination);
        if (libarchive) {
            outcome.code = extractWithLibarchive(archive, destination, &delegate);
        } else {
            outcome.code =
                extract(archive, destination, &delegate, true, [&](ORArchiveExtractor &reader) {
                    if (expansionLimit > 0)
                        reader.setExpansionLimit(expansionLimit);
                }).code;
        }
        outcome.passesReadAhead = ORReadAheadBackend::passesReadAhead() - before;
    });
    thread.join();
    outcome.tree = snapshot(destination);
    for (const RecordingDelegate::Done &done : std::as_const(delegate.done)) {
        outcome.entries.append({done.index, done.code});
        outcome.names.append(done.name);
    }
    outcome.expansionQuestions = delegate.expansionQuestions;
    outcome.passwordRequests = delegate.passwordRequests;
    return outcome;
}

bool hasTwoCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) >= 2;
}

class ReaderReadAhead : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!hasTwoCores())
            GTEST_SKIP() << "reading ahead needs two cores";
        source = work.filePath(QStringLiteral("source"));
    }

    // Extracts on one core and on two, checks that the pass was read ahead on two cores
    // alone, and that both give the same outcome; returns the one of two cores.
    Outcome bothWays(const QString &archive, const RecordingDelegate &delegate = {},
                     qint64 expansionLimit = 0, bool libarchive = false)
    {
        const QString name = QFileInfo(archive).completeBaseName();
        const Outcome one = extractOn(true, archive, work.filePath(name + QStringLiteral("-one")),
                                      delegate, expansionLimit, libarchive);
        const Outcome two = extractOn(false, archive, work.filePath(name + QStringLiteral("-two")),
                                      delegate, expansionLimit, libarchive);
        EXPECT_EQ(one.passesReadAhead, 0);
        EXPECT_EQ(two.passesReadAhead, 1);
        EXPECT_EQ(two.code, one.code);
        EXPECT_EQ(two.entries, one.entries);
        EXPECT_EQ(two.names, one.names);
        EXPECT_EQ(difference(two.tree, one.tree), "");
        EXPECT_EQ(two.expansionQuestions, one.expansionQuestions);
        EXPECT_EQ(two.passwordRequests, one.passwordRequests);
        return two;
    }

    // A solid 7z of a few small files around one larger than all that may wait in memory.
    QString solidArchive()
    {
        makeFile(source + QStringLiteral("/a/first.txt"), text(40000, 1));
        makeFile(source + QStringLiteral("/a/large.txt"), text(30 << 20, 2));
        makeFile(source + QStringLiteral("/b/after.txt"), text(70000, 3));
        makeFile(source + QStringLiteral("/b/last.txt"), text(500, 4));
        const QString archive = work.filePath(QStringLiteral("solid.7z"));
        run(QStringLiteral("7zz"), {"a", "-bd", "-t7z", "-mx=1", archive, "a", "b"}, source);
        return archive;
    }

    QTemporaryDir work;
    QString source;
};

TEST_F(ReaderReadAhead, SolidArchiveGivesEveryFile)
{
    const Outcome outcome = bothWays(solidArchive());
    EXPECT_EQ(outcome.code, ORArchiveError::NoError);
    EXPECT_EQ(difference(outcome.tree, snapshot(source)), "");
    for (const auto &[index, code] : outcome.entries)
        EXPECT_EQ(code, ORArchiveError::NoError) << index;
}

TEST_F(ReaderReadAhead, DamagedEntryInTheMiddle)
{
    // Each file in a folder of its own (-ms=off): a flipped byte in the middle of the packed
    // data spoils the third entry. Compressed, the decoder fails there and the pass ends;
    // stored, the entry fails its CRC.
    const QStringList names = {"e1.txt", "e2.txt", "e3.txt", "e4.txt", "e5.txt"};
    for (int i = 0; i < names.size(); ++i)
        makeFile(source + QLatin1Char('/') + names[i], text(200000, quint32(10 + i)));
    const QMap<QString, QString> original = snapshot(source);
    for (const char *method : {"-m0=lzma2", "-m0=copy"}) {
        SCOPED_TRACE(method);
        const QString archive =
            work.filePath(QStringLiteral("damaged%1.7z").arg(QLatin1String(method + 4)));
        run(QStringLiteral("7zz"),
            QStringList{"a", "-bd", "-t7z", "-ms=off", method, archive} + names, source);
        QFile file(archive);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        const qsizetype middle = 32 + (bytes.size() - 32) / 2;
        bytes[middle] = char(bytes[middle] ^ 0x55);
        file.seek(0);
        file.write(bytes);
        file.close();

        const Outcome outcome = bothWays(archive);
        const bool stored = QByteArray(method) == "-m0=copy";
        EXPECT_EQ(outcome.code, stored ? ORArchiveError::NoError : ORArchiveError::DamagedData);
        ASSERT_EQ(outcome.entries.size(), stored ? 5 : 3);
        for (int i = 0; i < outcome.entries.size(); ++i) {
            const QString &name = outcome.names[i];
            if (name == QLatin1String("e3.txt")) {
                EXPECT_EQ(outcome.entries[i].second, ORArchiveError::DamagedData);
                EXPECT_FALSE(outcome.tree.contains(name)); // not left behind
            } else {
                // The files before it, and after it where the pass goes on, are whole.
                EXPECT_EQ(outcome.entries[i].second, ORArchiveError::NoError) << name.toStdString();
                EXPECT_EQ(outcome.tree.value(name), original.value(name)) << name.toStdString();
            }
        }
    }
}

TEST_F(ReaderReadAhead, StopAndExpansionLimitEndAtTheSameEntry)
{
    const QString archive = solidArchive();
    struct Case
    {
        const char *name;
        int stopAfterEntries;
        qint64 expansionLimit;
    };
    const Case cases[] = {
        {"stopped after the first file", 3, 0},
        {"stopped after the large file", 4, 0},
        {"limit within the large file", -1, 8 << 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDelegate delegate;
        delegate.stopAfterEntries = c.stopAfterEntries;
        const Outcome outcome = bothWays(archive, delegate, c.expansionLimit);
        EXPECT_EQ(outcome.code, ORArchiveError::Stopped);
        EXPECT_FALSE(outcome.tree.contains(QStringLiteral("b/after.txt")));
        if (c.expansionLimit > 0) {
            EXPECT_EQ(outcome.expansionQuestions, 1);
            // The file that crossed the limit goes.
            EXPECT_FALSE(outcome.tree.contains(QStringLiteral("a/large.txt")));
        }
    }
}

TEST_F(ReaderReadAhead, EncryptedEntryBetweenPlainOnes)
{
    // Three folders: plain, encrypted, plain, read by libarchive (the front door leaves
    // encrypted 7z to 7-Zip). The thread stops at the encrypted one, which libarchive cannot
    // decrypt; the rest is read on the extraction's thread.
    makeFile(source + QStringLiteral("/one.txt"), text(50000, 21));
    makeFile(source + QStringLiteral("/two.txt"), text(50000, 22));
    makeFile(source + QStringLiteral("/three.txt"), text(50000, 23));
    const QString archive = work.filePath(QStringLiteral("mixed.7z"));
    run(QStringLiteral("7zz"), {"a", "-bd", "-t7z", archive, "one.txt"}, source);
    run(QStringLiteral("7zz"), {"a", "-bd", "-t7z", "-psecret", archive, "two.txt"}, source);
    run(QStringLiteral("7zz"), {"a", "-bd", "-t7z", archive, "three.txt"}, source);

    RecordingDelegate delegate;
    delegate.passwords = {QStringLiteral("secret")};
    const Outcome outcome = bothWays(archive, delegate, 0, true);
    ASSERT_EQ(outcome.entries.size(), 3);
    for (int i = 0; i < outcome.entries.size(); ++i)
        EXPECT_EQ(outcome.entries[i].second, outcome.names[i] == QLatin1String("two.txt")
                                                 ? ORArchiveError::UnsupportedEncryption
                                                 : ORArchiveError::NoError);
    EXPECT_FALSE(outcome.tree.contains(QStringLiteral("two.txt")));
    EXPECT_EQ(outcome.tree.value(QStringLiteral("one.txt")),
              snapshot(source).value(QStringLiteral("one.txt")));
    EXPECT_EQ(outcome.tree.value(QStringLiteral("three.txt")),
              snapshot(source).value(QStringLiteral("three.txt")));
}

} // namespace
