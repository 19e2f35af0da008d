// The file operations of the finishing step: free names, moves that never replace, and
// removal that never follows links.

#include "ReaderTestSupport.h"

#include "archive/core/ORArchiveFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ReaderTest;

namespace {

// Runs the ORArchiveFiles operations on real files and checks what is on disk afterwards, not just
// the returned bool. The first test only compares strings; each later one builds its own temporary
// folder, so the tests share no state and need no order. Where a whole tree or file must arrive
// unchanged, a snapshot of the source is compared with one of the result. Refused calls are mostly
// followed by a look at what had to stay untouched.
TEST(ReaderFiles, NumberedNamesKeepTheExtension)
{
    // The number goes in front of the last extension, so "a.b.c" with 2 gives "a.b 2.c", but
    // ".tar.gz" counts as one extension. A leading dot, a bare dot at the end and an ending with a
    // space in it are no extension: there the number goes last. Number 1 leaves the name as it is.
    const struct
    {
        const char *name;
        int n;
        const char *expected;
    } cases[] = {
        {"report.pdf", 2, "report 2.pdf"},
        {"report.pdf", 3, "report 3.pdf"},
        {"folder", 2, "folder 2"},
        {"photos.tar.gz", 2, "photos 2.tar.gz"},
        {".profile", 2, ".profile 2"},
        {"Foo.app", 4, "Foo 4.app"},
        {"a.b.c", 2, "a.b 2.c"},
        {"notes.", 2, "notes. 2"},
        {"My File.final draft", 2, "My File.final draft 2"},
        {"report.pdf", 1, "report.pdf"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ORArchiveFiles::numberedName(QString::fromLatin1(c.name), c.n),
                  QString::fromLatin1(c.expected))
            << c.name;
}

// Each step takes the name that the call before it returned, so the next call has to go one number
// further, up to 4.
TEST(ReaderFiles, UniquePathFindsTheFirstFreeName)
{
    QTemporaryDir work;
    const QString report = work.filePath(QStringLiteral("report.pdf"));
    EXPECT_EQ(ORArchiveFiles::uniquePath(report), report);
    makeFile(report, "1");
    EXPECT_EQ(ORArchiveFiles::uniquePath(report), work.filePath(QStringLiteral("report 2.pdf")));
    makeFile(work.filePath(QStringLiteral("report 2.pdf")), "2");
    EXPECT_EQ(ORArchiveFiles::uniquePath(report), work.filePath(QStringLiteral("report 3.pdf")));
    // A dangling link takes its name, too.
    ASSERT_EQ(::symlink("nowhere", QFile::encodeName(work.filePath("report 3.pdf")).constData()),
              0);
    // The link points at nothing, so a check that follows links, as QFileInfo::exists does, would
    // take "report 3.pdf" for free.
    EXPECT_EQ(ORArchiveFiles::uniquePath(report), work.filePath(QStringLiteral("report 4.pdf")));
    QDir().mkpath(work.filePath(QStringLiteral("folder")));
    EXPECT_EQ(ORArchiveFiles::uniquePath(work.filePath(QStringLiteral("folder"))),
              work.filePath(QStringLiteral("folder 2")));
}

TEST(ReaderFiles, UniquePathEndsWhenNoNumberCanHelp)
{
    // A "folder" that is a file: every numbered name fails alike, so the first name comes
    // back at once and using it fails with the real cause.
    QTemporaryDir work;
    const QString file = work.filePath(QStringLiteral("plain"));
    makeFile(file, "x");
    const QString inside = file + QStringLiteral("/report.pdf");
    EXPECT_EQ(ORArchiveFiles::uniquePath(inside), inside);
    makeFile(work.filePath(QStringLiteral("source")), "s");
    // The move can't succeed below a plain file, and a failed move must leave its source where it
    // was.
    EXPECT_FALSE(ORArchiveFiles::moveItem(work.filePath(QStringLiteral("source")), inside));
    EXPECT_TRUE(QFileInfo::exists(work.filePath(QStringLiteral("source"))));
}

TEST(ReaderFiles, MoveNeverReplaces)
{
    QTemporaryDir work;
    makeFile(work.filePath(QStringLiteral("tree/a/b.txt")), "b");
    // The target is relative to the link's own folder, so the link still holds once the whole tree
    // has moved.
    ASSERT_EQ(::symlink("a/b.txt", QFile::encodeName(work.filePath("tree/link")).constData()), 0);
    // Taken before the move, as the source is gone afterwards.
    const QMap<QString, QString> tree = snapshot(work.filePath(QStringLiteral("tree")));

    EXPECT_TRUE(ORArchiveFiles::moveItem(work.filePath(QStringLiteral("tree")),
                                         work.filePath(QStringLiteral("moved"))));
    EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("tree"))));
    EXPECT_EQ(snapshot(work.filePath(QStringLiteral("moved"))), tree);

    makeFile(work.filePath(QStringLiteral("one")), "one");
    makeFile(work.filePath(QStringLiteral("two")), "two");
    // A plain rename() would silently replace "two", so both files are read again to show that
    // neither changed.
    EXPECT_FALSE(ORArchiveFiles::moveItem(work.filePath(QStringLiteral("one")),
                                          work.filePath(QStringLiteral("two"))));
    EXPECT_EQ(readFile(work.filePath(QStringLiteral("one"))), QByteArray("one"));
    EXPECT_EQ(readFile(work.filePath(QStringLiteral("two"))), QByteArray("two"));
    // A missing source is a failure here, while removeItem takes a missing path as success.
    EXPECT_FALSE(ORArchiveFiles::moveItem(work.filePath(QStringLiteral("absent")),
                                          work.filePath(QStringLiteral("three"))));
}

TEST(ReaderFiles, MoveAcrossFileSystemsCopiesThenRemoves)
{
    QTemporaryDir work;
    QTemporaryDir other(QStringLiteral("/dev/shm/tarnvale-move-XXXXXX"));
    struct stat a, b;
    // Both stat calls must succeed before the device numbers are compared. On one shared device a
    // rename would do, and the copying would go untested.
    if (!other.isValid() || ::stat(QFile::encodeName(work.path()).constData(), &a) != 0 ||
        ::stat(QFile::encodeName(other.path()).constData(), &b) != 0 || a.st_dev == b.st_dev)
        GTEST_SKIP() << "no second file system at hand";

    // Private mode 0600, so that a copy made with looser default permissions shows in the check
    // further down.
    makeFile(work.filePath(QStringLiteral("tree/a/b.txt")), "b", 0600);
    makeFile(work.filePath(QStringLiteral("tree/c.bin")), QByteArray(3 << 20, 'c'));
    ASSERT_EQ(::symlink("a/b.txt", QFile::encodeName(work.filePath("tree/link")).constData()), 0);
    const QMap<QString, QString> tree = snapshot(work.filePath(QStringLiteral("tree")));
    const QString target = other.filePath(QStringLiteral("tree"));
    EXPECT_TRUE(ORArchiveFiles::moveItem(work.filePath(QStringLiteral("tree")), target));
    EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("tree"))));
    EXPECT_EQ(snapshot(target), tree);
    EXPECT_EQ(QFileInfo(target + QStringLiteral("/a/b.txt")).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions());
    // Nothing else was left beside the target.
    EXPECT_EQ(QDir(other.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("tree")});

    makeFile(work.filePath(QStringLiteral("x")), "x");
    // The target now exists as a folder, so this move across file systems is refused and its
    // source stays.
    EXPECT_FALSE(ORArchiveFiles::moveItem(work.filePath(QStringLiteral("x")), target));
    EXPECT_TRUE(QFileInfo::exists(work.filePath(QStringLiteral("x"))));
}

TEST(ReaderFiles, CopyMakesANewFileWithTheSameDataModeAndDate)
{
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("source.bin"));
    makeFile(source, QByteArray(3 << 20, 's'), 0640);
    // A fixed past date in whole seconds: a copy that merely got the current time can't match it.
    const QDateTime date(QDate(2010, 5, 6), QTime(7, 8, 9), Qt::UTC);
    {
        // setFileTime needs an open file; the scope closes it again before the copy starts.
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(date, QFileDevice::FileModificationTime));
    }
    const QString copy = work.filePath(QStringLiteral("copy.bin"));
    ASSERT_TRUE(ORArchiveFiles::copyFile(source, copy));
    EXPECT_EQ(snapshot(work.path()).value(QStringLiteral("copy.bin")),
              snapshot(work.path()).value(QStringLiteral("source.bin")));
    EXPECT_EQ(QFileInfo(copy).lastModified().toUTC(), date);
    EXPECT_EQ(QFileInfo(copy).permissions(), QFileInfo(source).permissions());

    // Neither an existing file nor a link is written through.
    makeFile(work.filePath(QStringLiteral("taken")), "mine");
    EXPECT_FALSE(ORArchiveFiles::copyFile(source, work.filePath(QStringLiteral("taken"))));
    EXPECT_EQ(readFile(work.filePath(QStringLiteral("taken"))), QByteArray("mine"));
    ASSERT_EQ(::symlink("source.bin", QFile::encodeName(work.filePath("link")).constData()), 0);
    // The link leads to a readable file, so the refusal comes from its being a link, not from
    // missing data.
    EXPECT_FALSE(ORArchiveFiles::copyFile(work.filePath(QStringLiteral("link")),
                                          work.filePath(QStringLiteral("through-link"))));
    EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("through-link"))));
}

TEST(ReaderFiles, RemoveTakesLockedFoldersAndNeverFollowsLinks)
{
    QTemporaryDir work;
    makeFile(work.filePath(QStringLiteral("keep/precious.txt")), "precious");
    makeFile(work.filePath(QStringLiteral("gone/locked/inner.txt")), "inner", 0400);
    // An absolute link out of the doomed tree: removal must take the link itself and leave "keep"
    // alone.
    ASSERT_EQ(::symlink(QFile::encodeName(work.filePath("keep")).constData(),
                        QFile::encodeName(work.filePath("gone/to-keep")).constData()),
              0);
    // Without write permission on the folder, an ordinary user can't unlink what is in it, so
    // removal has to unlock it first. The mode is set last because creating the inner file needs
    // that same permission.
    ASSERT_EQ(::chmod(QFile::encodeName(work.filePath("gone/locked")).constData(), 0500), 0);

    EXPECT_TRUE(ORArchiveFiles::removeItem(work.filePath(QStringLiteral("gone"))));
    EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("gone"))));
    EXPECT_EQ(readFile(work.filePath(QStringLiteral("keep/precious.txt"))), QByteArray("precious"));

    // A path that doesn't exist counts as removed.
    EXPECT_TRUE(ORArchiveFiles::removeItem(work.filePath(QStringLiteral("never there"))));
    makeFile(work.filePath(QStringLiteral("file")), "f");
    EXPECT_TRUE(ORArchiveFiles::removeItem(work.filePath(QStringLiteral("file"))));
    EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("file"))));
    // The root folder and an empty path are refused outright.
    EXPECT_FALSE(ORArchiveFiles::removeItem(QStringLiteral("/")));
    EXPECT_FALSE(ORArchiveFiles::removeItem(QString()));
}

} // namespace
