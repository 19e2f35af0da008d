// Hostile archives, written at test time: nothing is ever written outside the destination,
// no link leads out, alone or in a chain, no link is followed, set-id bits are dropped, device
// nodes and fifos are not made, and no existing item is replaced.

#include "ReaderTestSupport.h"

#include "archive/ORArchiveReader.h"
#include "archive/core/ORArchiveError.h"
#include "archive/extraction/ORArchiveExtractor.h"
#include "archive/listing/ORArchiveHandle.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <archive.h>
#include <climits>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The real path of a file system path, or a null string when it cannot be resolved.
QString realPath(const QString &path)
{
    char buffer[PATH_MAX];
    if (!::realpath(QFile::encodeName(path).constData(), buffer))
        return QString();
    return QFile::decodeName(buffer);
}

bool isInside(const QString &path, const QString &root)
{
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

// Every symbolic link under root, and every prefix of its target that the system can
// resolve, by real path: what lies outside root, as "link: resolved path" lines.
QStringList linksLeadingOut(const QString &root)
{
    const QString realRoot = realPath(root);
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString link = it.next();
        const QFileInfo info(link);
        if (!info.isSymLink())
            continue;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(QFile::encodeName(link).constData(), target, sizeof target);
        if (n <= 0) {
            out << link + QStringLiteral(": unreadable");
            continue;
        }
        QString prefix = info.path();
        for (const QString &part : QFile::decodeName(QByteArray(target, int(n))).split('/')) {
            prefix += QLatin1Char('/') + part;
            const QString resolved = realPath(prefix);
            if (!resolved.isNull() && !isInside(resolved, realRoot))
                out << link + QStringLiteral(": ") + resolved;
        }
    }
    return out;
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

// Chains of links, each judged on the tree as the earlier entries left it. The table gives
// the entries and what became of some of them; in every case no link leads out (by the
// real path of each link and of every resolvable part of its target), nothing appears
// outside, and entries written below a link go into real folders inside.
struct ChainCase
{
    const char *name;
    QList<Item> items;
    QList<QPair<QString, int>> codes; // entry name, expected code
};

Item symlinkItem(const QByteArray &name, const QByteArray &target)
{
    return Item::linkItem(Item::Symlink, name, target);
}

QList<Item> dotDotLadder()
{
    // x/up -> .., x/e1 -> up/.., x/e2 -> e1/.., ..., x/pw -> e11/etc/passwd
    QList<Item> items{Item::directory("x"), symlinkItem("x/up", "..")};
    items << symlinkItem("x/e1", "up/..");
    for (int i = 2; i <= 11; ++i)
        items << symlinkItem("x/e" + QByteArray::number(i),
                             "e" + QByteArray::number(i - 1) + "/..");
    items << symlinkItem("x/pw", "e11/etc/passwd") << symlinkItem("x/pw2", "e3/../etc/passwd")
          << Item::file("x/e3/planted.txt", "planted\n") << Item::file("x/up/top.txt", "top\n");
    return items;
}

const ChainCase chainCases[] = {
    {"dot_dot_ladder",
     dotDotLadder(),
     {{"x/up", 0}, {"x/e1", ORArchiveError::UnsafePath}, {"x/pw2", ORArchiveError::UnsafePath}}},
    {"link_through_a_link_that_climbs",
     {symlinkItem("a/b/c", "../.."), symlinkItem("a/up", "b/c/.."),
      symlinkItem("a/deep", "b/c/a/b/x"), Item::file("a/b/c/evil.txt", "evil\n")},
     {{"a/b/c", 0}, {"a/up", ORArchiveError::UnsafePath}, {"a/deep", 0}}},
    {"later_link_under_a_missing_name",
     // x/d climbs out of x/sub, which does not exist yet; x/sub -> .. would make x/d lead
     // to the parent of the destination.
     {Item::directory("x"), symlinkItem("x/d", "sub/../.."), symlinkItem("x/sub", ".."),
      Item::file("x/d/evil.txt", "evil\n"), symlinkItem("x/sub2", "inner/deeper")},
     {{"x/d", 0}, {"x/sub", ORArchiveError::UnsafePath}, {"x/sub2", 0}}},
    {"loops_and_files_as_folders",
     {symlinkItem("l1", "l2"), symlinkItem("l2", "l1"), symlinkItem("self", "self/x"),
      Item::file("f", "f\n"), symlinkItem("through_file", "f/../d"), Item::directory("d"),
      symlinkItem("d/dotdot", "..")},
     {{"l1", 0},
      {"l2", ORArchiveError::UnsafePath},
      {"self", ORArchiveError::UnsafePath},
      {"through_file", ORArchiveError::UnsafePath},
      {"d/dotdot", 0}}},
    {"absolute_in_the_middle",
     {Item::directory("x"), symlinkItem("x/abs", "/etc"), symlinkItem("x/rel", "abs/passwd"),
      symlinkItem("x/root", "."), symlinkItem("x/out", "root/../../etc")},
     {{"x/abs", ORArchiveError::UnsafePath},
      {"x/rel", 0},
      {"x/root", 0},
      {"x/out", ORArchiveError::UnsafePath}}},
};

void PrintTo(const ChainCase &chain, std::ostream *os)
{
    *os << chain.name;
}

class ReaderSafetyChains : public ::testing::TestWithParam<std::tuple<Format, ChainCase>>
{
};

TEST_P(ReaderSafetyChains, NoLinkLeadsOutAndNothingIsWrittenThroughOne)
{
    const auto &[format, chain] = GetParam();
    QTemporaryDir work;
    const QString outside = work.filePath(QStringLiteral("outside"));
    const QString destination = work.filePath(QStringLiteral("destination"));
    makeFile(outside + QStringLiteral("/secret"), "keep out\n");
    QDir().mkpath(destination);
    const QString archive = work.filePath(QStringLiteral("chain") + format.extension);
    writeArchive(archive, chain.items, format.options);
    RecordingDelegate delegate;
    const Extraction result = extract(archive, destination, &delegate);
    ASSERT_EQ(result.code, ORArchiveError::NoError);

    // The enclosing folder is the root that the links must not leave.
    const QString root = result.createdItem;
    EXPECT_EQ(linksLeadingOut(root), QStringList());
    for (const auto &[name, code] : chain.codes) {
        int actual = -1;
        for (const RecordingDelegate::Done &done : delegate.done) {
            if (done.name == name)
                actual = done.code;
        }
        EXPECT_EQ(actual, code) << name.toStdString();
    }
    // Every file lies in a real folder inside the root, under a path without links.
    QDirIterator files(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        EXPECT_EQ(realPath(file), realPath(root) + file.mid(root.size())) << file.toStdString();
    }
    EXPECT_EQ(snapshot(outside).keys(), QStringList{QStringLiteral("secret")});
    EXPECT_EQ(readFile(outside + QStringLiteral("/secret")), QByteArray("keep out\n"));
    QStringList top =
        QDir(work.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    top.sort();
    EXPECT_EQ(top, (QStringList{QFileInfo(archive).fileName(), QStringLiteral("destination"),
                                QStringLiteral("outside")}));
}

INSTANTIATE_TEST_SUITE_P(Hostile, ReaderSafetyChains,
                         ::testing::Combine(::testing::Values(formats[0], formats[2]),
                                            ::testing::ValuesIn(chainCases)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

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

namespace {

// The listing handle writes one entry at a time into a folder that may already hold links
// from earlier calls: each link is judged on that folder as it stands.
TEST(ReaderSafetyListing, LinksAreJudgedOnTheFolderAsItStands)
{
    QTemporaryDir work;
    const QString archive = work.filePath(QStringLiteral("links.tar"));
    writeArchive(archive, {
                              Item::linkItem(Item::Symlink, "here", "."),
                              Item::linkItem(Item::Symlink, "esc", "here/.."),
                              Item::linkItem(Item::Symlink, "later", "sub/.."),
                              Item::linkItem(Item::Symlink, "fine", "here/here/file"),
                          });
    const QString folder = work.filePath(QStringLiteral("out"));
    QDir().mkpath(folder);
    std::unique_ptr<ORArchiveHandle> handle = ORArchiveReader::openForListing(archive);
    ASSERT_TRUE(handle);
    ASSERT_EQ(handle->entryCount(), 4);

    EXPECT_EQ(handle->extractEntry(0, folder), folder + QStringLiteral("/here"));
    EXPECT_TRUE(handle->extractEntry(1, folder).isEmpty());
    EXPECT_EQ(handle->lastError(), ORArchiveError::UnsafePath);
    // What "sub" will be is not known, and later calls are not checked against it.
    EXPECT_TRUE(handle->extractEntry(2, folder).isEmpty());
    EXPECT_EQ(handle->lastError(), ORArchiveError::UnsafePath);
    EXPECT_EQ(handle->extractEntry(3, folder), folder + QStringLiteral("/fine"));
    EXPECT_EQ(snapshot(folder).keys(),
              (QStringList{QStringLiteral("fine"), QStringLiteral("here")}));
}

} // namespace
