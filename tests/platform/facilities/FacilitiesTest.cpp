#include "platform/ORFileIcons.h"
#include "platform/ORProcessLimits.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

TEST(ProcessLimits, SoftOpenFilesLimitReachesTheHardLimit)
{
    struct rlimit before;
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    // Lower the soft limit first so that raising it is observable.
    struct rlimit lowered = before;
    lowered.rlim_cur = std::min<rlim_t>(before.rlim_max, 256);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);

    EXPECT_TRUE(ORProcessLimits::raiseOpenFilesLimit());
    struct rlimit after;
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &after), 0);
    EXPECT_EQ(after.rlim_cur, before.rlim_max);
}

TEST(FileIcons, EveryPathGetsAnIconOfTheAskedSize)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath("a.zip");
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PK");
    file.close();
    for (const QString &path : {archive, dir.path(), dir.filePath("missing.tar.gz")}) {
        const QPixmap pixmap = ORFileIcons::pixmapForPath(path, QSize(32, 32));
        EXPECT_FALSE(pixmap.isNull()) << path.toStdString();
        EXPECT_LE(pixmap.width(), 32 * pixmap.devicePixelRatio());
    }
}

} // namespace
