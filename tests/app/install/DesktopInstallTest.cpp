// `cmake --install` into a temporary prefix, then the installed files checked: the desktop
// entry and the AppStream file by their validators, the entry's MIME types against every
// supported extension through the MIME database with the program's own types added; and the
// Debian package that CPack makes of the same install.
#include "app/ORSupportedFormats.h"
#include "archive/ORFormatTable.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMap>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ToolRun
{
    int status = -1;
    QString output;
};

ToolRun run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ToolRun result;
    if (!process.waitForStarted(60000) || !process.waitForFinished(300000))
        return result;
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

// A desktop entry's keys as "group/key" (QSettings would read ';' as a comment).
QMap<QString, QString> readEntry(const QString &path)
{
    QMap<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    QString group;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith('[') && line.endsWith(']'))
            group = line.mid(1, line.size() - 2);
        else if (const qsizetype equals = line.indexOf('='); equals > 0)
            keys.insert(group + '/' + line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

class DesktopInstall : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        prefix = new QTemporaryDir;
        const ToolRun install =
            run(CMAKE_COMMAND_PATH, {"--install", TARNVALE_BUILD_DIR, "--prefix", prefix->path()});
        ASSERT_EQ(install.status, 0) << install.output.toStdString();
    }
    static void TearDownTestSuite() { delete prefix; }
    static QString installed(const QString &path) { return prefix->filePath("share/" + path); }

    static QTemporaryDir *prefix;
};

QTemporaryDir *DesktopInstall::prefix = nullptr;

TEST_F(DesktopInstall, FilesAreInTheirPlaces)
{
    const QStringList files = {
        "applications/tarnvale.desktop",
        "mime/packages/tarnvale.xml",
        "metainfo/tarnvale.metainfo.xml",
        "kio/servicemenus/tarnvale-extract.desktop",
        "kio/servicemenus/tarnvale-compress.desktop",
        "nemo/actions/tarnvale-extract-here.nemo_action",
        "nemo/actions/tarnvale-extract-to-desktop.nemo_action",
        "nemo/actions/tarnvale-extract-to.nemo_action",
        "nemo/actions/tarnvale-compress.nemo_action",
        "icons/hicolor/scalable/apps/tarnvale.svg",
    };
    for (const QString &file : files)
        EXPECT_TRUE(QFile::exists(installed(file))) << file.toStdString();
    // Dolphin runs a service menu only when it is executable.
    for (const QString menu : {"tarnvale-extract.desktop", "tarnvale-compress.desktop"}) {
        EXPECT_TRUE(QFileInfo(installed("kio/servicemenus/" + menu)).isExecutable())
            << menu.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(prefix->filePath("bin/tarnvale")));
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        QImageReader png(installed(QString("icons/hicolor/%1x%1/apps/tarnvale.png").arg(size)));
        EXPECT_EQ(png.format(), "png");
        EXPECT_EQ(png.size(), QSize(size, size));
    }
}

TEST_F(DesktopInstall, DesktopEntryAndMetainfoValidate)
{
    const ToolRun entry =
        run("desktop-file-validate", {installed("applications/tarnvale.desktop")});
    EXPECT_EQ(entry.status, 0) << entry.output.toStdString();
    EXPECT_TRUE(entry.output.trimmed().isEmpty()) << entry.output.toStdString();

    // The one remark allowed: the component id is the desktop file's name, "tarnvale",
    // rather than a reverse domain name.
    const ToolRun metainfo =
        run("appstreamcli", {"validate", "--no-net", installed("metainfo/tarnvale.metainfo.xml")});
    ASSERT_GE(metainfo.status, 0) << metainfo.output.toStdString();
    for (const QString &line : metainfo.output.split('\n')) {
        EXPECT_FALSE(line.startsWith("E:")) << line.toStdString();
        if (line.startsWith("W:")) {
            EXPECT_TRUE(line.contains("cid-desktopapp-is-not-rdns")) << line.toStdString();
        }
    }

    const QMap<QString, QString> desktop = readEntry(installed("applications/tarnvale.desktop"));
    EXPECT_EQ(desktop.value("Desktop Entry/Actions"),
              "ExtractHere;ExtractToDesktop;ExtractTo;Compress;");
    EXPECT_EQ(desktop.value("Desktop Action ExtractHere/Exec"), "tarnvale --extract-here %F");
    EXPECT_EQ(desktop.value("Desktop Action ExtractToDesktop/Exec"),
              "tarnvale --extract-to-desktop %F");
    EXPECT_EQ(desktop.value("Desktop Action ExtractTo/Exec"), "tarnvale --extract-to %F");
    EXPECT_EQ(desktop.value("Desktop Action Compress/Exec"), "tarnvale --compress %F");

    // The file managers' Compress entries take any file or folder, not only archives.
    const QMap<QString, QString> dolphin =
        readEntry(installed("kio/servicemenus/tarnvale-compress.desktop"));
    EXPECT_EQ(dolphin.value("Desktop Entry/MimeType"), "all/all;");
    EXPECT_EQ(dolphin.value("Desktop Action Compress/Exec"), "tarnvale --compress %F");
    const QMap<QString, QString> nemo =
        readEntry(installed("nemo/actions/tarnvale-compress.nemo_action"));
    EXPECT_EQ(nemo.value("Nemo Action/Exec"), "tarnvale --compress %F");
    EXPECT_EQ(nemo.value("Nemo Action/Extensions"), "any;");
}

TEST_F(DesktopInstall, EntryListsTheTypeOfEverySupportedExtension)
{
    // The MIME database as a system would have it after installing the package.
    const QString mime = installed("mime");
    const ToolRun update = run("update-mime-database", {mime});
    ASSERT_EQ(update.status, 0) << update.output.toStdString();

    const QStringList listed = readEntry(installed("applications/tarnvale.desktop"))
                                   .value("Desktop Entry/MimeType")
                                   .split(';', Qt::SkipEmptyParts);
    ASSERT_FALSE(listed.isEmpty());
    const QSet<QString> types(listed.begin(), listed.end());

    // A child process sees the installed types beside the system's.
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_DIRS", prefix->filePath("share") + ":/usr/share");
    env.insert("XDG_DATA_HOME", prefix->filePath("empty"));
    probe.setProcessEnvironment(env);
    probe.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=MimeProbe.*", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(probe.waitForFinished(120000));
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split('\n');
    int probed = 0;
    for (const QString &line : lines) {
        if (!line.startsWith("TYPES "))
            continue;
        ++probed;
        const QStringList parts = line.mid(6).split(' ', Qt::SkipEmptyParts);
        const QString extension = parts.value(0);
        const QStringList found = parts.mid(1);
        bool claimed = false;
        for (const QString &type : found)
            claimed = claimed || types.contains(type);
        // The table's type is the one the database gives (none for ".bin" and ".app").
        const ORFormatTable::Format *format = ORFormatTable::formatOf(extension);
        ASSERT_NE(format, nullptr) << extension.toStdString();
        const QString expected = QString::fromLatin1(format->mimeType);
        EXPECT_EQ(found.value(0), expected) << extension.toStdString();
        // Claiming PDF files, Word documents, Fortran sources, spreadsheets, Flash films
        // or game cartridges would put the program into every such file's Open With list.
        EXPECT_EQ(claimed, format->offeredByDesktopEntry)
            << extension.toStdString() << " as " << found.join(',').toStdString();
    }
    EXPECT_EQ(probed, ORSupportedFormats::fileFormatArray().size());
}

// ToolRun by the test above in a child process with the installed MIME directory: prints
// each supported extension's types as the database names them.
TEST(MimeProbe, DISABLED_PrintTypes)
{
    QMimeDatabase database;
    for (const QString &extension : ORSupportedFormats::fileFormatArray()) {
        QStringList names;
        for (const QMimeType &type : database.mimeTypesForFileName("archive." + extension))
            names << type.name();
        std::printf("TYPES %s %s\n", qPrintable(extension), qPrintable(names.join(' ')));
    }
}

} // namespace

namespace {

// The Debian package built by CPack from the same install: its files, its dependencies
// (the libraries the program links, 7-Zip) and the decoders it recommends.
TEST(DebianPackage, HoldsTheInstalledFilesAndNamesWhatItNeeds)
{
    QTemporaryDir work;
    const ToolRun cpack = run(CPACK_COMMAND_PATH, {"-G", "DEB", "-B", work.path(), "--config",
                                                   TARNVALE_BUILD_DIR "/CPackConfig.cmake"});
    ASSERT_EQ(cpack.status, 0) << cpack.output.toStdString();
    const QStringList packages = QDir(work.path()).entryList({"tarnvale_*.deb"}, QDir::Files);
    ASSERT_EQ(packages.size(), 1) << cpack.output.toStdString();
    const QString package = work.filePath(packages.first());

    const ToolRun contents = run("dpkg-deb", {"-c", package});
    ASSERT_EQ(contents.status, 0) << contents.output.toStdString();
    for (const QString file :
         {"./usr/bin/tarnvale", "./usr/bin/tarnvale-winmail",
          "./usr/share/applications/tarnvale.desktop", "./usr/share/mime/packages/tarnvale.xml",
          "./usr/share/metainfo/tarnvale.metainfo.xml",
          "./usr/share/icons/hicolor/scalable/apps/tarnvale.svg",
          "./usr/share/icons/hicolor/48x48/apps/tarnvale.png",
          "./usr/share/icons/hicolor/256x256/apps/tarnvale.png",
          "./usr/share/kio/servicemenus/tarnvale-extract.desktop",
          "./usr/share/nemo/actions/tarnvale-extract-here.nemo_action"})
        EXPECT_TRUE(contents.output.contains(" " + file + "\n")) << file.toStdString();
    // Nothing of the build or the tests comes along.
    EXPECT_FALSE(contents.output.contains("test")) << contents.output.toStdString();

    const ToolRun fields = run("dpkg-deb", {"-f", package, "Package", "Depends", "Recommends"});
    ASSERT_EQ(fields.status, 0) << fields.output.toStdString();
    EXPECT_TRUE(fields.output.startsWith("Package: tarnvale\n")) << fields.output.toStdString();
    const QString depends = fields.output.section("Depends: ", 1).section('\n', 0, 0);
    for (const char *need : {"7zip", "libarchive13", "libicu72", "libgmime-3.0-0", "libisal2",
                             "libminizip1", "libqt6widgets6", "libqt6dbus6", "qt6-qpa-plugins"}) {
        const QRegularExpression entry(QString("^%1( |$)").arg(need));
        EXPECT_EQ(depends.split(", ").filter(entry).size(), 1)
            << need << " in " << depends.toStdString();
    }
    // Every outside decoder of the format table is recommended.
    const QStringList recommends =
        fields.output.section("Recommends: ", 1).section('\n', 0, 0).split(", ");
    for (const ORFormatTable::Format &format : ORFormatTable::formats()) {
        if (format.backend == ORFormatTable::Backend::Decoder) {
            EXPECT_TRUE(recommends.contains(format.package)) << format.package;
        }
    }

    // The packed programs run.
    const ToolRun unpack = run("dpkg-deb", {"-x", package, work.filePath("root")});
    ASSERT_EQ(unpack.status, 0) << unpack.output.toStdString();
    const ToolRun help = run(work.filePath("root/usr/bin/tarnvale-winmail"), {"--help"});
    EXPECT_EQ(help.status, 0) << help.output.toStdString();
}

} // namespace
