// The listing handle that the archive browser uses: entries by index, their data on demand,
// encryption and passwords, the common top folder, and extraction of single entries.

#include "ReaderTestSupport.h"

#include "archive/ORArchiveReader.h"
#include "archive/core/ORArchiveError.h"
#include "archive/listing/ORArchiveHandle.h"
#include "archive/names/OREncodings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <archive.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace ReaderTest;

namespace {

class ReaderListing : public ::testing::Test
{
protected:
    QString make(const QString &name, const QList<Item> &items, const WriteOptions &options = {})
    {
        const QString path = work.filePath(name);
        writeArchive(path, items, options);
        return path;
    }

    QTemporaryDir work;
};

struct ListingFormat
{
    const char *name;
    const char *file;
    WriteOptions options;
};

void PrintTo(const ListingFormat &f, std::ostream *os)
{
    *os << f.name;
}

class ReaderListingFormats : public ReaderListing,
                             public ::testing::WithParamInterface<ListingFormat>
{
};

TEST_P(ReaderListingFormats, ListsEntriesInOrderWithTheirAttributesAndData)
{
    Item docs = Item::directory("docs/");
    docs.mtime = 1400000000;
    Item a = Item::file("docs/a.txt", "alpha\n");
    a.mtime = 1400000100;
    Item b = Item::file("docs/sub/b.bin", QByteArray(200000, 'b'));
    const QString archive =
        make(QString::fromLatin1(GetParam().file), {docs, a, b}, GetParam().options);

    const auto handle = ORArchiveReader::openForListing(archive);
    ASSERT_NE(handle, nullptr);
    ASSERT_EQ(handle->entryCount(), 3);
    // Indices are the reader's order (7-Zip's writer puts folders last); find them by name.
    QHash<QString, int> index;
    for (int i = 0; i < handle->entryCount(); ++i)
        index.insert(handle->entryName(i), i);
    ASSERT_EQ(index.size(), 3);
    const int d = index.value(QStringLiteral("docs/"), -1);
    const int ia = index.value(QStringLiteral("docs/a.txt"), -1);
    const int ib = index.value(QStringLiteral("docs/sub/b.bin"), -1);
    ASSERT_TRUE(d >= 0 && ia >= 0 && ib >= 0);
    EXPECT_TRUE(handle->entryIsDirectory(d));
    EXPECT_FALSE(handle->entryIsDirectory(ia));
    EXPECT_EQ(handle->entrySize(ia), 6);
    EXPECT_EQ(handle->entrySize(ib), 200000);
    EXPECT_EQ(handle->entryModificationDate(ia).toSecsSinceEpoch(), 1400000100);
    EXPECT_FALSE(handle->isEncrypted());
    EXPECT_EQ(handle->commonTopDirectory(), QStringLiteral("docs"));

    // Data in any order, more than once.
    EXPECT_EQ(handle->entryContents(ib), QByteArray(200000, 'b'));
    EXPECT_EQ(handle->entryContents(ia), QByteArray("alpha\n"));
    EXPECT_EQ(handle->entryContents(ib).size(), 200000);
    EXPECT_TRUE(handle->entryContents(d).isEmpty());
    EXPECT_EQ(handle->lastError(), 0);
    EXPECT_TRUE(handle->entryContents(7).isEmpty());
    EXPECT_TRUE(handle->entryName(-1).isEmpty());
}

const ListingFormat listingFormats[] = {
    {"zip", "l.zip", {ARCHIVE_FORMAT_ZIP, 0, {}, {}}},
    {"tar_xz", "l.tar.xz", {ARCHIVE_FORMAT_TAR_PAX_RESTRICTED, ARCHIVE_FILTER_XZ, {}, {}}},
    {"sevenzip", "l.7z", {ARCHIVE_FORMAT_7ZIP, 0, {}, {}}},
    {"cpio", "l.cpio", {ARCHIVE_FORMAT_CPIO_SVR4_NOCRC, 0, {}, {}}},
};

INSTANTIATE_TEST_SUITE_P(Formats, ReaderListingFormats, ::testing::ValuesIn(listingFormats),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReaderListing, CommonTopDirectoryNeedsOneFolderHoldingEverything)
{
    const struct
    {
        QList<Item> items;
        const char *top; // null: none
    } cases[] = {
        {{Item::file("x/y/z.txt", "z")}, "x"},
        {{Item::file("./x/a", "a"), Item::file("x/b", "b")}, "x"},
        {{Item::directory("only/")}, "only"},
        {{Item::file("a.txt", "a")}, nullptr},
        {{Item::file("x/a", "a"), Item::file("y/b", "b")}, nullptr},
        {{Item::file("x/a", "a"), Item::file("top.txt", "t")}, nullptr},
    };
    int n = 0;
    for (const auto &c : cases) {
        const auto handle =
            ORArchiveReader::openForListing(make(QStringLiteral("c%1.tar").arg(n++), c.items));
        ASSERT_NE(handle, nullptr);
        if (c.top)
            EXPECT_EQ(handle->commonTopDirectory(), QString::fromLatin1(c.top));
        else
            EXPECT_TRUE(handle->commonTopDirectory().isNull()) << n;
    }
}

TEST_F(ReaderListing, EncryptedEntriesNeedTheRightPassword)
{
    const QString archive = make(QStringLiteral("locked.zip"),
                                 {Item::file("a.txt", "secret data\n"), Item::file("b.txt", "b")},
                                 {ARCHIVE_FORMAT_ZIP, 0, "zip:encryption=aes256", "secret"});
    const auto handle = ORArchiveReader::openForListing(archive);
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(handle->isEncrypted());
    EXPECT_TRUE(handle->entryIsEncrypted(0));
    EXPECT_EQ(handle->entryName(0), QStringLiteral("a.txt"));

    EXPECT_TRUE(handle->entryContents(0).isEmpty());
    EXPECT_EQ(handle->lastError(), ORArchiveError::NeedsPassword);
    handle->setPassword(QStringLiteral("wrong"));
    EXPECT_TRUE(handle->entryContents(0).isEmpty());
    EXPECT_EQ(handle->lastError(), ORArchiveError::WrongPassword);
    handle->setPassword(QStringLiteral("secret"));
    EXPECT_EQ(handle->entryContents(0), QByteArray("secret data\n"));
    EXPECT_EQ(handle->entryContents(1), QByteArray("b"));
    EXPECT_EQ(handle->lastError(), 0);
}

TEST_F(ReaderListing, ExtractsOneEntryUnderAFreeName)
{
    const QString archive =
        make(QStringLiteral("one.tar.gz"),
             {Item::directory("docs"), Item::file("docs/a.txt", "alpha\n", 0640),
              Item::linkItem(Item::Symlink, "docs/near", "a.txt"),
              Item::linkItem(Item::Symlink, "docs/far", "../../../etc/passwd"),
              Item::linkItem(Item::Hardlink, "docs/same.txt", "docs/a.txt")},
             {0, ARCHIVE_FILTER_GZIP, {}, {}});
    const auto handle = ORArchiveReader::openForListing(archive);
    ASSERT_NE(handle, nullptr);
    ASSERT_EQ(handle->entryCount(), 5);
    const QString folder = work.filePath(QStringLiteral("drop"));
    QDir().mkpath(folder);

    EXPECT_EQ(handle->extractEntry(1, folder), folder + QStringLiteral("/a.txt"));
    EXPECT_EQ(handle->extractEntry(1, folder), folder + QStringLiteral("/a 2.txt"));
    EXPECT_EQ(readFile(folder + QStringLiteral("/a 2.txt")), QByteArray("alpha\n"));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(folder + QStringLiteral("/a.txt")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0707, 0600u); // the archive's 0640, without rights for others
    EXPECT_EQ(handle->extractEntry(0, folder), folder + QStringLiteral("/docs"));
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/docs")).isDir());
    EXPECT_EQ(handle->extractEntry(2, folder), folder + QStringLiteral("/near"));
    EXPECT_EQ(QFileInfo(folder + QStringLiteral("/near")).symLinkTarget(),
              folder + QStringLiteral("/a.txt"));
    // A hard link comes out as a copy of its target's data.
    EXPECT_EQ(handle->extractEntry(4, folder), folder + QStringLiteral("/same.txt"));
    EXPECT_EQ(readFile(folder + QStringLiteral("/same.txt")), QByteArray("alpha\n"));
    EXPECT_EQ(handle->entryContents(4), QByteArray("alpha\n"));

    // A link that leads out is not made.
    EXPECT_TRUE(handle->extractEntry(3, folder).isEmpty());
    EXPECT_EQ(handle->lastError(), ORArchiveError::UnsafePath);
    EXPECT_FALSE(QFileInfo(folder + QStringLiteral("/far")).exists() ||
                 QFileInfo(folder + QStringLiteral("/far")).isSymLink());
    EXPECT_TRUE(handle->extractEntry(1, work.filePath(QStringLiteral("no such folder"))).isEmpty());
}

TEST_F(ReaderListing, NamesFollowTheChosenEncoding)
{
    const quint32 koi8 = OREncodings::encodingForName(QStringLiteral("KOI8-R"));
    const quint32 cp1251 = OREncodings::encodingForName(QStringLiteral("windows-1251"));
    const QByteArray stored = OREncodings::encode(QStringLiteral("Привет"), koi8);
    const auto handle = ORArchiveReader::openForListing(
        make(QStringLiteral("koi.tar"), {Item::file(stored, "x"), Item::file("plain", "p")},
             {ARCHIVE_FORMAT_TAR_USTAR, 0, {}, {}}));
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->entryRawName(0).bytes(), stored);
    handle->setNameEncoding(koi8);
    EXPECT_EQ(handle->entryName(0), QStringLiteral("Привет"));
    handle->setNameEncoding(cp1251);
    EXPECT_EQ(handle->entryName(0), OREncodings::decode(stored, cp1251));
    EXPECT_EQ(handle->entryName(1), QStringLiteral("plain"));
}

TEST_F(ReaderListing, CompressedSingleFileListsOneEntry)
{
    const QString archive = make(QStringLiteral("notes.txt.bz2"), {Item::file("data", "notes\n")},
                                 {ARCHIVE_FORMAT_RAW, ARCHIVE_FILTER_BZIP2, {}, {}});
    const auto handle = ORArchiveReader::openForListing(archive);
    ASSERT_NE(handle, nullptr);
    ASSERT_EQ(handle->entryCount(), 1);
    EXPECT_EQ(handle->entryName(0), QStringLiteral("notes.txt"));
    EXPECT_EQ(handle->entryContents(0), QByteArray("notes\n"));
}

TEST_F(ReaderListing, NoHandleForWhatIsNoArchiveAndAnErrorForADamagedOne)
{
    makeFile(work.filePath(QStringLiteral("text.zip")), "hello, not an archive\n");
    EXPECT_EQ(ORArchiveReader::openForListing(work.filePath(QStringLiteral("text.zip"))), nullptr);
    EXPECT_EQ(ORArchiveReader::openForListing(work.filePath(QStringLiteral("missing.zip"))),
              nullptr);

    // A tar.gz cut in the middle of its data.
    const QString whole =
        make(QStringLiteral("whole.tar.gz"),
             {Item::file("a", QByteArray(100000, 'a')), Item::file("b", QByteArray(100000, 'b'))},
             {0, ARCHIVE_FILTER_GZIP, {}, {}});
    QByteArray bytes = readFile(whole);
    bytes.truncate(bytes.size() / 2);
    const QString cut = work.filePath(QStringLiteral("cut.tar.gz"));
    makeFile(cut, bytes);
    const auto handle = ORArchiveReader::openForListing(cut);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->lastError(), ORArchiveError::DamagedData);
}

} // namespace
