// What the program does at start-up: leftover temporary folders and the launch values.

#include "app/AppDelegate.h"
#include "app/ORLaunchBatch.h"
#include "app/ORTaskQueueObject.h"
#include "app/ORTaskWindow.h"
#include "extraction/ORArchiveManageController.h"
#include "extraction/ORArchiveTaskView.h"
#include "extraction/ORTaskListsView.h"
#include "platform/ORDesktop.h"
#include "platform/ORNotifier.h"
#include "platform/ORProcessIdentity.h"
#include "shared/OREncodePopButton.h"
#include "shared/ORExtractionSession.h"
#include "shared/ORPrefsDefault.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(StartUp, LeftoversAreDeletedAndOnlyAbsentLaunchValuesWritten)
{
    QTemporaryDir config, work;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QDir(work.path()).mkpath(".Tarnvale0/inner");
    QDir(work.path()).mkpath(".Tarnvale1");
    ORPrefsDefault::setOrphanedTempDirectories(
        {work.filePath(".Tarnvale0"), work.filePath(".Tarnvale1"), work.filePath("gone")});
    ORPrefsDefault::setFileEncode(8);
    ORPrefsDefault::setExtractToFolder(2);

    AppDelegate delegate;
    QSignalSpy cleared(&delegate, &AppDelegate::tempFoldersCleared);
    delegate.awakeFromNib();
    ASSERT_TRUE(cleared.count() == 1 || cleared.wait(20000));
    EXPECT_FALSE(QFileInfo::exists(work.filePath(".Tarnvale0")));
    EXPECT_FALSE(QFileInfo::exists(work.filePath(".Tarnvale1")));
    EXPECT_TRUE(ORPrefsDefault::orphanedTempDirectories().isEmpty());
    EXPECT_EQ(delegate.encodePopButton()->selectedTag(), 8) << "the stored encoding is shown";

    // The user's stored choices stay; the absent launch values are written.
    delegate.applicationDidFinishLaunching();
    EXPECT_EQ(ORPrefsDefault::extractToFolder(), 2);
    EXPECT_EQ(ORPrefsDefault::fileEncode(), 8);
    EXPECT_EQ(ORPrefsDefault::autoThreshold(), 80);
    EXPECT_EQ(ORPrefsDefault::creatFolder(), 1);

    AppDelegate next;
    next.awakeFromNib();
    EXPECT_EQ(next.encodePopButton()->selectedTag(), 8) << "the choice survives a restart";

    // Detection chosen again: the next start shows "AUTO Dectect".
    ORPrefsDefault::setFileEncode(0);
    AppDelegate third;
    third.awakeFromNib();
    EXPECT_EQ(third.encodePopButton()->selectedTag(), 0);
    EXPECT_EQ(third.encodePopButton()->currentText(), "AUTO Dectect");
}

TEST(StartUp, CleanUpDeletesOnlyTemporaryFoldersWhoseOwnerHasEnded)
{
    QTemporaryDir config, work, elsewhere;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const QString me = ORProcessIdentity::currentToken();
    const QStringList parts = me.split(':');
    ASSERT_EQ(parts.size(), 3);
    const QString otherBoot = "another-boot:" + parts.at(1) + ":" + parts.at(2);
    const QString reusedPid = parts.at(0) + ":" + parts.at(1) + ":1";
    QDir(elsewhere.path()).mkpath("precious");
    const struct
    {
        const char *name;
        QString owner;
        bool deleted; // the item is gone afterwards
        bool listed;  // still in the settings' list afterwards
    } cases[] = {
        {".Tarnvale0", QString(), true, false}, // listed before owners were recorded
        {".Tarnvale1", otherBoot, true, false}, // its owner ran before a reboot
        {".Tarnvale2", reusedPid, true, false}, // its pid now names another process
        {".Tarnvale3", me, false, true},        // a running program's: in use
        {"Documents", otherBoot, false, false}, // not a temporary folder's name
        {".Tarnvale4x", otherBoot, false, false},
        {".Tarnvale5", otherBoot, true, false},                // a link: removed, never followed
        {".tarnvale-compress-Ab12Z9", otherBoot, true, false}, // a killed compression's
        {".tarnvale-compress-Ab12Z9x", otherBoot, false, false},
        {".tarnvale-compress-Qr34St", me, false, true}, // a running compression's
    };
    QStringList paths, owners;
    for (const auto &c : cases) {
        const QString path = work.filePath(c.name);
        if (QString(c.name) == ".Tarnvale5")
            ASSERT_TRUE(QFile::link(elsewhere.filePath("precious"), path));
        else
            ASSERT_TRUE(QDir().mkpath(path + "/inner"));
        paths << path;
        owners << c.owner;
    }
    {
        QSettings settings(config.filePath("tarnvale/tarnvale.conf"), QSettings::IniFormat);
        settings.setValue("orphanedTempDirectories", paths);
        settings.setValue("orphanedTempDirectoryOwners", owners);
    }

    AppDelegate delegate;
    QSignalSpy cleared(&delegate, &AppDelegate::tempFoldersCleared);
    delegate.awakeFromNib();
    ASSERT_TRUE(cleared.count() == 1 || cleared.wait(20000));
    const QStringList listed = ORPrefsDefault::orphanedTempDirectories();
    for (const auto &c : cases) {
        const QString path = work.filePath(c.name);
        QFileInfo info(path);
        EXPECT_EQ(!info.exists() && !info.isSymLink(), c.deleted) << c.name;
        EXPECT_EQ(listed.contains(path), c.listed) << c.name;
    }
    EXPECT_TRUE(QFileInfo(elsewhere.filePath("precious")).isDir()) << "a link is not followed";
}

} // namespace
