// The program's temporary folder is private to the user and never a link or a shared
// folder.
#include "platform/ORTempFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t modeOf(const QString &path)
{
    struct stat st;
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
}

class TempFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        runtime = qgetenv("XDG_RUNTIME_DIR");
        cache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath("run")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath("cache")));
        QDir().mkpath(dir.filePath("run"));
    }
    void TearDown() override
    {
        qputenv("XDG_RUNTIME_DIR", runtime);
        qputenv("XDG_CACHE_HOME", cache);
    }
    QByteArray runtime, cache;
    QTemporaryDir dir;
};

} // namespace

TEST_F(TempFolder, LiesInTheRuntimeFolderWithMode0700)
{
    const QString folder = ORTempFolder::programFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(folder.startsWith(dir.filePath("run/tarnvale/")));
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(dir.filePath("run/tarnvale")), 0700u);

    // Staging folders lie beside it, not inside it (listing clean-ups leave them alone).
    const QString staging = ORTempFolder::makeStagingFolder("open");
    ASSERT_FALSE(staging.isEmpty());
    EXPECT_FALSE(staging.startsWith(folder + "/"));
    EXPECT_TRUE(QFileInfo(staging).fileName().startsWith("open-"));
    EXPECT_EQ(modeOf(staging), 0700u);
    EXPECT_NE(ORTempFolder::makeStagingFolder("open"), staging);
}

TEST_F(TempFolder, AnOpenFolderIsMadePrivateAndALinkIsRefused)
{
    // A folder that someone made readable for all is closed up again.
    QDir().mkpath(dir.filePath("run/tarnvale"));
    ::chmod(QFile::encodeName(dir.filePath("run/tarnvale")).constData(), 0777);
    EXPECT_FALSE(ORTempFolder::programFolder().isEmpty());
    EXPECT_EQ(modeOf(dir.filePath("run/tarnvale")), 0700u);

    // A link planted in its place (to a shared folder) is never used; the cache serves.
    QDir(dir.filePath("run/tarnvale")).removeRecursively();
    QDir().mkpath(dir.filePath("shared"));
    ASSERT_TRUE(QFile::link(dir.filePath("shared"), dir.filePath("run/tarnvale")));
    const QString folder = ORTempFolder::programFolder();
    EXPECT_TRUE(folder.startsWith(dir.filePath("cache/tarnvale/"))) << folder.toStdString();
    EXPECT_FALSE(ORTempFolder::makePrivate(dir.filePath("run/tarnvale")));
    EXPECT_TRUE(QDir(dir.filePath("shared")).isEmpty());
}

TEST_F(TempFolder, OnlyStagingFoldersUnchangedForDaysAreDeleted)
{
    const QString base = dir.filePath("run/tarnvale");
    ASSERT_FALSE(ORTempFolder::programFolder().isEmpty());
    const auto age = [](const QString &path, int days) {
        const QDateTime when = QDateTime::currentDateTime().addDays(-days);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly) || QFileInfo(path).isDir());
        struct timespec times[2];
        times[0].tv_sec = times[1].tv_sec = when.toSecsSinceEpoch();
        times[0].tv_nsec = times[1].tv_nsec = 0;
        ASSERT_EQ(
            ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW),
            0)
            << path.toStdString();
    };
    const auto make = [&](const QString &name, int folderDays, int fileDays) {
        const QString folder = base + "/" + name;
        QDir().mkpath(folder);
        QFile file(folder + "/f.txt");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        age(folder + "/f.txt", fileDays);
        age(folder, folderDays);
        return folder;
    };
    const QString outside = dir.filePath("elsewhere");
    QDir().mkpath(outside);
    QFile(outside + "/keep.txt").open(QIODevice::WriteOnly);
    const struct
    {
        const char *name;
        int folderDays, fileDays;
        bool deleted;
    } cases[] = {
        {"drag-Ab12Cd", 10, 10, true},    {"open-Ab12Cd", 10, 10, true},
        {"preview-Ab12Cd", 10, 10, true}, {"open-Xy34Zw", 1, 1, false}, // recent
        {"drag-Xy34Zw", 10, 0, false},   // a file in it was changed today
        {"notes-Ab12Cd", 10, 10, false}, // not a staging folder's name
        {"open-Ab12Cdx", 10, 10, false},
    };
    for (const auto &c : cases)
        make(c.name, c.folderDays, c.fileDays);
    // A link inside an old staging folder is removed, never followed.
    const QString linked = make("drag-Lk56Mn", 10, 10);
    ASSERT_TRUE(QFile::link(outside, linked + "/link"));
    age(linked + "/link", 10);
    age(linked, 10);

    ORTempFolder::removeOldStagingFolders(3);
    for (const auto &c : cases)
        EXPECT_EQ(!QFileInfo::exists(base + "/" + c.name), c.deleted) << c.name;
    EXPECT_FALSE(QFileInfo::exists(linked));
    EXPECT_TRUE(QFileInfo::exists(outside + "/keep.txt"));
    EXPECT_TRUE(QFileInfo(ORTempFolder::programFolder()).isDir()) << "the listings stay";
}
