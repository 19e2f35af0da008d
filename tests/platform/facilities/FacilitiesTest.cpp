#include "platform/ORFileIcons.h"
#include "platform/ORFreedesktop.h"
#include "platform/ORMimeApps.h"
#include "platform/ORProcessLimits.h"
#include "platform/ORTrash.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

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

// A user whose data folder (~/.local/share) does not exist yet, working in the home
// folder: where Qt's own Trash code writes "files" and "info" when it finds no Trash.
class Trash : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        savedHome = qgetenv("HOME");
        savedData = qgetenv("XDG_DATA_HOME");
        savedWorking = QDir::currentPath();
        ASSERT_TRUE(QDir(root.path()).mkpath("home/work"));
        qputenv("HOME", home().toUtf8());
        qunsetenv("XDG_DATA_HOME");
        ASSERT_TRUE(QDir::setCurrent(home()));
    }
    void TearDown() override
    {
        QDir::setCurrent(savedWorking);
        qputenv("HOME", savedHome);
        if (savedData.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", savedData);
    }

    QString home() const { return root.filePath("home"); }
    QString work() const { return root.filePath("home/work"); }

    void writeItem(const QString &name)
    {
        QFile file(QDir(work()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("archive bytes\n");
    }

    static int mode(const QString &path)
    {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777)
                                                                      : -1;
    }

    QTemporaryDir root;
    QByteArray savedHome, savedData;
    QString savedWorking;
};

TEST_F(Trash, TheHomeTrashIsMadeBeforeItemsAreMovedThere)
{
    const struct
    {
        const char *name;
        QString dataHome; // XDG_DATA_HOME, empty for unset
        QString trash;    // where the Trash must be
        QStringList made; // data-home folders that did not exist and must be private
    } cases[] = {
        {"default data home",
         QString(),
         root.filePath("home/.local/share/Trash"),
         {root.filePath("home/.local"), root.filePath("home/.local/share")}},
        {"XDG_DATA_HOME",
         root.filePath("data/deeper"),
         root.filePath("data/deeper/Trash"),
         {root.filePath("data"), root.filePath("data/deeper")}},
    };
    for (const auto &c : cases) {
        if (c.dataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", c.dataHome.toUtf8());
        EXPECT_EQ(ORTrash::homeTrash(), c.trash) << c.name;
        writeItem("old.zip");
        writeItem("old.z01");
        ORFreedesktop desktop;
        EXPECT_TRUE(desktop.moveToTrash(work(), {"old.zip", "old.z01"})) << c.name;

        for (const char *name : {"old.zip", "old.z01"}) {
            EXPECT_FALSE(QFile::exists(QDir(work()).filePath(name))) << c.name;
            QFile trashed(c.trash + "/files/" + name);
            ASSERT_TRUE(trashed.open(QIODevice::ReadOnly)) << c.name << " " << name;
            EXPECT_EQ(trashed.readAll(), "archive bytes\n");
            QFile info(c.trash + "/info/" + name + ".trashinfo");
            ASSERT_TRUE(info.open(QIODevice::ReadOnly)) << c.name << " " << name;
            const QByteArray text = info.readAll();
            EXPECT_TRUE(text.startsWith("[Trash Info]")) << text.toStdString();
            EXPECT_TRUE(text.contains("Path=")) << text.toStdString();
            EXPECT_TRUE(ORTrash::isInTrash(trashed.fileName()));
        }
        for (const QString &folder : QStringList{c.trash, c.trash + "/files", c.trash + "/info"})
            EXPECT_EQ(mode(folder), 0700) << c.name << " " << folder.toStdString();
        for (const QString &folder : c.made)
            EXPECT_EQ(mode(folder), 0700) << c.name << " " << folder.toStdString();
        // Nothing beside the Trash: not in the working folder, not in the archives' one.
        for (const QString &folder : {home(), work()}) {
            EXPECT_FALSE(QFile::exists(folder + "/files")) << c.name;
            EXPECT_FALSE(QFile::exists(folder + "/info")) << c.name;
        }
    }
}

TEST_F(Trash, AnItemThatCannotGoToTheTrashStaysWhereItWas)
{
    // The data home lies below a plain file: no Trash can be made there.
    QFile plain(root.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    qputenv("XDG_DATA_HOME", root.filePath("plain/share").toUtf8());
    EXPECT_FALSE(ORTrash::makeHomeTrash());
    writeItem("kept.zip");

    ORFreedesktop desktop;
    EXPECT_FALSE(desktop.moveToTrash(work(), {"kept.zip"}));
    EXPECT_TRUE(QFile::exists(QDir(work()).filePath("kept.zip")));
    for (const QString &folder : {home(), work()}) {
        EXPECT_FALSE(QFile::exists(folder + "/files")) << folder.toStdString();
        EXPECT_FALSE(QFile::exists(folder + "/info")) << folder.toStdString();
    }
}

TEST(TrashPaths, OnlyTheFilesFolderOfATrashCounts)
{
    const QString uid = QString::number(::getuid());
    const struct
    {
        QString path;
        bool inTrash;
    } cases[] = {
        {ORTrash::homeTrash() + "/files/a.zip", true},
        {"/media/stick/.Trash-" + uid + "/files/a.zip", true},
        {"/media/stick/.Trash/" + uid + "/files/a.zip", true},
        {ORTrash::homeTrash() + "/info/a.zip", false},
        {ORTrash::homeTrash() + "/files/sub/a.zip", false},
        {"/home/someone/files/a.zip", false},
        {"/media/stick/.Trash-" + uid + "0/files/a.zip", false},
        {"/media/stick/Trash/" + uid + "/files/a.zip", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ORTrash::isInTrash(c.path), c.inTrash) << c.path.toStdString();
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
