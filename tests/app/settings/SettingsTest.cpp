#include "shared/ORPrefsDefault.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("HOME", config.path().toUtf8());
    }
    QString storeFile() const { return config.path() + "/tarnvale/tarnvale.conf"; }

    QTemporaryDir config;
};

TEST_F(SettingsTest, EmptyStoreReadsFalseZeroAndNull)
{
    EXPECT_FALSE(ORPrefsDefault::changeViewMode());
    EXPECT_FALSE(ORPrefsDefault::listArchive());
    EXPECT_FALSE(ORPrefsDefault::changeDate());
    EXPECT_FALSE(ORPrefsDefault::removeArchive());
    EXPECT_FALSE(ORPrefsDefault::openFolder());
    EXPECT_EQ(ORPrefsDefault::creatFolder(), 0);
    EXPECT_EQ(ORPrefsDefault::modifiedDate(), 0);
    EXPECT_EQ(ORPrefsDefault::autoThreshold(), 0);
    EXPECT_EQ(ORPrefsDefault::extractToFolder(), 0);
    EXPECT_EQ(ORPrefsDefault::fileEncode(), 0);
    EXPECT_EQ(ORPrefsDefault::showTimes(), 0);
    EXPECT_EQ(ORPrefsDefault::reviewTimes(), 0);
    EXPECT_TRUE(ORPrefsDefault::desktop().isNull());
    EXPECT_TRUE(ORPrefsDefault::lastDestination().isNull());
    EXPECT_TRUE(ORPrefsDefault::orphanedTempDirectories().isEmpty());
}

// The Compress pane's choices read as the defaults, which change nothing, until made;
// then they stay as made, each kind's level apart.
TEST_F(SettingsTest, CompressionChoicesReadAsTheDefaultsUntilMade)
{
    EXPECT_EQ(ORPrefsDefault::compressionLevel(QStringLiteral("zip")), -1);
    EXPECT_TRUE(ORPrefsDefault::compressSolid());
    EXPECT_TRUE(ORPrefsDefault::compressEncryptNames());
    EXPECT_FALSE(ORPrefsDefault::compressSplit());
    EXPECT_EQ(ORPrefsDefault::compressVolumeSize(), 100);
    EXPECT_FALSE(ORPrefsDefault::compressLeaveOut());
    EXPECT_EQ(ORPrefsDefault::compressLeftOutNames(),
              QStringList({".DS_Store", "__MACOSX", "Thumbs.db", "desktop.ini"}));

    ORPrefsDefault::setCompressionLevel(QStringLiteral("tar.gz"), 1);
    ORPrefsDefault::setCompressSolid(false);
    ORPrefsDefault::setCompressEncryptNames(false);
    ORPrefsDefault::setCompressSplit(true);
    ORPrefsDefault::setCompressVolumeSize(650);
    ORPrefsDefault::setCompressLeaveOut(true);
    ORPrefsDefault::setCompressLeftOutNames({QStringLiteral("*.o"), QStringLiteral("core")});
    EXPECT_EQ(ORPrefsDefault::compressionLevel(QStringLiteral("tar.gz")), 1);
    EXPECT_EQ(ORPrefsDefault::compressionLevel(QStringLiteral("tar")), -1);
    EXPECT_FALSE(ORPrefsDefault::compressSolid());
    EXPECT_FALSE(ORPrefsDefault::compressEncryptNames());
    EXPECT_TRUE(ORPrefsDefault::compressSplit());
    EXPECT_EQ(ORPrefsDefault::compressVolumeSize(), 650);
    EXPECT_TRUE(ORPrefsDefault::compressLeaveOut());
    EXPECT_EQ(ORPrefsDefault::compressLeftOutNames(), QStringList({"*.o", "core"}));
    // An emptied list stays empty; it does not come back as the defaults.
    ORPrefsDefault::setCompressLeftOutNames({});
    EXPECT_TRUE(ORPrefsDefault::compressLeftOutNames().isEmpty());
    // The launch values leave them alone.
    ORPrefsDefault::writeLaunchValues();
    EXPECT_EQ(ORPrefsDefault::compressVolumeSize(), 650);
}

TEST_F(SettingsTest, FirstLaunchWritesTheEightLaunchValues)
{
    ORPrefsDefault::writeLaunchValues();

    EXPECT_EQ(ORPrefsDefault::autoThreshold(), 80);
    EXPECT_EQ(ORPrefsDefault::extractToFolder(), 3);
    EXPECT_EQ(ORPrefsDefault::fileEncode(), 0);
    EXPECT_EQ(ORPrefsDefault::desktop(), ORPrefsDefault::userDesktopFolder());
    EXPECT_FALSE(ORPrefsDefault::desktop().isEmpty());
    EXPECT_FALSE(ORPrefsDefault::removeArchive());
    EXPECT_EQ(ORPrefsDefault::creatFolder(), 1);
    EXPECT_FALSE(ORPrefsDefault::changeDate());
    EXPECT_EQ(ORPrefsDefault::modifiedDate(), 1);
    // Keys without a launch value stay absent.
    QSettings stored(storeFile(), QSettings::IniFormat);
    EXPECT_FALSE(stored.contains("quicklookarchives"));
    EXPECT_FALSE(stored.contains("kOpenFolder"));
    EXPECT_FALSE(stored.contains("kChangeViewMode"));
}

TEST_F(SettingsTest, UserChoicesSurviveTheNextLaunch)
{
    ORPrefsDefault::writeLaunchValues(); // the first start
    // The user's choices, made during the run.
    ORPrefsDefault::setAutoThreshold(55);
    ORPrefsDefault::setExtractToFolder(2);
    ORPrefsDefault::setFileEncode(8);
    ORPrefsDefault::setDesktop(config.path() + "/elsewhere");
    ORPrefsDefault::setRemoveArchive(true);
    ORPrefsDefault::setCreateFolder(3);
    ORPrefsDefault::setChangeDate(true);
    ORPrefsDefault::setModifiedDate(2);
    ORPrefsDefault::setListArchive(true);

    ORPrefsDefault::writeLaunchValues(); // the next start

    EXPECT_EQ(ORPrefsDefault::autoThreshold(), 55);
    EXPECT_EQ(ORPrefsDefault::extractToFolder(), 2);
    EXPECT_EQ(ORPrefsDefault::fileEncode(), 8);
    EXPECT_EQ(ORPrefsDefault::desktop(), config.path() + "/elsewhere");
    EXPECT_TRUE(ORPrefsDefault::removeArchive());
    EXPECT_EQ(ORPrefsDefault::creatFolder(), 3);
    EXPECT_TRUE(ORPrefsDefault::changeDate());
    EXPECT_EQ(ORPrefsDefault::modifiedDate(), 2);
    EXPECT_TRUE(ORPrefsDefault::listArchive());
}

TEST_F(SettingsTest, AResetKeyGetsItsLaunchValueAgain)
{
    ORPrefsDefault::setAutoThreshold(55);
    ORPrefsDefault::setCreateFolder(2);
    {
        QSettings stored(storeFile(), QSettings::IniFormat);
        stored.remove("kCreateFolder");
        stored.sync();
    }
    ORPrefsDefault::writeLaunchValues();
    EXPECT_EQ(ORPrefsDefault::creatFolder(), 1);
    EXPECT_EQ(ORPrefsDefault::autoThreshold(), 55);
}

TEST_F(SettingsTest, SetterIsOnDiskWhenItReturns)
{
    ORPrefsDefault::setFileEncode(8);
    ORPrefsDefault::setDesktop("/tmp/some where");
    // A separate reader of the file sees the values at once.
    QSettings file(storeFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value("kEncoding").toLongLong(), 8);
    EXPECT_EQ(file.value("kDesktop").toString(), "/tmp/some where");
    EXPECT_TRUE(QFile::exists(storeFile()));
}

TEST_F(SettingsTest, KeysAreStoredUnderTheirNames)
{
    ORPrefsDefault::setCreateFolder(2);
    ORPrefsDefault::setExtractToFolder(1);
    ORPrefsDefault::setListArchive(true);
    ORPrefsDefault::setModifiedDate(2);
    QSettings file(storeFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value("kCreateFolder").toInt(), 2);
    EXPECT_EQ(file.value("kExtractDestion").toInt(), 1);
    EXPECT_TRUE(file.value("quicklookarchives").toBool());
    EXPECT_EQ(file.value("kFolderModifiedDate").toInt(), 2);
}

TEST_F(SettingsTest, TemporaryFoldersAreRememberedAndForgotten)
{
    ORPrefsDefault::rememberTempDirectory("/a/.Tarnvale0");
    ORPrefsDefault::rememberTempDirectory("/b/.Tarnvale1");
    ORPrefsDefault::rememberTempDirectory("/a/.Tarnvale0");
    EXPECT_EQ(ORPrefsDefault::orphanedTempDirectories(),
              QStringList({"/a/.Tarnvale0", "/b/.Tarnvale1", "/a/.Tarnvale0"}));
    // Forgetting removes every equal path.
    ORPrefsDefault::forgetTempDirectory("/a/.Tarnvale0");
    EXPECT_EQ(ORPrefsDefault::orphanedTempDirectories(), QStringList({"/b/.Tarnvale1"}));
    ORPrefsDefault::forgetTempDirectory("/b/.Tarnvale1");
    EXPECT_TRUE(ORPrefsDefault::orphanedTempDirectories().isEmpty());
}

TEST_F(SettingsTest, PathsWithCommasAndQuotesSurvive)
{
    const QStringList paths = {"/x/a, b/.Tarnvale0", "/y/\"q\"/.Tarnvale1", "/z/ü ß/.Tarnvale2"};
    for (const QString &path : paths)
        ORPrefsDefault::rememberTempDirectory(path);
    EXPECT_EQ(ORPrefsDefault::orphanedTempDirectories(), paths);
}

TEST_F(SettingsTest, RememberingFromManyThreadsLosesNothing)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 10; ++i)
                ORPrefsDefault::rememberTempDirectory(QString("/d%1/.Tarnvale%2").arg(t).arg(i));
        });
    }
    for (auto &thread : threads)
        thread.join();
    EXPECT_EQ(ORPrefsDefault::orphanedTempDirectories().size(), 40);
}

} // namespace
