// The extraction options and reports that the extraction job relies on: the enclosing
// folder and solo items, the index filter, dates and permissions, progress and stopping.

#include "ReaderTestSupport.h"

#include "archive/ORArchiveReader.h"
#include "archive/core/ORArchiveError.h"
#include "archive/extraction/ORArchiveExtractor.h"
#include "archive/names/ORArchiveNames.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <archive.h>
#include <ctime>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace ReaderTest;

namespace {

// Each test builds a small archive in a temporary folder, extracts it through the extract helper
// with options set in a callback, and compares the returned Extraction and the files on disk with
// what those options should give. makeArchive stamps the items with entryTime and the archive file
// with archiveTime, so a date read back from disk shows which source it came from. Placement is
// checked by a table of cases run through one parameterised test. Where reports matter, a
// RecordingDelegate is passed in and its counts and lists are checked once the extraction has
// returned.
constexpr qint64 entryTime = 1400000000;   // what the archive says
// Differs from entryTime, and both lie years in the past, so entry date, archive date and the
// current time can't be mistaken for one another.
constexpr qint64 archiveTime = 1300000000; // the archive file's own date

// Gives whole seconds, and reads a symbolic link's own date because lstat does not follow it. A
// missing item gives -1, which equals neither of the two fixed dates and is below any current
// time.
qint64 modificationTime(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return st.st_mtim.tv_sec;
}

class ReaderOptions : public ::testing::Test
{
protected:
    // Runs before each test on a new fixture object, so no test sees another's output. The
    // destination is a subfolder of work, which keeps the archive beside it out of snapshots of
    // the destination.
    void SetUp() override
    {
        destination = work.filePath(QStringLiteral("destination"));
        QDir().mkpath(destination);
    }

    // The items come in by value because their dates are overwritten here; the caller's list, such
    // as one in the constant case table, stays as it was.
    QString makeArchive(const QString &name, QList<Item> items, const WriteOptions &options = {})
    {
        for (Item &item : items)
            item.mtime = entryTime;
        const QString path = work.filePath(name);
        writeArchive(path, items, options);
        // The date has to be set after writeArchive, since writing the file would set it to the
        // current time again.
        const struct utimbuf times = {time_t(archiveTime), time_t(archiveTime)};
        ::utime(QFile::encodeName(path).constData(), &times);
        return path;
    }

    // Deletes its folder with everything in it when the fixture is destroyed, so the tests do no
    // cleaning up.
    QTemporaryDir work;
    QString destination;
};

// How the items land, for each way of placing them.
struct PlacementCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    const char *archiveName;
    // Dates given here have no effect, as makeArchive replaces them.
    QList<Item> items;
    bool removeEnclosingForSolo;
    bool withoutEnclosing;
    // Says whether the archive holds one top-level item, not where it ends up:
    // SoloItemKeptInItsFolder expects true although the item stays in its folder.
    bool expectSolo;
    const char *expectCreated;   // relative to the destination ("" = the destination itself)
    const char *expectEnclosing; // null: no enclosing folder
    // Compared as a whole list, so folders must be listed too and the order counts: "proj/README"
    // stands before "proj/main.c" because capitals sort first.
    QStringList expectInDestination;
};

// GoogleTest finds this by argument lookup and uses it in failure messages, which would otherwise
// show the struct as raw bytes.
void PrintTo(const PlacementCase &c, std::ostream *os)
{
    *os << c.name;
}

// Adds only the parameter interface, because ReaderOptions already derives from testing::Test;
// TestWithParam would bring in a second copy of that base.
class ReaderPlacement : public ReaderOptions, public ::testing::WithParamInterface<PlacementCase>
{
};

TEST_P(ReaderPlacement, PutsTheItemsWhereTheModeSays)
{
    const PlacementCase &c = GetParam();
    const QString archive = makeArchive(QString::fromLatin1(c.archiveName), c.items);
    const Extraction result =
        extract(archive, destination, nullptr, c.withoutEnclosing, [&](ORArchiveExtractor &reader) {
            reader.setRemovesEnclosingDirectoryForSoloItems(c.removeEnclosingForSolo);
        });
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_EQ(result.wasSolo, c.expectSolo);
    // cleanPath drops the trailing slash left by an empty expectCreated, so that case compares
    // with the destination itself.
    EXPECT_EQ(result.createdItem,
              QDir::cleanPath(destination + QLatin1Char('/') + QString::fromUtf8(c.expectCreated)));
    // The name is expected even when a solo item has left the folder: "report.zip" still reports
    // "report" while the created item is "report.pdf". Only extraction without an enclosing folder
    // gives a null string, which isNull tells apart from an empty one.
    if (c.expectEnclosing)
        EXPECT_EQ(result.enclosingName, QString::fromUtf8(c.expectEnclosing));
    else
        EXPECT_TRUE(result.enclosingName.isNull());
    EXPECT_EQ(snapshot(destination).keys(), c.expectInDestination);
}

// The items "proj/main.c" and "proj/README" have no entry for "proj" itself, so being solo depends
// on the shared first path component. That row is also the awkward one for moving up: the solo
// item "proj" sits in an enclosing folder of the same name and must end in its place.
const PlacementCase placementCases[] = {
    {"SoloFileLeavesItsFolder",
     "report.zip",
     {Item::file("report.pdf", "pdf")},
     true,
     false,
     true,
     "report.pdf",
     "report",
     {"report.pdf"}},
    {"SoloFolderLeavesItsFolder",
     "photos.tar.gz",
     {Item::directory("album"), Item::file("album/a.jpg", "a")},
     true,
     false,
     true,
     "album",
     "photos",
     {"album", "album/a.jpg"}},
    {"SoloItemNamedLikeItsFolder",
     "proj.tar",
     {Item::file("proj/main.c", "int main;"), Item::file("proj/README", "r")},
     true,
     false,
     true,
     "proj",
     "proj",
     {"proj", "proj/README", "proj/main.c"}},
    {"SoloItemKeptInItsFolder",
     "report.zip",
     {Item::file("report.pdf", "pdf")},
     false,
     false,
     true,
     "report",
     "report",
     {"report", "report/report.pdf"}},
    {"SeveralItemsGetOneFolder",
     "two.tar",
     {Item::file("a", "a"), Item::file("b", "b")},
     true,
     false,
     false,
     "two",
     "two",
     {"two", "two/a", "two/b"}},
    {"NoEnclosingFolder",
     "two.tar",
     {Item::file("a", "a"), Item::file("b", "b")},
     true,
     true,
     false,
     "",
     nullptr,
     {"a", "b"}},
    {"NoEnclosingFolderSolo",
     "one.tar",
     {Item::file("a", "a")},
     false,
     true,
     true,
     "a",
     nullptr,
     {"a"}},
};

INSTANTIATE_TEST_SUITE_P(Modes, ReaderPlacement, ::testing::ValuesIn(placementCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The enclosing folder "report" is free here; the clash comes only when "report.pdf" leaves it for
// a destination that already has a file of that name.
TEST_F(ReaderOptions, SoloItemTakesAFreeNameBesideAnExistingOne)
{
    makeFile(destination + QStringLiteral("/report.pdf"), "older");
    const QString archive =
        makeArchive(QStringLiteral("report.zip"), {Item::file("report.pdf", "newer")},
                    {ARCHIVE_FORMAT_ZIP, 0, {}, {}});
    const Extraction result =
        extract(archive, destination, nullptr, false, [](ORArchiveExtractor &reader) {
            reader.setRemovesEnclosingDirectoryForSoloItems(true);
        });
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    // The number goes before the extension, so the file keeps its type.
    EXPECT_EQ(result.createdItem, destination + QStringLiteral("/report 2.pdf"));
    EXPECT_EQ(readFile(destination + QStringLiteral("/report.pdf")), QByteArray("older"));
    EXPECT_EQ(readFile(result.createdItem), QByteArray("newer"));
}

// The folder "two" already holds someone's file. The new items must go to "two 2", and the
// reported name must be the one used, not the one first wanted.
TEST_F(ReaderOptions, AnExistingEnclosingFolderIsNotReused)
{
    makeFile(destination + QStringLiteral("/two/mine"), "mine");
    const QString archive =
        makeArchive(QStringLiteral("two.tar"), {Item::file("a", "a"), Item::file("b", "b")});
    const Extraction result = extract(archive, destination);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_EQ(result.enclosingName, QStringLiteral("two 2"));
    EXPECT_EQ(result.createdItem, destination + QStringLiteral("/two 2"));
    // Exactly one key proves that neither "a" nor "b" was merged into the old folder.
    EXPECT_EQ(snapshot(destination + QStringLiteral("/two")).keys(),
              QStringList{QStringLiteral("mine")});
}

// Two levels, "x" and "y", are missing. The path "one/a" also shows that a solo item stays in its
// enclosing folder when no option is set.
TEST_F(ReaderOptions, DestinationIsCreatedWhenMissing)
{
    const QString archive = makeArchive(QStringLiteral("one.tar"), {Item::file("a", "a")});
    const QString nested = destination + QStringLiteral("/x/y");
    const Extraction result = extract(archive, nested);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_EQ(readFile(nested + QStringLiteral("/one/a")), QByteArray("a"));
}

// Works on path strings alone; no such files exist. Extensions come off from the end while they
// belong to archives or volumes: "y.7z.001" loses "001" and then "7z", but "data.txt.gz" loses
// only "gz". ".tar.gz" stops at ".tar", as removing more would leave an empty name. Case does not
// matter.
TEST(ReaderEnclosingName, IsTheArchiveNameWithoutArchiveExtensions)
{
    const struct
    {
        const char *file;
        const char *name;
    } cases[] = {
        {"photos.tar.gz", "photos"},
        {"x.part1.rar", "x"},
        {"x.part01.rar", "x"},
        {"y.7z.001", "y"},
        {"z.zip.003", "z"},
        {"a.z01", "a"},
        {"b.zip", "b"},
        {"c.tgz", "c"},
        {"old.r00", "old"},
        {"old.rar", "old"},
        {"data.txt.gz", "data.txt"},
        {"README", "README"},
        {"Foo.app.zip", "Foo.app"},
        {"pkg.deb", "pkg"},
        {".tar.gz", ".tar"},
        {"Archive.TAR.BZ2", "Archive"},
        {"video.mp4.001", "video.mp4"},
        // The formats the program reads itself, by the format table's extensions.
        {"t.zoo", "t"},
        {"claque-beignet.swf", "claque-beignet"},
        {"test_C1.F", "test_C1"},
        {"Ace.store.split.ace", "Ace.store.split"},
        {"stuff.pit", "stuff"},
        // ShrinkIt's other names, read through the .sea row's decoder.
        {"old-archive.shk", "old-archive"},
        {"Samples.BXY", "Samples"},
        {"disk.sdk", "disk"},
        {"notes.txt", "notes.txt"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ORArchiveNames::enclosingName(QStringLiteral("/some/where/") +
                                                QString::fromLatin1(c.file)),
                  QString::fromLatin1(c.name))
            << c.file;
}

// The name is available from the opened reader before anything is extracted.
TEST_F(ReaderOptions, DefaultEnclosingNameComesFromTheFirstVolume)
{
    const QString archive = makeArchive(QStringLiteral("photos.tar.gz"), {Item::file("a", "a")},
                                        {0, ARCHIVE_FILTER_GZIP, {}, {}});
    const auto reader = ORArchiveReader::openForExtraction(archive);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->defaultEnclosingDirectoryName(), QStringLiteral("photos"));
}

TEST_F(ReaderOptions, IndexFilterWritesOnlyThoseEntriesWithTheirFolders)
{
    const QString archive = makeArchive(QStringLiteral("tree.zip"),
                                        {
                                            Item::directory("docs"),           // 0
                                            Item::file("docs/a.txt", "a"),     // 1
                                            Item::directory("docs/sub"),       // 2
                                            Item::file("docs/sub/b.txt", "b"), // 3
                                            Item::file("top.txt", "t"),        // 4
                                        },
                                        {ARCHIVE_FORMAT_ZIP, 0, {}, {}});
    RecordingDelegate delegate;
    const Extraction result =
        extract(archive, destination, &delegate, false, [](ORArchiveExtractor &reader) {
            // Indexes count folder entries as well, so 3 is "docs/sub/b.txt" and 4 is "top.txt".
            reader.addIndexFilter(3);
            reader.addIndexFilter(4);
        });
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_EQ(snapshot(result.createdItem).keys(),
              (QStringList{QStringLiteral("docs"), QStringLiteral("docs/sub"),
                           QStringLiteral("docs/sub/b.txt"), QStringLiteral("top.txt")}));
    // The folders "docs" and "docs/sub" are made because a chosen file needs them, but their own
    // entries 0 and 2 were not chosen and so are not reported.
    ASSERT_EQ(delegate.done.size(), 2);
    EXPECT_EQ(delegate.done.at(0).index, 3);
    EXPECT_EQ(delegate.done.at(1).index, 4);
    // The chosen entries have two different first components, "docs" and "top.txt".
    EXPECT_FALSE(result.wasSolo);
}

// The archive has two top-level items, but the filter leaves only "b/c". Whether the result is
// solo is judged by what was extracted, and the created item is the top folder "b", not the file
// in it.
TEST_F(ReaderOptions, IndexFilterOnAStreamedArchiveMakesASoloItem)
{
    const QString archive =
        makeArchive(QStringLiteral("tree.tar.xz"), {Item::file("a", "a"), Item::file("b/c", "c")},
                    {0, ARCHIVE_FILTER_XZ, {}, {}});
    const Extraction result =
        extract(archive, destination, nullptr, false, [](ORArchiveExtractor &reader) {
            reader.addIndexFilter(1);
            reader.setRemovesEnclosingDirectoryForSoloItems(true);
        });
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_TRUE(result.wasSolo);
    EXPECT_EQ(result.createdItem, destination + QStringLiteral("/b"));
    EXPECT_EQ(snapshot(destination).keys(),
              (QStringList{QStringLiteral("b"), QStringLiteral("b/c")}));
}

TEST_F(ReaderOptions, PropagatedMetadataGivesEntriesTheirDatesAndPermissions)
{
    const QString archive =
        makeArchive(QStringLiteral("meta.tar"), {
                                                    Item::directory("dir", 0750),
                                                    Item::file("dir/private", "p", 0600),
                                                    Item::file("dir/tool", "t", 0755),
                                                    Item::file("late", "l", 0644),
                                                });
    // No option is set, so this covers the default, in which dates and permissions are carried
    // over.
    const Extraction result = extract(archive, destination);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    const QString root = result.createdItem;
    // Folder dates are set after their contents are written.
    for (const char *item : {"dir", "dir/private", "dir/tool", "late"})
        EXPECT_EQ(modificationTime(root + QLatin1Char('/') + QLatin1String(item)), entryTime)
            << item;
    struct stat st;
    ::stat(QFile::encodeName(root + "/dir/private").constData(), &st);
    // Compared in full, because a private file must gain no bits for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ::stat(QFile::encodeName(root + "/dir/tool").constData(), &st);
    // Only the owner's bits are compared, which leaves room for a umask that takes bits from group
    // and others.
    EXPECT_EQ(st.st_mode & 0700, 0700u);
    ::stat(QFile::encodeName(root + "/dir").constData(), &st);
    // The mask leaves the bits for others out; 0750 & 0770 is 0750, so owner and group must match
    // exactly.
    EXPECT_EQ(st.st_mode & 0770, 0750u & 0770u);
}

TEST_F(ReaderOptions, ReadOnlyFilesLinkedInACpioGetTheirData)
{
    // newc gives the data of hard-linked files to their last name: the first name is
    // written empty, and read-only, before the data arrives.
    const QString source = work.filePath(QStringLiteral("source"));
    makeFile(source + QStringLiteral("/a"), "shared data\n", 0444);
    // Makes "b" a second name of the same file, which is what causes the archive to record a hard
    // link.
    ASSERT_EQ(::link(QFile::encodeName(source + QStringLiteral("/a")).constData(),
                     QFile::encodeName(source + QStringLiteral("/b")).constData()),
              0);
    const QString archive = work.filePath(QStringLiteral("linked.cpio"));
    // Runs in source with relative names, so the entries are plain "a" and "b", and "a" comes
    // first.
    run(QStringLiteral("bsdtar"), {"--format", "newc", "-cf", archive, "a", "b"}, source);

    // A process that may override file permissions can open a read-only file for writing, and the
    // test would then pass without proving anything.
    runWithoutFileCapabilities([&] {
        RecordingDelegate delegate;
        const Extraction result = extract(archive, destination, &delegate);
        ASSERT_EQ(result.code, ORArchiveError::NoError);
        EXPECT_TRUE(delegate.errorCodes().isEmpty());
        for (const char *name : {"/a", "/b"}) {
            const QString path = result.createdItem + QLatin1String(name);
            EXPECT_EQ(readFile(path), "shared data\n") << name;
            struct stat st;
            ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
            // The write bits must be gone again once the data is in: 0444 & 0222 is 0.
            EXPECT_EQ(st.st_mode & 0222, 0u) << name;
        }
    });
}

TEST_F(ReaderOptions, WithoutPropagationEntriesGetTodaysDates)
{
    // Five seconds of slack allow for a file system clock that runs slightly behind time(). An
    // entry's own date would still be far too old to pass.
    const qint64 before = std::time(nullptr) - 5;
    const QString archive =
        makeArchive(QStringLiteral("meta.tar"), {Item::file("a", "a"), Item::file("b", "b")});
    const Extraction result =
        extract(archive, destination, nullptr, false,
                [](ORArchiveExtractor &reader) { reader.setPropagatesRelevantMetadata(false); });
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_GE(modificationTime(result.createdItem + QStringLiteral("/a")), before);
}

TEST_F(ReaderOptions, ArchiveDateGoesToTheEnclosingFolderWhenAsked)
{
    const QString archive =
        makeArchive(QStringLiteral("two.tar"), {Item::file("a", "a"), Item::file("b", "b")});
    const Extraction copied =
        extract(archive, destination, nullptr, false, [](ORArchiveExtractor &reader) {
            reader.setCopiesArchiveModificationTimeToEnclosingDirectory(true);
        });
    ASSERT_EQ(copied.code, ORArchiveError::NoError);
    EXPECT_EQ(modificationTime(copied.createdItem), archiveTime);
    // The option reaches the folder alone; the files inside keep the dates from their entries.
    EXPECT_EQ(modificationTime(copied.createdItem + QStringLiteral("/a")), entryTime);

    // A second extraction into the same destination, where "two" is now taken. Each check
    // therefore uses the createdItem of its own run.
    const Extraction plain = extract(archive, destination);
    ASSERT_EQ(plain.code, ORArchiveError::NoError);
    EXPECT_NE(modificationTime(plain.createdItem), archiveTime);
}

TEST_F(ReaderOptions, SoloItemDatesFollowTheOptions)
{
    const QString archive = makeArchive(QStringLiteral("one.tar"), {Item::file("a", "a")});
    const qint64 before = std::time(nullptr) - 5;
    // Each row switches on at most one option, so the resulting date can be put down to that
    // option.
    const struct
    {
        bool copy;
        bool reset;
        int expected; // 0 entry date, 1 archive date, 2 now
    } cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}};
    for (const auto &c : cases) {
        // The flags print as 0 or 1, giving "/00", "/10" and "/01". A separate folder for each row
        // keeps the name "a" free, so no run meets an earlier one's file.
        const QString into = destination + QStringLiteral("/%1%2").arg(c.copy).arg(c.reset);
        const Extraction result =
            extract(archive, into, nullptr, false, [&](ORArchiveExtractor &reader) {
                reader.setRemovesEnclosingDirectoryForSoloItems(true);
                reader.setCopiesArchiveModificationTimeToSoloItems(c.copy);
                reader.setResetsDateForSoloItems(c.reset);
            });
        ASSERT_EQ(result.code, ORArchiveError::NoError);
        ASSERT_TRUE(result.wasSolo);
        const qint64 date = modificationTime(result.createdItem);
        if (c.expected == 0)
            EXPECT_EQ(date, entryTime);
        else if (c.expected == 1)
            EXPECT_EQ(date, archiveTime);
        else
            EXPECT_GE(date, before);
    }
}

// A zip's central directory lists the size of each entry, so the total is known before any data is
// unpacked.
TEST_F(ReaderOptions, ByteProgressWhenSizesAreKnownUpFront)
{
    const QByteArray big(3 << 20, 'x');
    const QString archive =
        makeArchive(QStringLiteral("sizes.zip"), {Item::file("a", big), Item::file("b", "small")},
                    {ARCHIVE_FORMAT_ZIP, 0, {}, {}});
    RecordingDelegate delegate;
    const Extraction result = extract(archive, destination, &delegate);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_GT(delegate.byteProgressCalls, 0);
    // 3 << 20 is 3145728 bytes, and the 5 bytes of "small" make the total 3145733.
    EXPECT_EQ(delegate.lastTotalSize, big.size() + 5);
    EXPECT_EQ(delegate.lastTotalDone, delegate.lastTotalSize);
    EXPECT_TRUE(delegate.totalsMonotonic);
}

// A compressed tar has no list of sizes at the front, so the total in bytes is unknown while it is
// read. Progress must then come only as estimated fractions, never as byte counts.
TEST_F(ReaderOptions, EstimatedProgressForStreams)
{
    const QString archive =
        makeArchive(QStringLiteral("stream.tar.gz"),
                    {Item::file("a", QByteArray(2 << 20, 'y')), Item::file("b", "small")},
                    {0, ARCHIVE_FILTER_GZIP, {}, {}});
    RecordingDelegate delegate;
    const Extraction result = extract(archive, destination, &delegate);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_EQ(delegate.byteProgressCalls, 0);
    EXPECT_GT(delegate.estimatedProgressCalls, 0);
    EXPECT_TRUE(delegate.fractionsInRange);
    EXPECT_TRUE(delegate.totalsMonotonic);
    // An estimate may be rough on the way, but it has to finish at exactly 1.0.
    EXPECT_DOUBLE_EQ(delegate.lastTotalFraction, 1.0);
}

TEST_F(ReaderOptions, EveryEntryIsAnnouncedAndReported)
{
    const QString archive =
        makeArchive(QStringLiteral("three.tar"),
                    {Item::directory("d"), Item::file("d/a", "a"),
                     Item::file("__MACOSX/d/._a", "fork"), Item::file("d/._b", "fork")});
    RecordingDelegate delegate;
    const Extraction result = extract(archive, destination, &delegate);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    ASSERT_EQ(delegate.done.size(), 4);
    EXPECT_EQ(delegate.willExtractPaths.size(), 4);
    QList<bool> forks;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(delegate.done.at(i).index, i);
        EXPECT_EQ(delegate.done.at(i).code, 0);
        // The path announced before an entry is written must be the one reported when it is done,
        // so a caller can match the two.
        EXPECT_EQ(delegate.done.at(i).path, delegate.willExtractPaths.at(i));
        // Checked after the extraction has ended. No option moves a solo item here, so the
        // reported paths must still hold.
        EXPECT_TRUE(QFileInfo::exists(delegate.done.at(i).path));
        forks.append(delegate.done.at(i).resourceFork);
    }
    // Both ways of storing a fork count: a "._" file under "__MACOSX" and a "._" file beside the
    // item. The folder and the ordinary file do not.
    EXPECT_EQ(forks, (QList<bool>{false, false, true, true}));
}

// Twenty entries leave plenty to do after the third, so a stop that is ignored or comes late shows
// up as more than three reports.
TEST_F(ReaderOptions, StopEndsWithTheStoppedCode)
{
    QList<Item> items;
    for (int i = 0; i < 20; ++i)
        items.append(Item::file(QByteArray("f") + QByteArray::number(i), "data"));
    const QString archive =
        makeArchive(QStringLiteral("many.tar.bz2"), items, {0, ARCHIVE_FILTER_BZIP2, {}, {}});
    RecordingDelegate delegate;
    delegate.stopAfterEntries = 3;
    const Extraction result = extract(archive, destination, &delegate);
    EXPECT_EQ(result.code, ORArchiveError::Stopped);
    EXPECT_EQ(delegate.done.size(), 3);
    EXPECT_EQ(ORArchiveError::describe(ORArchiveError::Stopped),
              QStringLiteral("Stopped by the user."));
}

} // namespace
