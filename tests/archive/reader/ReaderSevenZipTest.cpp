// The 7-Zip backend: encrypted 7z with encrypted names asks for the password before the
// listing, formats only 7-Zip reads extract with the names and bytes 7-Zip gives, and its
// listing is read field by field.

#include "ReaderTestSupport.h"

#include "archive/ORArchiveReader.h"
#include "archive/backends/OR7zipBackend.h"
#include "archive/core/ORArchiveError.h"
#include "archive/core/ORArchiveFiles.h"
#include "archive/extraction/ORArchiveExtractor.h"
#include "archive/listing/ORArchiveHandle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace ReaderTest;

namespace {

// An archive whose names are encrypted too (-mhe=on), made by 7zz under a misleading name:
// the backend is chosen by content.
class ReaderEncryptedNames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 7zz runs inside this folder, so the archive stores the names as "notes/a.txt" and
        // "b.txt". These are the same relative paths that snapshot(source) yields, which lets the
        // tests compare the two trees directly.
        source = work.filePath(QStringLiteral("source"));
        makeFile(source + QStringLiteral("/notes/a.txt"), QByteArray("alpha ").repeated(1000));
        makeFile(source + QStringLiteral("/b.txt"), "beta\n");
        archive = work.filePath(QStringLiteral("hidden.zip"));
        // -t7z is needed because 7zz would otherwise take the format from the .zip suffix. -mhe=on
        // encrypts the header as well, so even the list of names cannot be read without the
        // password.
        run(QStringLiteral("7zz"),
            {"a", "-bd", "-t7z", "-psecret", "-mhe=on", archive, "notes", "b.txt"}, source);
        destination = work.filePath(QStringLiteral("out"));
        QDir().mkpath(destination);
    }

    // gtest builds a new fixture object for each test, so every test gets its own folder, and the
    // folder is removed together with the object.
    QTemporaryDir work;
    QString source;
    QString archive;
    QString destination;
};

TEST_F(ReaderEncryptedNames, PasswordsInTurn)
{
    // passwords are handed out one per request, code is the final result, and requests counts the
    // questions, including one that got no answer.
    struct Case
    {
        const char *name;
        QStringList passwords;
        int code;
        int requests;
    };
    // With {"nope"} the first request gets the wrong password and the second finds the list empty,
    // which makes two requests and WrongPassword. With an empty list the first request already
    // goes unanswered, so the result is NeedsPassword after one.
    const Case cases[] = {
        {"right", {"secret"}, ORArchiveError::NoError, 1},
        {"wrong then right", {"nope", "secret"}, ORArchiveError::NoError, 2},
        {"wrong only", {"nope"}, ORArchiveError::WrongPassword, 2},
        {"none", {}, ORArchiveError::NeedsPassword, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case extracts into a folder of its own, such as "out/wrong only", so what an
        // earlier case wrote cannot hide or fake a result.
        const QString out = destination + QLatin1Char('/') + QString::fromLatin1(c.name);
        RecordingDelegate delegate;
        delegate.passwords = c.passwords;
        const Extraction result = extract(archive, out, &delegate);
        // The names are encrypted, so a bad password can already end parse(). The parse code
        // therefore goes first, and the code of the extraction counts when parsing succeeded.
        const int code =
            result.parseCode != ORArchiveError::NoError ? result.parseCode : result.code;
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(delegate.passwordRequests, c.requests);
        if (c.code == ORArchiveError::NoError) {
            EXPECT_EQ(difference(snapshot(result.createdItem), snapshot(source)), "");
        } else {
            // Nothing of the archive is left, neither in the destination nor beside it.
            EXPECT_TRUE(snapshot(out).isEmpty());
            // The folders of earlier successful cases are still here, so the destination cannot be
            // expected to be empty. The full list is compared with the visible folders alone: a
            // loose file or a hidden item would appear on the left side and not on the right.
            EXPECT_EQ(QDir(destination)
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot |
                                     QDir::System),
                      QDir(destination).entryList(QDir::Dirs | QDir::NoDotAndDotDot));
        }
    }
}

TEST_F(ReaderEncryptedNames, ThePasswordIsAskedBeforeTheListing)
{
    const auto reader = ORArchiveReader::openForExtraction(archive);
    ASSERT_NE(reader, nullptr);
    RecordingDelegate delegate;
    delegate.passwords = {QStringLiteral("secret")};
    reader->setDelegate(&delegate);
    ASSERT_EQ(reader->parse(), ORArchiveError::NoError);
    EXPECT_EQ(delegate.passwordRequests, 1);
    EXPECT_TRUE(reader->caresAboutPasswordEncoding() == false);

    // Without a password the listing handle has no names to show.
    const auto handle = ORArchiveReader::openForListing(archive);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->entryCount(), 0);
    EXPECT_EQ(handle->lastError(), ORArchiveError::NeedsPassword);
}

// Every item under root whose name begins with ".tarnvale-" (the private folders of the
// reader), read by the bytes of each name.
QList<QByteArray> privateFolders(const QByteArray &root)
{
    QList<QByteArray> found;
    DIR *dir = ::opendir(root.constData());
    if (!dir)
        return found;
    while (const dirent *item = ::readdir(dir)) {
        const QByteArray name(item->d_name);
        if (name == "." || name == "..")
            continue;
        const QByteArray path = root + '/' + name;
        if (name.startsWith(".tarnvale-"))
            found.append(path);
        struct stat st;
        if (::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode))
            found += privateFolders(path);
    }
    ::closedir(dir);
    return found;
}

// The private folder 7zz unpacks into lies inside the reader's destination and is gone when
// unarchive() returns, whatever the names 7zz wrote (also bytes that are not UTF-8) and
// however the extraction ended; nothing is left beside the destination.
TEST(ReaderSevenZip, ItsPrivateFolderIsGoneWhenTheExtractionEnds)
{
    struct Case
    {
        const char *name;
        QByteArray fileName;
        QString password;
        int stopAfterEntries;
        int code;
    };
    const Case cases[] = {
        {"plain name", "a.txt", "secret", -1, ORArchiveError::NoError},
        {"name not UTF-8", "na\xffme.txt", "secret", -1, ORArchiveError::NoError},
        {"name not UTF-8, stopped", "na\xffme.txt", "secret", 1, ORArchiveError::Stopped},
        {"name not UTF-8, wrong password", "na\xffme.txt", "wrong", -1, ORArchiveError::NoError},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir work;
        const QByteArray source = QFile::encodeName(work.filePath(QStringLiteral("src")));
        QDir().mkpath(QFile::decodeName(source));
        for (const QByteArray &name : {c.fileName, QByteArray("z.txt")}) {
            const int fd = ::open((source + '/' + name).constData(), O_WRONLY | O_CREAT, 0644);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, "alpha\n", 6), 6);
            ::close(fd);
        }
        const QString archive = work.filePath(QStringLiteral("locked.7z"));
        run(QStringLiteral("7zz"), {"a", "-bd", "-psecret", archive, "."},
            QFile::decodeName(source));

        const QString parent = work.filePath(QStringLiteral("job"));
        const QString destination = parent + QStringLiteral("/tmp");
        QDir().mkpath(destination);
        RecordingDelegate delegate;
        delegate.passwords = {c.password};
        delegate.stopAfterEntries = c.stopAfterEntries;
        const auto reader = ORArchiveReader::openForExtraction(archive);
        ASSERT_NE(reader, nullptr);
        reader->setDelegate(&delegate);
        reader->setAlwaysRenamesFiles(true);
        ASSERT_EQ(reader->parse(), ORArchiveError::NoError);
        reader->setDestination(destination);
        EXPECT_EQ(reader->unarchive(), c.code);
        if (c.password == "secret" && c.code == ORArchiveError::NoError) {
            EXPECT_TRUE(delegate.errorCodes().isEmpty());
            EXPECT_EQ(readFile(reader->createdItem() + QStringLiteral("/z.txt")), "alpha\n");
        } else if (c.code == ORArchiveError::NoError) {
            EXPECT_FALSE(delegate.errorCodes().isEmpty());
        }
        // Checked while the reader still exists, as the job places its items then.
        EXPECT_EQ(privateFolders(QFile::encodeName(parent)), QList<QByteArray>());
        EXPECT_EQ(QDir(parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("tmp")});
        // QTemporaryDir cannot remove the name that is not UTF-8.
        ORArchiveFiles::removeItem(source);
    }
}

// Samples that libarchive refuses and 7zz reads extract with the names and bytes that 7zz
// itself gives.
class ReaderSevenZipSamples : public ::testing::TestWithParam<const char *>
{
};

// 7zz and the reader unpack the same sample into two separate folders, and the two trees are then
// compared by path, kind, size and content.
TEST_P(ReaderSevenZipSamples, ExtractLikeSevenZip)
{
    const QString sample =
        fixturesDir() + QStringLiteral("/formats/") + QString::fromLatin1(GetParam());
    ASSERT_TRUE(QFileInfo::exists(sample));
    QTemporaryDir work;
    const QString expected = work.filePath(QStringLiteral("expected"));
    // -y answers any question of 7zz with yes, and -o takes its folder without a space in between,
    // hence the joined string.
    run(QStringLiteral("7zz"), {"x", "-bd", "-y", QStringLiteral("-o") + expected, sample});

    RecordingDelegate delegate;
    // The last argument turns the enclosing folder off. The entries then land directly in "out",
    // at the same depth as those that 7zz writes into "expected".
    const Extraction result =
        extract(sample, work.filePath(QStringLiteral("out")), &delegate, true);
    ASSERT_EQ(result.parseCode, ORArchiveError::NoError);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_TRUE(delegate.errorCodes().isEmpty());
    const QMap<QString, QString> actual = snapshot(work.filePath(QStringLiteral("out")));
    // Two empty trees have no difference, so without this check a run that extracted nothing on
    // both sides would pass.
    EXPECT_FALSE(actual.isEmpty());
    EXPECT_EQ(difference(actual, snapshot(expected)), "");
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ReaderSevenZipSamples,
    ::testing::Values("arj/t.arj", "msi/msi_with_external_cab.msi", "z01/CC0.2.json-split.zip"),
    [](const auto &info) {
        // The suffix becomes the test's name: "arj", "msi" and "zip". gtest wants these names
        // unique, so another sample with one of these suffixes needs a different naming rule.
        return QFileInfo(QString::fromLatin1(info.param)).suffix().toStdString();
    });

TEST(ReaderSevenZipListing, FieldsOfEachEntry)
{
    // The block after "--" describes the archive and the entries start after the long dashed line,
    // so "Path = x.7z" must not become an entry. "pipe" is followed by the next Path without a
    // blank line, so a new Path has to close the entry before it.
    const QByteArray output = "Listing archive: x.7z\n"
                              "--\n"
                              "Path = x.7z\n"
                              "Type = 7z\n"
                              "\n"
                              "----------\n"
                              "Path = dir\n"
                              "Size = 0\n"
                              "Modified = 2020-01-02 03:04:05.1234567\n"
                              "Attributes = D drwxr-x---\n"
                              "Encrypted = -\n"
                              "\n"
                              "Path = dir/run\n"
                              "Size = 12\n"
                              "Modified = \n"
                              "Attributes = A -rwsr-xr-x\n"
                              "Encrypted = +\n"
                              "\n"
                              "Path = old\\style\n"
                              "Size = 3\n"
                              "Attributes = DA\n"
                              "\n"
                              "Path = link\n"
                              "Size = 4\n"
                              "Attributes = A lrwxrwxrwx\n"
                              "Symbolic Link = dir\n"
                              "\n"
                              "Path = bare-link\n"
                              "Size = 5\n"
                              "Attributes = A lrwxrwxrwx\n"
                              "\n"
                              "Path = pipe\n"
                              "Attributes = A prw-r--r--\n"
                              "Path = caf\xc3\xa9.txt\n"
                              "Size = 5\n"
                              "Position = \n";
    QList<ORBackendEntry> entries;
    ASSERT_TRUE(OR7zipBackend::parseListing(output, &entries));
    // The seven are dir, dir/run, old\style, link, bare-link, pipe and the name with the accent.
    ASSERT_EQ(entries.size(), 7);

    EXPECT_EQ(entries[0].name, QByteArray("dir"));
    EXPECT_EQ(entries[0].type, ORBackendEntry::Directory);
    // In "drwxr-x---" the d gives the type, and rwx, r-x and --- give 7, 5 and 0.
    EXPECT_EQ(entries[0].permissions, 0750u);
    EXPECT_TRUE(entries[0].hasModificationTime);
    // The listing has seven decimals, which are units of 100 ns: 1234567 * 100 = 123456700.
    EXPECT_EQ(entries[0].modificationNanoseconds, 123456700);
    EXPECT_FALSE(entries[0].encrypted);

    EXPECT_EQ(entries[1].type, ORBackendEntry::File);
    EXPECT_EQ(entries[1].size, 12);
    // The s in the owner's execute place stands for set-user-ID together with execute, so
    // "rwsr-xr-x" is 04000 + 0755.
    EXPECT_EQ(entries[1].permissions, 04755u);
    // "Modified = " with nothing behind it means that no time is known, not a time of zero.
    EXPECT_FALSE(entries[1].hasModificationTime);
    EXPECT_TRUE(entries[1].encrypted);

    EXPECT_EQ(entries[2].type, ORBackendEntry::Directory); // Windows attributes alone

    EXPECT_EQ(entries[3].type, ORBackendEntry::Symlink);
    EXPECT_EQ(entries[3].linkTarget, QByteArray("dir"));

    // A link whose target is only in its data, and a fifo, are not made.
    EXPECT_EQ(entries[4].type, ORBackendEntry::Special);
    // The leading p marks a fifo. This entry has no Size line either, which must not make the
    // listing fail.
    EXPECT_EQ(entries[5].type, ORBackendEntry::Special);
    EXPECT_EQ(entries[6].name, QByteArray("caf\xc3\xa9.txt"));
    EXPECT_TRUE(entries[6].nameIsUnicode);
    // This size stands after the second of two Path lines without a blank line between them, so it
    // has to go to this entry and not to "pipe". The empty Position line at the end changes
    // nothing.
    EXPECT_EQ(entries[6].size, 5);

    // Output without an archive type is no listing.
    EXPECT_FALSE(
        OR7zipBackend::parseListing("ERROR: x.7z : Can not open the file as archive\n", &entries));
}

} // namespace

namespace {

// Encrypted 7z written by another tool (libarchive's test samples, password "12345678"),
// with plain and with encrypted names.
TEST(ReaderSevenZipSamples, EncryptedSamplesOfAnotherTool)
{
    struct Case
    {
        const char *sample;
        const char *file;
    };
    const Case cases[] = {
        {"7z/test_read_format_7zip_encryption.7z", "bar.txt"},
        {"7z/test_read_format_7zip_encryption_header.7z", "bar.txt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sample);
        QTemporaryDir work;
        const QString archive =
            fixturesDir() + QStringLiteral("/archives/") + QString::fromLatin1(c.sample);
        const QString expected = work.filePath(QStringLiteral("expected"));
        // The password goes to 7zz through its standard input, which run() cannot do. tryRun()
        // reports no test failure by itself, so the check for the unpacked file below decides
        // whether 7zz succeeded.
        tryRun(QStringLiteral("7zz"), {"x", "-bd", "-y", QStringLiteral("-o") + expected, archive},
               QString(), "12345678\n");
        ASSERT_TRUE(QFileInfo::exists(expected + QLatin1Char('/') + QString::fromLatin1(c.file)));

        RecordingDelegate delegate;
        // The first password is wrong on purpose: the reader has to ask a second time, and the
        // failed try must leave no error on any entry.
        delegate.passwords = {QStringLiteral("password"), QStringLiteral("12345678")};
        const QString out = work.filePath(QStringLiteral("out"));
        const Extraction result = extract(archive, out, &delegate, true);
        ASSERT_EQ(result.code, ORArchiveError::NoError);
        EXPECT_EQ(delegate.passwordRequests, 2);
        EXPECT_TRUE(delegate.errorCodes().isEmpty());
        EXPECT_EQ(difference(snapshot(out), snapshot(expected)), "");
    }
}

} // namespace

namespace {

// The percentages of "7zz x -bsp1" as it writes them: each one overwritten with backspaces,
// a number cut in two between reads, and the closing texts.
TEST(ReaderSevenZipProgress, PercentagesOfItsOutput)
{
    // -1 means that no percentage was found. A number that was wiped with backspaces still counts
    // (0 in the second case), a number without its % sign does not ("  4" leaves 42 standing), and
    // a % inside a file name is ignored ("notes/100%.txt" also leaves 42).
    const struct
    {
        QByteArray output;
        int percent;
    } cases[] = {
        {"Extracting archive: big.7z\n--\nPath = big.7z\n", -1},
        {"\n  0%\b\b\b\b    \b\b\b\b", 0},
        {"  0%\b\b\b\b    \b\b\b\b  3% - text.txt\b\b\b\b\b\b\b\b\b\b\b\b\b\b", 3},
        {"  3% - text.txt\b\b\b\b\b\b\b\b\b\b\b\b\b\b 42% 7 - notes/100%.txt", 42},
        {" 99% - a\b\b\b\b\b\b\b 100% 2", 100},
        {" 42% - a\b\b\b\b\b\b\b  4", 42},
        {"\b\b\b\b    \b\b\b\bEverything is Ok\n\nSize:       31254197\n", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OR7zipBackend::lastPercent(c.output), c.percent) << c.output.toStdString();
}

// A delegate that keeps every total it was told, and whether data had been written then.
class ProgressRecorder : public RecordingDelegate
{
public:
    // An entryDone of 0 next to a totalDone above 0 is how the test below recognises progress made
    // before an entry's data was written.
    struct Report
    {
        qint64 entryDone;
        qint64 totalDone;
        qint64 totalSize;
    };
    QList<Report> reports;

    void extractionProgress(ORArchiveExtractor *extractor, const OREntryProperties &entry,
                            qint64 entryDone, qint64 entrySize, qint64 totalDone,
                            qint64 totalSize) override
    {
        reports.append({entryDone, totalDone, totalSize});
        // The base class still has to see the numbers, since it keeps totalsMonotonic, which the
        // test checks at the end.
        RecordingDelegate::extractionProgress(extractor, entry, entryDone, entrySize, totalDone,
                                              totalSize);
    }
};

// 7zz unpacks the whole archive before the first entry's data is read: the job's progress
// follows its percentages meanwhile, then reaches the total.
TEST(ReaderSevenZipProgress, FollowsSevenZipWhileItUnpacks)
{
    QTemporaryDir work;
    // A few MB of text in PPMd, which 7zz unpacks slowly enough to report on the way.
    QByteArray text;
    // A fixed seed gives the same text on every run. The unsigned arithmetic wraps at 32 bits,
    // which is well defined.
    quint32 seed = 12345;
    while (text.size() < 6 * 1024 * 1024) {
        seed = seed * 1103515245u + 12345u;
        // A number has at most five digits and is followed by a space, or by a newline when the
        // seed is divisible by 7. The loop therefore passes 6 MiB by five bytes at most.
        text += QByteArray::number(seed % 99991) + (seed % 7 ? ' ' : '\n');
    }
    makeFile(work.filePath(QStringLiteral("src/text.txt")), text);
    makeFile(work.filePath(QStringLiteral("src/small.txt")), "small\n");
    const QString archive = work.filePath(QStringLiteral("big.7z"));
    // Encrypted, so that 7zz reads it rather than libarchive.
    run(QStringLiteral("7zz"),
        {"a", "-bd", "-m0=PPMd", "-mx=9", "-psecret", archive, "text.txt", "small.txt"},
        work.filePath(QStringLiteral("src")));

    ProgressRecorder delegate;
    delegate.passwords = {QStringLiteral("secret")};
    const Extraction result = extract(archive, work.filePath(QStringLiteral("out")), &delegate);
    ASSERT_EQ(result.code, ORArchiveError::NoError);
    EXPECT_EQ(readFile(result.createdItem + QStringLiteral("/text.txt")), text);

    ASSERT_FALSE(delegate.reports.isEmpty());
    // The 6 is the length of "small\n", the other file in the archive.
    const qint64 total = text.size() + 6;
    int whileUnpacking = 0;
    for (const ProgressRecorder::Report &report : delegate.reports) {
        EXPECT_EQ(report.totalSize, total);
        // Nothing of the entry is done yet, but the total lies strictly between its ends: such a
        // report is counted as one from the unpacking phase.
        if (report.entryDone == 0 && report.totalDone > 0 && report.totalDone < total)
            ++whileUnpacking;
    }
    EXPECT_GT(whileUnpacking, 0) << "no progress while 7zz unpacked";
    EXPECT_TRUE(delegate.totalsMonotonic);
    // The estimate taken from the percentages must not leave the job short of its total once the
    // real data has been written.
    EXPECT_EQ(delegate.reports.last().totalDone, total);
}

} // namespace
