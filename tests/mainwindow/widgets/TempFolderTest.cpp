// The program's temporary folder is private to the user and never a link or a shared
// folder.
#include "platform/ORTempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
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
