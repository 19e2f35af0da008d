// Hostile archives, written at test time: nothing is ever written outside the destination,
// no link is followed, set-id bits are dropped, device nodes and fifos are not made, and no
// existing item is replaced.

#include "ReaderTestSupport.h"

#include "archive/ORArchiveError.h"
#include "archive/ORArchiveExtractor.h"

#include <QDir>
#include <QFileInfo>

#include <archive.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace ReaderTest;

namespace {

struct Format
{
    const char *name;
    WriteOptions options;
    const char *extension;
};

const Format formats[] = {
    {"pax", {ARCHIVE_FORMAT_TAR_PAX_RESTRICTED, 0, {}, {}}, ".tar"},
    {"gnutar_gzip", {ARCHIVE_FORMAT_TAR_GNUTAR, ARCHIVE_FILTER_GZIP, {}, {}}, ".tar.gz"},
    {"zip", {ARCHIVE_FORMAT_ZIP, 0, {}, {}}, ".zip"},
};

void PrintTo(const Format &format, std::ostream *os)
{
    *os << format.name;
}

class ReaderSafety : public ::testing::TestWithParam<Format>
{
protected:
    void SetUp() override
    {
        outside = work.filePath(QStringLiteral("outside"));
        destination = work.filePath(QStringLiteral("destination"));
        makeFile(outside + QStringLiteral("/secret"), "keep out\n");
        QDir().mkpath(destination);
    }

    Extraction extractItems(const QList<Item> &items, bool withoutEnclosing = false)
    {
        archive =
            work.filePath(QStringLiteral("hostile") + QString::fromLatin1(GetParam().extension));
        writeArchive(archive, items, GetParam().options);
        return extract(archive, destination, &delegate, withoutEnclosing);
    }

    // The folder outside still holds only its secret, unchanged, and the work folder
    // holds nothing new.
    void expectNothingOutside()
    {
        const QMap<QString, QString> items = snapshot(outside);
        EXPECT_EQ(items.keys(), QStringList{QStringLiteral("secret")});
        EXPECT_EQ(readFile(outside + QStringLiteral("/secret")), QByteArray("keep out\n"));
        struct stat st;
        ASSERT_EQ(::lstat(QFile::encodeName(outside + QStringLiteral("/secret")).constData(), &st),
                  0);
        EXPECT_EQ(st.st_nlink, 1u);
        QStringList top =
            QDir(work.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        top.sort();
        EXPECT_EQ(top, (QStringList{QStringLiteral("destination"), QFileInfo(archive).fileName(),
                                    QStringLiteral("outside")}));
    }

    int codeFor(const QString &name) const
    {
        for (const RecordingDelegate::Done &done : delegate.done) {
            if (done.name == name)
                return done.code;
        }
        return -1;
    }

    QTemporaryDir work;
    QString outside;
    QString destination;
    QString archive;
    RecordingDelegate delegate;
};

TEST_P(ReaderSafety, AbsoluteNamesLandInsideTheDestination)
{
    const QByteArray absolute = QFile::encodeName(outside) + "/planted.txt";
    const Extraction result =
        extractItems({Item::file(absolute, "planted\n"), Item::file("/top.txt", "top\n")});
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    expectNothingOutside();
    const QString inside =
        result.createdItem + QLatin1Char('/') + QString::fromUtf8(absolute.mid(1));
    EXPECT_EQ(readFile(inside), QByteArray("planted\n"));
    EXPECT_EQ(readFile(result.createdItem + QStringLiteral("/top.txt")), QByteArray("top\n"));
}

TEST_P(ReaderSafety, NamesThatClimbAreRefused)
{
    const Extraction result = extractItems({
        Item::file("../outside/evil.txt", "evil\n"),
        Item::file("docs/../../outside/evil2.txt", "evil\n"),
        Item::file("docs/fine.txt", "fine\n"),
        Item::file("..", "evil\n"),
    });
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    expectNothingOutside();
    EXPECT_EQ(codeFor(QStringLiteral("../outside/evil.txt")), ORArchiveError::UnsafePath);
    EXPECT_EQ(codeFor(QStringLiteral("docs/../../outside/evil2.txt")), ORArchiveError::UnsafePath);
    EXPECT_EQ(codeFor(QStringLiteral("..")), ORArchiveError::UnsafePath);
    EXPECT_EQ(codeFor(QStringLiteral("docs/fine.txt")), 0);
    // The refusals are reported, and the extraction went on.
    EXPECT_EQ(snapshot(result.createdItem).keys(),
              (QStringList{QStringLiteral("docs"), QStringLiteral("docs/fine.txt")}));
}

TEST_P(ReaderSafety, LinksThatLeadOutAreRefusedAndNothingIsWrittenThroughLinks)
{
    const QByteArray outsideBytes = QFile::encodeName(outside);
    const Extraction result = extractItems({
        Item::linkItem(Item::Symlink, "escape", "../outside"),
        Item::file("escape/evil.txt", "evil\n"),
        Item::linkItem(Item::Symlink, "absolute", outsideBytes),
        Item::file("absolute/evil.txt", "evil\n"),
        Item::directory("docs"),
        Item::file("docs/a.txt", "alpha\n"),
        Item::linkItem(Item::Symlink, "inner", "docs"),
        Item::file("inner/through.txt", "through\n"),
    });
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    expectNothingOutside();
    EXPECT_EQ(codeFor(QStringLiteral("escape")), ORArchiveError::UnsafePath);
    EXPECT_EQ(codeFor(QStringLiteral("absolute")), ORArchiveError::UnsafePath);
    EXPECT_EQ(codeFor(QStringLiteral("inner")), 0);

    const QMap<QString, QString> items = snapshot(result.createdItem);
    // A link inside is made, but the entry under its name goes into a real folder of its own.
    EXPECT_EQ(items.value(QStringLiteral("inner")), QStringLiteral("link:docs"));
    EXPECT_EQ(items.value(QStringLiteral("inner 2")), QStringLiteral("dir"));
    EXPECT_TRUE(items.contains(QStringLiteral("inner 2/through.txt")));
    EXPECT_FALSE(items.contains(QStringLiteral("docs/through.txt")));
    EXPECT_EQ(items.value(QStringLiteral("escape")), QStringLiteral("dir"));
    EXPECT_TRUE(items.contains(QStringLiteral("escape/evil.txt")));
    EXPECT_EQ(items.value(QStringLiteral("absolute")), QStringLiteral("dir"));
}

// Hard links, device nodes and fifos exist in tar, not in zip.
class ReaderSafetyTar : public ReaderSafety
{
};

TEST_P(ReaderSafetyTar, HardLinksOnlyReachFilesOfThisExtraction)
{
    const Extraction result = extractItems({
        Item::linkItem(Item::Hardlink, "climbing", "../outside/secret"),
        Item::linkItem(Item::Hardlink, "absolute", QFile::encodeName(outside) + "/secret"),
        Item::file("data.txt", "data\n"),
        Item::linkItem(Item::Hardlink, "same.txt", "data.txt"),
    });
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    expectNothingOutside();
    EXPECT_EQ(codeFor(QStringLiteral("climbing")), ORArchiveError::UnsafePath);
    EXPECT_EQ(codeFor(QStringLiteral("absolute")), ORArchiveError::LinkTargetMissing);
    EXPECT_EQ(codeFor(QStringLiteral("same.txt")), 0);

    struct stat a, b;
    ASSERT_EQ(::stat(QFile::encodeName(result.createdItem + "/data.txt").constData(), &a), 0);
    ASSERT_EQ(::stat(QFile::encodeName(result.createdItem + "/same.txt").constData(), &b), 0);
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_FALSE(QFileInfo::exists(result.createdItem + QStringLiteral("/climbing")));
    EXPECT_FALSE(QFileInfo::exists(result.createdItem + QStringLiteral("/absolute")));
}

TEST_P(ReaderSafety, SetIdAndStickyBitsAreDropped)
{
    const Extraction result = extractItems({
        Item::directory("shared", 01777),
        Item::file("shared/tool", "#!/bin/sh\n", 06755),
    });
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(result.createdItem + "/shared/tool").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07000, 0u);
    EXPECT_EQ(st.st_mode & 0100, 0100u); // still executable
    ASSERT_EQ(::stat(QFile::encodeName(result.createdItem + "/shared").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07000, 0u);
}

TEST_P(ReaderSafetyTar, DeviceNodesAndFifosAreNotCreated)
{
    Item fifo;
    fifo.name = "pipe";
    fifo.type = Item::Fifo;
    Item device;
    device.name = "null";
    device.type = Item::CharDevice;
    const Extraction result = extractItems({fifo, device, Item::file("ok.txt", "ok\n")});
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_EQ(codeFor(QStringLiteral("pipe")), ORArchiveError::UnsupportedEntry);
    EXPECT_EQ(codeFor(QStringLiteral("null")), ORArchiveError::UnsupportedEntry);
    // Only the file was made.
    EXPECT_EQ(snapshot(result.createdItem).keys(), QStringList{QStringLiteral("ok.txt")});
}

TEST_P(ReaderSafety, ExistingItemsInTheDestinationAreNeverReplacedOrEntered)
{
    makeFile(destination + QStringLiteral("/readme.txt"), "mine\n");
    makeFile(destination + QStringLiteral("/docs/keep.txt"), "mine too\n");
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(),
                        QFile::encodeName(destination + QStringLiteral("/linked")).constData()),
              0);
    const QMap<QString, QString> before = snapshot(destination);

    const Extraction result = extractItems(
        {
            Item::file("readme.txt", "theirs\n"),
            Item::file("docs/a.txt", "alpha\n"),
            Item::file("linked/evil.txt", "evil\n"),
        },
        true);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    expectNothingOutside();
    QMap<QString, QString> after = snapshot(destination);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(after.take(it.key()), it.value()) << it.key().toStdString();
    // What was added sits beside the existing items under free names.
    EXPECT_EQ(after.keys(),
              (QStringList{QStringLiteral("docs 2"), QStringLiteral("docs 2/a.txt"),
                           QStringLiteral("linked 2"), QStringLiteral("linked 2/evil.txt"),
                           QStringLiteral("readme 2.txt")}));
    EXPECT_EQ(readFile(destination + QStringLiteral("/readme 2.txt")), QByteArray("theirs\n"));
}

TEST_P(ReaderSafety, RepeatedNamesInTheArchiveTakeFreeNames)
{
    const Extraction result = extractItems({
        Item::file("a.txt", "first\n"),
        Item::file("a.txt", "second\n"),
        Item::directory("d"),
        Item::directory("d"),
        Item::file("d/x", "x\n"),
    });
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_EQ(readFile(result.createdItem + QStringLiteral("/a.txt")), QByteArray("first\n"));
    EXPECT_EQ(readFile(result.createdItem + QStringLiteral("/a 2.txt")), QByteArray("second\n"));
    // A folder named twice is one folder.
    EXPECT_EQ(snapshot(result.createdItem).keys(),
              (QStringList{QStringLiteral("a 2.txt"), QStringLiteral("a.txt"), QStringLiteral("d"),
                           QStringLiteral("d/x")}));
}

INSTANTIATE_TEST_SUITE_P(Hostile, ReaderSafety, ::testing::ValuesIn(formats),
                         [](const auto &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Hostile, ReaderSafetyTar, ::testing::Values(formats[0], formats[1]),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ReaderSafetyNames, AnEnclosingFolderNameCannotLeadElsewhere)
{
    QTemporaryDir work;
    const QString archive = work.filePath(QStringLiteral("a.tar"));
    writeArchive(archive, {Item::file("one", "1"), Item::file("two", "2")});
    const QString destination = work.filePath(QStringLiteral("destination"));
    QDir().mkpath(destination);
    for (const QString &name :
         {QStringLiteral("../escape"), QStringLiteral(".."), QStringLiteral("/abs/path")}) {
        const Extraction result =
            extract(archive, destination, nullptr, false,
                    [&](ORArchiveExtractor &reader) { reader.setEnclosingDirectoryName(name); });
        ASSERT_EQ(result.code, ORArchiveError::NoError);
        EXPECT_EQ(QFileInfo(result.createdItem).path(), destination) << name.toStdString();
    }
    EXPECT_EQ(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("a.tar"), QStringLiteral("destination")}));
}

} // namespace
