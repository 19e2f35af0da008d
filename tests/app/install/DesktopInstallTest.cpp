// `cmake --install` into a temporary prefix, then the installed files checked: the desktop
// entry and the AppStream file by their validators, the entry's MIME types against every
// supported extension through the MIME database with the program's own types added, the
// manual pages, shell completion and file-manager entries as the desktop uses them; and the
// Debian package that CPack makes of the same install, checked by lintian.
#include "archive/core/ORFormatTable.h"
#include "shared/ORSupportedFormats.h"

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
        "applications/org.tarnvale.Tarnvale.desktop",
        "mime/packages/tarnvale.xml",
        "metainfo/org.tarnvale.Tarnvale.metainfo.xml",
        "kio/servicemenus/tarnvale-extract.desktop",
        "kio/servicemenus/tarnvale-compress.desktop",
        "nemo/actions/tarnvale-extract-here.nemo_action",
        "nemo/actions/tarnvale-extract-to-desktop.nemo_action",
        "nemo/actions/tarnvale-extract-to.nemo_action",
        "nemo/actions/tarnvale-compress.nemo_action",
        "icons/hicolor/scalable/apps/org.tarnvale.Tarnvale.svg",
        "man/man1/tarnvale.1.gz",
        "man/man1/tarnvale-winmail.1.gz",
        "bash-completion/completions/tarnvale",
        "dbus-1/services/org.tarnvale.Tarnvale.service",
        "bash-completion/completions/tarnvale-winmail",
        "nautilus-python/extensions/tarnvale-nautilus.py",
        "doc/tarnvale/copyright",
        "doc/tarnvale/changelog.gz",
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
        QImageReader png(
            installed(QString("icons/hicolor/%1x%1/apps/org.tarnvale.Tarnvale.png").arg(size)));
        EXPECT_EQ(png.format(), "png");
        EXPECT_EQ(png.size(), QSize(size, size));
    }
}

TEST_F(DesktopInstall, DesktopEntryAndMetainfoValidate)
{
    const ToolRun entry =
        run("desktop-file-validate", {installed("applications/org.tarnvale.Tarnvale.desktop")});
    EXPECT_EQ(entry.status, 0) << entry.output.toStdString();
    EXPECT_TRUE(entry.output.trimmed().isEmpty()) << entry.output.toStdString();

    // No error, warning or remark: only the pedantic note on the id's capital letter, which
    // is the application id's own spelling.
    const QString metainfoPath = installed("metainfo/org.tarnvale.Tarnvale.metainfo.xml");
    const ToolRun metainfo = run("appstreamcli", {"validate", "--no-net", metainfoPath});
    EXPECT_EQ(metainfo.status, 0) << metainfo.output.toStdString();
    for (const QString &line : metainfo.output.split('\n')) {
        EXPECT_FALSE(line.startsWith("E:") || line.startsWith("W:") || line.startsWith("I:"))
            << line.toStdString();
    }

    const QMap<QString, QString> desktop =
        readEntry(installed("applications/org.tarnvale.Tarnvale.desktop"));
    EXPECT_EQ(desktop.value("Desktop Entry/Icon"), "org.tarnvale.Tarnvale");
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

// Every option that --help lists is in the manual page made from it.
TEST_F(DesktopInstall, ManualPagesHoldEveryOptionOfTheHelp)
{
    for (const QString program : {"tarnvale", "tarnvale-winmail"}) {
        SCOPED_TRACE(program.toStdString());
        const ToolRun help = run(prefix->filePath("bin/" + program), {"--help"});
        ASSERT_EQ(help.status, 0) << help.output.toStdString();
        const ToolRun page = run("gzip", {"-dc", installed("man/man1/" + program + ".1.gz")});
        ASSERT_EQ(page.status, 0) << page.output.toStdString();
        EXPECT_TRUE(page.output.startsWith(".\\\"") || page.output.contains(".TH "))
            << page.output.left(200).toStdString();
        QSet<QString> options;
        const QRegularExpression option("(?<![\\w-])--[a-z][a-z-]*[a-z]");
        for (auto match = option.globalMatch(help.output); match.hasNext();)
            options.insert(match.next().captured());
        EXPECT_GE(options.size(), 8);
        for (const QString &name : options) {
            QString roff = name;
            roff.replace('-', "\\-");
            EXPECT_TRUE(page.output.contains(roff)) << name.toStdString();
        }
    }
}

// A place of its own on PATH with a "tarnvale" that writes its arguments, one a line, to
// the file named by TARNVALE_RECORD (whole, by a rename).
class Recorder
{
public:
    Recorder()
    {
        QFile script(bin.filePath("tarnvale"));
        if (script.open(QIODevice::WriteOnly)) {
            script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$TARNVALE_RECORD.part\"\n"
                         "mv \"$TARNVALE_RECORD.part\" \"$TARNVALE_RECORD\"\n");
            script.setPermissions(script.permissions() | QFile::ExeOwner);
        }
    }
    QProcessEnvironment environment(const QString &dataDirs) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", bin.path() + ":/usr/bin:/bin");
        env.insert("TARNVALE_RECORD", record());
        env.insert("XDG_DATA_DIRS", dataDirs + ":/usr/share");
        env.insert("XDG_DATA_HOME", bin.filePath("data"));
        return env;
    }
    QString record() const { return bin.filePath("record"); }
    QStringList recorded() const
    {
        QFile file(record());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir bin;
};

ToolRun runIn(const QProcessEnvironment &env, const QString &program, const QStringList &arguments,
              const QString &folder = QString())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    ToolRun result;
    if (!process.waitForFinished(60000))
        return result;
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

// Thunar's archive plug-in runs the script named after the default application's desktop
// id as SCRIPT ACTION FOLDER FILE...; each action becomes the command-line option.
TEST_F(DesktopInstall, ThunarArchivePluginScriptRunsTheOptions)
{
    const QString tap = prefix->filePath("libexec/thunar-archive-plugin/org.tarnvale.Tarnvale.tap");
    ASSERT_TRUE(QFileInfo(tap).isExecutable());
    QTemporaryDir folder;
    struct Case
    {
        QString action;
        QStringList expected;
    };
    const QString archive = folder.filePath("a b.zip");
    for (const Case &c : {Case{"extract-here", {"--extract-here", "--", archive, "-x.7z"}},
                          Case{"extract-to", {"--extract-to", "--", archive, "-x.7z"}},
                          Case{"create", {"--compress", "--", archive, "-x.7z"}}}) {
        SCOPED_TRACE(c.action.toStdString());
        Recorder recorder;
        const ToolRun ran = runIn(recorder.environment(installed("")), "/bin/sh",
                                  {tap, c.action, folder.path(), archive, "-x.7z"}, "/");
        EXPECT_EQ(ran.status, 0) << ran.output.toStdString();
        EXPECT_EQ(recorder.recorded(), c.expected);
    }
    Recorder recorder;
    const ToolRun unknown = runIn(recorder.environment(installed("")), "/bin/sh",
                                  {tap, "add-to", folder.path(), archive});
    EXPECT_NE(unknown.status, 0);
    EXPECT_TRUE(recorder.recorded().isEmpty());
}

// GNOME Files loads Python extensions from share/nautilus-python/extensions; the extension
// is loaded with the real Nautilus introspection data, its entries asked for and run.
TEST_F(DesktopInstall, GnomeFilesExtensionOffersTheEntriesAndRunsThem)
{
    const ToolRun loader =
        run("grep", {"-c", "/usr/share/nautilus-python/extensions",
                     "/usr/lib/x86_64-linux-gnu/nautilus/extensions-4/libnautilus-python.so"});
    ASSERT_EQ(loader.status, 0) << "nautilus-python does not read the folder we install into";

    const QString extension = installed("nautilus-python/extensions/tarnvale-nautilus.py");
    const QString check =
        QStringLiteral(TARNVALE_SOURCE_DIR) + "/tests/app/install/nautilus_extension_check.py";
    Recorder recorder;
    QProcessEnvironment env = recorder.environment(installed(""));
    const ToolRun english = runIn(env, "/usr/bin/python3", {check, extension, recorder.record()});
    EXPECT_EQ(english.status, 0) << english.output.toStdString();
    env.insert("LANGUAGE", "ja");
    const ToolRun japanese =
        runIn(env, "/usr/bin/python3", {check, extension, recorder.record(), "ここに展開"});
    EXPECT_EQ(japanese.status, 0) << japanese.output.toStdString();
}

// The session bus starts the installed program for a call to its service (as a file
// manager's action does when Tarnvale is not running); the program does the job and ends
// by itself.
TEST_F(DesktopInstall, TheSessionBusStartsTheProgramForACallAndItEndsWhenDone)
{
    const QString service = installed("dbus-1/services/org.tarnvale.Tarnvale.service");
    const QMap<QString, QString> file = readEntry(service);
    EXPECT_EQ(file.value("D-BUS Service/Name"), "org.tarnvale.Tarnvale");
    EXPECT_EQ(file.value("D-BUS Service/Exec"),
              prefix->filePath("bin/tarnvale") + " --dbus-service");

    QTemporaryDir home;
    for (const char *dir : {"config", "cache", "runtime", "work"})
        ASSERT_TRUE(QDir(home.path()).mkdir(dir));
    QFile::setPermissions(home.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile text(home.filePath("work/called.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("asked for on the bus\n");
    text.close();
    const ToolRun zip = run("zip", {"-qjm", home.filePath("work/called.zip"), text.fileName()});
    ASSERT_EQ(zip.status, 0) << zip.output.toStdString();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_DIRS", installed("") + ":/usr/share");
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_CACHE_HOME", home.filePath("cache"));
    env.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    // On a bus of its own: the call starts the program, which extracts and then leaves the
    // bus (its name has no owner any more) without being told to.
    const QString script =
        QString(
            "dbus-send --session --print-reply --dest=org.tarnvale.Tarnvale /org/tarnvale/Tarnvale "
            "org.tarnvale.Tarnvale.ExtractHere array:string:'%1' >/dev/null || exit 3\n"
            "for i in $(seq 300); do\n"
            "  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
            "org.freedesktop.DBus.NameHasOwner string:org.tarnvale.Tarnvale | grep -q false && "
            "exit 0\n"
            "  sleep 0.1\n"
            "done\n"
            "exit 4\n")
            .arg(home.filePath("work/called.zip"));
    QProcess bus;
    bus.setProcessEnvironment(env);
    bus.setProcessChannelMode(QProcess::MergedChannels);
    bus.start("dbus-run-session", {"--", "/bin/sh", "-c", script});
    ASSERT_TRUE(bus.waitForFinished(90000));
    EXPECT_EQ(bus.exitCode(), 0) << "3: the call failed, 4: the program did not end\n"
                                 << bus.readAll().toStdString();
    QFile extracted(home.filePath("work/called.txt"));
    ASSERT_TRUE(extracted.open(QIODevice::ReadOnly));
    EXPECT_EQ(extracted.readAll(), "asked for on the bus\n");
}

// Bash completes both programs' options (read from their --help) and a folder after -C.
TEST_F(DesktopInstall, BashCompletesOptionsAndFolders)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("out dir"));
    QFile(folder.filePath("mail.dat")).open(QIODevice::WriteOnly);
    struct Case
    {
        QString line;
        QStringList expected;
        QStringList absent;
    };
    const QList<Case> cases = {
        {"tarnvale --extract-t", {"--extract-to", "--extract-to-desktop"}, {"--batch"}},
        {"tarnvale --ba", {"--batch"}, {}},
        {"tarnvale-winmail --sav", {"--save-body"}, {}},
        {"tarnvale-winmail -C ", {"out dir"}, {"mail.dat"}},
        {"tarnvale-winmail --body-pref ", {"all", "rht"}, {}},
    };
    Recorder recorder;
    QProcessEnvironment env = recorder.environment(installed(""));
    env.insert("PATH", prefix->filePath("bin") + ":/usr/bin:/bin");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const QString program = c.line.section(' ', 0, 0);
        const QString script =
            QString("source /usr/share/bash-completion/bash_completion\n"
                    "source '%1'\n"
                    "COMP_LINE='%2'; COMP_POINT=${#COMP_LINE}\n"
                    "read -r -a COMP_WORDS <<< \"$COMP_LINE\"\n"
                    "[[ $COMP_LINE == *' ' ]] && COMP_WORDS+=('')\n"
                    "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                    "fn=$(complete -p %3 | sed 's/.*-F \\([^ ]*\\).*/\\1/')\n"
                    "$fn %3 \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD-1]}\"\n"
                    "printf '%s\\n' \"${COMPREPLY[@]}\"\n")
                .arg(installed("bash-completion/completions/" + program), c.line, program);
        const ToolRun ran = runIn(env, "/bin/bash", {"-c", script}, folder.path());
        ASSERT_EQ(ran.status, 0) << ran.output.toStdString();
        const QStringList offered = ran.output.split('\n', Qt::SkipEmptyParts);
        for (const QString &want : c.expected)
            EXPECT_TRUE(offered.contains(want) || offered.contains(want + "/"))
                << want.toStdString() << " in " << offered.join(' ').toStdString();
        for (const QString &not_ : c.absent)
            EXPECT_FALSE(offered.contains(not_)) << not_.toStdString();
    }
}

TEST_F(DesktopInstall, EntryListsTheTypeOfEverySupportedExtension)
{
    // The MIME database as a system would have it after installing the package.
    const QString mime = installed("mime");
    const ToolRun update = run("update-mime-database", {mime});
    ASSERT_EQ(update.status, 0) << update.output.toStdString();

    const QStringList listed = readEntry(installed("applications/org.tarnvale.Tarnvale.desktop"))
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
          "./usr/share/applications/org.tarnvale.Tarnvale.desktop",
          "./usr/share/mime/packages/tarnvale.xml",
          "./usr/share/metainfo/org.tarnvale.Tarnvale.metainfo.xml",
          "./usr/share/icons/hicolor/scalable/apps/org.tarnvale.Tarnvale.svg",
          "./usr/share/icons/hicolor/48x48/apps/org.tarnvale.Tarnvale.png",
          "./usr/share/icons/hicolor/256x256/apps/org.tarnvale.Tarnvale.png",
          "./usr/share/man/man1/tarnvale.1.gz", "./usr/share/man/man1/tarnvale-winmail.1.gz",
          "./usr/share/doc/tarnvale/copyright", "./usr/share/doc/tarnvale/changelog.gz",
          "./usr/libexec/thunar-archive-plugin/org.tarnvale.Tarnvale.tap",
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

    // Debian's own checks: no error and no warning (the package's overrides apply).
    const ToolRun lintian = run("lintian", {"--tag-display-limit", "0", package});
    EXPECT_EQ(lintian.status, 0) << lintian.output.toStdString();
    for (const QString &line : lintian.output.split('\n')) {
        EXPECT_FALSE(line.startsWith("E:") || line.startsWith("W:")) << line.toStdString();
    }
}

} // namespace
