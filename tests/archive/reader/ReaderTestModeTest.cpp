// Testing an archive: every entry's data is read to its end through the extraction's own
// checks and dropped. Intact archives of every kind of backend pass with nothing written;
// a flipped byte or a cut names the same entries, with the same codes, as an extraction
// of the same file does.

#include "ReaderTestSupport.h"

#include "archive/ORArchiveReader.h"
#include "archive/backends/OR7zipBackend.h"
#include "archive/core/ORArchiveError.h"
#include "archive/extraction/ORArchiveExtractor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace ReaderTest;

namespace {

struct Outcome
{
    int code = -1;
    // Entries reported with an error, as "name:code", in order.
    QStringList failures;
    int entriesReported = 0;
};

// Tests (or, with extractInto, extracts) archive. workFolder: where another program may
// unpack for the test.
Outcome runReader(const QString &archive, const QString &workFolder, bool test,
                  const QStringList &passwords = {})
{
    Outcome outcome;
    std::unique_ptr<ORArchiveExtractor> reader = ORArchiveReader::openForExtraction(archive);
    if (!reader)
        return outcome;
    RecordingDelegate delegate;
    delegate.passwords = passwords;
    reader->setDelegate(&delegate);
    reader->setPropagatesRelevantMetadata(true);
    reader->setAlwaysRenamesFiles(true);
    reader->setTestsOnly(test);
    outcome.code = reader->parse();
    if (outcome.code == ORArchiveError::NoError) {
        reader->setDestination(workFolder);
        outcome.code = reader->unarchive();
    }
    for (const RecordingDelegate::Done &done : delegate.done) {
        if (done.code != 0)
            outcome.failures << QStringLiteral("%1:%2").arg(done.name).arg(done.code);
        ++outcome.entriesReported;
    }
    return outcome;
}

QStringList itemsIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Text that deflate and LZMA shrink only a little, the same in every run.
QByteArray noise(int bytes, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray raw(bytes * 3 / 4, Qt::Uninitialized);
    for (char &c : raw)
        c = char(random.bounded(256));
    return raw.toBase64().left(bytes);
}

void flipByte(const QString &path, qint64 at)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(at));
    char c = 0;
    ASSERT_TRUE(file.getChar(&c));
    ASSERT_TRUE(file.seek(at));
    ASSERT_TRUE(file.putChar(char(c ^ 0x5a)));
}

void cutTo(const QString &path, double share)
{
    QFile file(path);
    ASSERT_TRUE(file.resize(qint64(double(file.size()) * share)));
}

class ReaderTestMode : public ::testing::Test
{
protected:
    void SetUp() override
    {
        source = work.filePath(QStringLiteral("source"));
        // a.txt comes first and fills most of the archive; b.txt and the folder after it.
        makeFile(source + QStringLiteral("/a.txt"), noise(200000, 1));
        makeFile(source + QStringLiteral("/b.txt"), noise(40000, 2));
        makeFile(source + QStringLiteral("/docs/c.txt"), "see\n");
        workFolder = work.filePath(QStringLiteral("work"));
        QDir().mkpath(workFolder);
    }

    // The archive kinds, written by their own tools from the same files.
    QString make(const QString &kind)
    {
        const QString archive = work.filePath(QStringLiteral("made.") + kind);
        QFile::remove(archive);
        const QStringList items = {"a.txt", "b.txt", "docs"};
        if (kind == QLatin1String("zip"))
            run(QStringLiteral("zip"), QStringList{"-qr", archive} + items, source);
        else if (kind == QLatin1String("7z"))
            run(QStringLiteral("7zz"), QStringList{"a", "-bd", "-ms=off", archive} + items, source);
        else if (kind == QLatin1String("secret.7z"))
            run(QStringLiteral("7zz"),
                QStringList{"a", "-bd", "-ms=off", "-psecret", archive} + items, source);
        else
            run(QStringLiteral("bsdtar"), QStringList{"-caf", archive} + items, source);
        return archive;
    }

    QTemporaryDir work;
    QString source;
    QString workFolder;
};

// Every kind of reader: libarchive, the program's own zip reading, 7-Zip, an outside decoder
// and the program's own decoders.
TEST_F(ReaderTestMode, IntactArchivesPassAndNothingIsWritten)
{
    struct Case
    {
        QString archive;
        int entries; // -1: any number
        QStringList passwords;
    };
    const QString formats = fixturesDir() + QStringLiteral("/formats/");
    const QString archives = fixturesDir() + QStringLiteral("/archives/");
    const Case cases[] = {
        {make(QStringLiteral("zip")), 4, {}},
        {make(QStringLiteral("7z")), 4, {}},
        {make(QStringLiteral("secret.7z")), 4, {QStringLiteral("secret")}},
        {make(QStringLiteral("tar.gz")), 4, {}},
        {make(QStringLiteral("tar.xz")), 4, {}},
        {make(QStringLiteral("tar.bz2")), 4, {}},
        {archives + QStringLiteral("rar5/test_read_format_rar5_compressed.rar"), 1, {}},
        {archives + QStringLiteral("rar/test_read_format_rar.rar"), -1, {}},
        {archives + QStringLiteral("zip/test_read_format_zip_comment_stored_2.zip"), -1, {}},
        {formats + QStringLiteral("arc/t.arc"), -1, {}},
        {formats + QStringLiteral("zoo/t.zoo"), -1, {}},
        {formats + QStringLiteral("f/test_C1.F"), 1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.archive.toStdString());
        ASSERT_TRUE(QFileInfo::exists(c.archive));
        const Outcome outcome = runReader(c.archive, workFolder, true, c.passwords);
        EXPECT_EQ(outcome.code, ORArchiveError::NoError);
        EXPECT_TRUE(outcome.failures.isEmpty()) << outcome.failures.join(' ').toStdString();
        EXPECT_GT(outcome.entriesReported, 0);
        if (c.entries >= 0) {
            EXPECT_EQ(outcome.entriesReported, c.entries);
        }
        EXPECT_TRUE(itemsIn(workFolder).isEmpty()) << itemsIn(workFolder).join(' ').toStdString();
    }
}

// A test and an extraction of the same damaged file agree entry by entry.
TEST_F(ReaderTestMode, DamageIsFoundAsExtractionFindsIt)
{
    struct Case
    {
        const char *kind;
        const char *damage; // "flip" (a byte inside a.txt's data) or "cut" (to 60 %)
        QStringList passwords;
        bool onlyFirstFails; // b.txt and docs/c.txt read intact
    };
    const Case cases[] = {
        {"zip", "flip", {}, true},
        {"7z", "flip", {}, false},
        {"secret.7z", "flip", {QStringLiteral("secret")}, true},
        {"tar.gz", "flip", {}, false},
        {"tar.xz", "flip", {}, false},
        {"tar.bz2", "flip", {}, false},
        {"zip", "cut", {}, false},
        {"7z", "cut", {}, false},
        {"tar.gz", "cut", {}, false},
        {"tar.xz", "cut", {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.damage);
        const QString archive = make(QString::fromLatin1(c.kind));
        if (QByteArray(c.damage) == "flip")
            flipByte(archive, 5000);
        else
            cutTo(archive, 0.6);

        const Outcome tested = runReader(archive, workFolder, true, c.passwords);
        EXPECT_TRUE(itemsIn(workFolder).isEmpty());
        const bool found = tested.code != ORArchiveError::NoError || !tested.failures.isEmpty();
        EXPECT_TRUE(found) << "code " << tested.code;
        if (c.onlyFirstFails) {
            EXPECT_EQ(tested.code, ORArchiveError::NoError);
            ASSERT_EQ(tested.failures.size(), 1);
            EXPECT_TRUE(tested.failures.first().startsWith(QStringLiteral("a.txt:")))
                << tested.failures.first().toStdString();
        }

        const QString destination = work.filePath(QStringLiteral("extracted"));
        QDir(destination).removeRecursively();
        QDir().mkpath(destination);
        const Outcome extracted = runReader(archive, destination, false, c.passwords);
        EXPECT_EQ(tested.code, extracted.code);
        EXPECT_EQ(tested.failures, extracted.failures)
            << tested.failures.join(' ').toStdString() << " / "
            << extracted.failures.join(' ').toStdString();
    }
}

// 7-Zip names the entries it could not unpack: only those fail, and the right password is
// not asked for again.
TEST(ReaderSevenZipDamage, FailedEntriesAreReadFromItsErrors)
{
    const QSet<QByteArray> names = {"a.txt", "dir/b : c.txt", "d.txt"};
    struct Case
    {
        QByteArray errors;
        bool named;
        QSet<QByteArray> failed;
    };
    const Case cases[] = {
        {"ERROR: Data Error in encrypted file. Wrong password? : a.txt\n", true, {"a.txt"}},
        {"ERROR: CRC Failed : dir/b : c.txt\r\nERROR: Data Error : d.txt\n",
         true,
         {"dir/b : c.txt", "d.txt"}},
        {"ERROR: x.7z : Cannot open the file as archive\n", false, {}},
        {"ERROR: Data Error : a.txt\nERROR: Unexpected end of archive\n", false, {}},
        {"", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.errors.toStdString());
        QSet<QByteArray> failed;
        EXPECT_EQ(OR7zipBackend::failedEntries(c.errors, names, &failed), c.named);
        if (c.named) {
            EXPECT_EQ(failed, c.failed);
        }
    }
}

} // namespace
