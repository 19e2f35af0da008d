// Inputs that the archive reader's fuzzer found (fuzz/corpus/fuzz_archive, which also
// seeds it): each is read the way the fuzz target reads it and must end in an error code
// that names the cause, never a crash, an out-of-memory stop or a write outside.

#include "ReaderTestSupport.h"

#include "archive/ORArchiveReader.h"
#include "archive/backends/ORLhaHeaders.h"
#include "archive/core/ORArchiveError.h"
#include "archive/extraction/ORArchiveExtractor.h"
#include "archive/listing/ORArchiveHandle.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace ReaderTest;

namespace {

QString regressionsDir()
{
    return fixturesDir() + QStringLiteral("/../../fuzz/corpus/fuzz_archive");
}

QStringList regressions()
{
    QStringList paths;
    const QDir folder(regressionsDir());
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

// What became of one input: the listing handle's error after every entry was read and
// extracted, and the extraction's code.
struct Outcome
{
    int listed = -1;
    int extracted = -1;
};

Outcome readLikeTheFuzzer(const QString &input, const QString &work)
{
    Outcome outcome;
    const QString listed = work + QStringLiteral("/listed");
    QDir().mkpath(listed);
    if (std::unique_ptr<ORArchiveHandle> handle = ORArchiveReader::openForListing(input)) {
        outcome.listed = handle->lastError();
        for (int i = 0; i < handle->entryCount(); ++i) {
            handle->entryContents(i);
            handle->extractEntry(i, listed);
        }
    }
    RecordingDelegate delegate;
    outcome.extracted =
        extract(input, work + QStringLiteral("/extracted"), &delegate, false,
                [](ORArchiveExtractor &reader) { reader.setExpansionLimit(64 << 20); })
            .code;
    for (int code : delegate.errorCodes())
        EXPECT_NE(code, ORArchiveError::OutOfMemory);
    return outcome;
}

class ReaderFuzzRegressions : public ::testing::TestWithParam<QString>
{
};

TEST_P(ReaderFuzzRegressions, EndsInAnErrorCodeAndWritesNothingElsewhere)
{
    QTemporaryDir work;
    const QString input = work.filePath(QStringLiteral("input"));
    ASSERT_TRUE(QFile::copy(GetParam(), input));
    const Outcome outcome = readLikeTheFuzzer(input, work.path());
    EXPECT_NE(outcome.listed, ORArchiveError::OutOfMemory);
    EXPECT_NE(outcome.extracted, ORArchiveError::OutOfMemory);
    QStringList items =
        QDir(work.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    items.removeAll(QStringLiteral("extracted"));
    EXPECT_EQ(items, (QStringList{QStringLiteral("input"), QStringLiteral("listed")}));
}

INSTANTIATE_TEST_SUITE_P(Corpus, ReaderFuzzRegressions, ::testing::ValuesIn(regressions()),
                         [](const auto &info) {
                             QString name = QFileInfo(info.param).fileName();
                             for (QChar &c : name) {
                                 if (!c.isLetterOrNumber())
                                     c = QLatin1Char('_');
                             }
                             return name.toStdString();
                         });

TEST(ReaderFuzzRegressionsCorpus, HoldsTheKnownCases)
{
    EXPECT_TRUE(QFileInfo::exists(regressionsDir() +
                                  QStringLiteral("/lha-level3-extended-header-3gib.lzh")));
}

// A 319-byte LHA file whose level-3 header declares a 3 GiB extended header: libarchive
// would allocate the 3 GiB before finding the file short. It is damaged, not too big.
TEST(ReaderFuzzRegressionsCorpus, AnOversizedLhaHeaderIsDamagedData)
{
    QTemporaryDir work;
    const QString input = work.filePath(QStringLiteral("huge.lzh"));
    ASSERT_TRUE(QFile::copy(
        regressionsDir() + QStringLiteral("/lha-level3-extended-header-3gib.lzh"), input));
    const Outcome outcome = readLikeTheFuzzer(input, work.path());
    EXPECT_EQ(outcome.listed, ORArchiveError::DamagedData);
    EXPECT_EQ(outcome.extracted, ORArchiveError::DamagedData);
}

// The check behind it: an extended header larger than the rest of the file, at the start
// or after a self-extractor's program; the real LHA samples pass.
TEST(ReaderFuzzRegressionsCorpus, OversizedLhaHeadersAreFoundBeforeLibarchiveReadsThem)
{
    QTemporaryDir work;
    const QByteArray huge =
        readFile(regressionsDir() + QStringLiteral("/lha-level3-extended-header-3gib.lzh"));
    const QString plain = work.filePath(QStringLiteral("plain.lzh"));
    makeFile(plain, huge);
    const QString sfx = work.filePath(QStringLiteral("sfx.exe"));
    makeFile(sfx, "MZ" + QByteArray(3000, 'x') + huge);
    EXPECT_TRUE(ORLhaHeaders::declaresOversizedHeader(plain));
    EXPECT_TRUE(ORLhaHeaders::declaresOversizedHeader(sfx));

    const QDir samples(fixturesDir() + QStringLiteral("/archives/lha"));
    const QStringList names = samples.entryList(QDir::Files);
    ASSERT_GT(names.size(), 5);
    for (const QString &name : names)
        EXPECT_FALSE(ORLhaHeaders::declaresOversizedHeader(samples.filePath(name)))
            << name.toStdString();
}

} // namespace
