#include "platform/ORFileIcons.h"
#include "platform/ORFreedesktop.h"
#include "platform/ORMimeApps.h"
#include "platform/ORProcessLimits.h"

#include <QDir>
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

namespace {

void writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

// The associations of a made-up desktop: a system cache, the user's own list with an added
// and a removed association, and a desktop entry in a subfolder.
TEST(MimeApps, AnApplicationIsFoundForTheTypeOrATypeItInherits)
{
    QTemporaryDir root;
    const ORMimeApps::Folders folders{
        {root.filePath("home-config")},
        {root.filePath("home-data/applications"), root.filePath("system-data/applications")},
        {"Test"}};
    const QString system = root.filePath("system-data/applications/");
    writeText(system + "mimeinfo.cache", "[MIME Cache]\n"
                                         "text/plain=editor.desktop;\n"
                                         "image/png=viewer.desktop;gone.desktop;\n"
                                         "application/pdf=kde-reader.desktop;\n");
    writeText(system + "editor.desktop", "[Desktop Entry]\nType=Application\n");
    writeText(system + "viewer.desktop", "[Desktop Entry]\nType=Application\n");
    writeText(system + "kde/reader.desktop", "[Desktop Entry]\nType=Application\n");
    writeText(root.filePath("home-data/applications/mine.desktop"),
              "[Desktop Entry]\nType=Application\n");
    writeText(root.filePath("home-config/test-mimeapps.list"),
              "[Removed Associations]\nimage/png=viewer.desktop;\n");
    writeText(root.filePath("home-config/mimeapps.list"),
              "[Added Associations]\napplication/x-tarnvale-test=mine.desktop;\n"
              "[Default Applications]\napplication/vnd.ms-excel=absent.desktop;\n");

    struct Case
    {
        const char *type;
        bool found;
    };
    for (const Case &c :
         {Case{"text/plain", true}, Case{"text/x-csrc", true}, // inherits text/plain
          Case{"application/pdf", true},                       // kde/reader.desktop
          Case{"image/png", false}, // removed; the other one is not installed
          Case{"application/x-tarnvale-test", true},
          Case{"application/vnd.ms-excel", false}, // its entry is not installed
          Case{"application/x-7z-compressed", false}})
        EXPECT_EQ(ORMimeApps::hasApplicationFor(QString::fromLatin1(c.type), folders), c.found)
            << c.type;

    // A folder always opens (in the file manager).
    EXPECT_TRUE(ORFreedesktop().canOpenFile(root.path()));
}
