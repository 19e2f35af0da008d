/*
 * Runs whole extraction and test jobs on real archives and checks what they leave behind: placed
 * files, temporary folders, settings, questions put to the row and requests to the desktop. A test
 * usually builds or copies an archive, scripts the answers in a ScriptedTaskRow and passes both to
 * run(), which turns the event loop until the job's finish action arrives. Settings, the shared
 * session and the folder counter outlive a test, so SetUp resets them and points the configuration
 * and cache at a work folder. Archives are made with command line tools such as bsdtar, 7zz and
 * zstd, which must be on the PATH.
 */
#include "RecordingDesktop.h"
#include "ScriptedTaskRow.h"

#include "archive/names/OREncodings.h"
#include "extraction/ORArchiveManageController.h"
#include "shared/ORExtractionSession.h"
#include "shared/ORPrefsDefault.h"

#include <archive.h>
#include <archive_entry.h>
#include <clocale>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The macro has to be a string literal set by the build, as it is joined with "/archives" at
// compile time. Some tests step out of this folder again with "../formats".
const QString fixtures = QStringLiteral(TARNVALE_FIXTURES_DIR "/archives");

// Receives the finish action. run() passes the method by name, as a string, so jobFinished must
// stay invokable and keep its name: the compiler does not notice a mismatch. Because the class has
// Q_OBJECT and is declared in a .cpp file, the .moc include at the end is needed.
class FinishTarget : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void jobFinished(QObject *job)
    {
        called = true;
        sender = job;
    }
    bool called = false;
    QObject *sender = nullptr;
};

// Hidden items are included, or the job's ".Tarnvale" folders would never show up. The names come
// sorted, so the result can be compared with a fixed list. A folder that does not exist gives an
// empty list too, so an empty result does not prove that the folder is there.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

// A file that cannot be opened gives a marker instead of empty data, so a comparison tells a
// missing file from an empty one and the failure message shows which it was.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Makes the parent folders as needed and replaces what the file held before. It has to return void
// for ASSERT_TRUE to compile, and a failed assertion leaves this function only, not the test that
// called it.
void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(data);
}

class ControllerTest : public ::testing::Test
{
protected:
    // Runs before each test. The environment is set first, so that the launch values are written
    // to the work folder and not to the settings of the user who runs the tests.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // A run under another user (see MoveFailureKeepsTheExtractedItems) works in a
        // folder handed to it.
        base = qEnvironmentVariable("TARNVALE_TEST_WORKDIR", root.path());
        qputenv("XDG_CONFIG_HOME", (base + "/config").toUtf8());
        qputenv("XDG_CACHE_HOME", (base + "/cache").toUtf8());
        ORPrefsDefault::writeLaunchValues();
        // The session and the counter are shared by all jobs in the process. Without these resets
        // a password or a selection from an earlier test would act on the next, and tests that
        // expect ".Tarnvale0" for the first job would depend on the order of running.
        ORExtractionSession::shared().clearGlobalPassword();
        ORExtractionSession::shared().setEntrySelectionList({});
        ORArchiveManageController::resetTemporaryFolderCounter();
        src = base + "/src";
        dest = base + "/dest";
        QDir().mkpath(src);
        QDir().mkpath(dest);
    }

    // Writes files (relative name -> data) and archives their top-level items with
    // bsdtar, the format chosen from the archive's extension.
    QString makeArchive(const QString &name, const QMap<QString, QByteArray> &files)
    {
        // Each archive has a staging folder named after it, so files staged for one archive of a
        // test do not slip into the next.
        const QString staging = base + "/staging-" + name;
        QStringList top;
        for (auto it = files.begin(); it != files.end(); ++it) {
            writeFile(staging + "/" + it.key(), it.value());
            // Only top-level names are passed on, each once, since bsdtar walks into folders by
            // itself: "dir/a.txt" and "dir/b.txt" both give "dir". The archive therefore has an
            // entry for the folder as well.
            const QString first = it.key().section('/', 0, 0);
            if (!top.contains(first))
                top.append(first);
        }
        const QString path = src + "/" + name;
        QProcess bsdtar;
        // With -C the names are stored relative to the staging folder, and -a takes both format
        // and compression from the suffix, so "x.tar.gz" becomes a gzip tar and "x.zip" a zip.
        bsdtar.start("bsdtar", QStringList{"-a", "-c", "-f", path, "-C", staging} + top);
        EXPECT_TRUE(bsdtar.waitForFinished(60000));
        EXPECT_EQ(bsdtar.exitCode(), 0) << bsdtar.readAllStandardError().toStdString();
        return path;
    }

    // Jobs work on a copy, as some of them move their archive to the trash. Just the file name of
    // the relative path is kept. QFile::copy does not overwrite, so copying the same fixture twice
    // into one folder fails the test.
    QString copyFixture(const QString &relative, const QString &folder = QString())
    {
        const QString target =
            (folder.isEmpty() ? src : folder) + "/" + QFileInfo(relative).fileName();
        QDir().mkpath(QFileInfo(target).absolutePath());
        EXPECT_TRUE(QFile::copy(fixtures + "/" + relative, target)) << relative.toStdString();
        return target;
    }

    // Runs one job to its end, as the extract queue would. Returns whether it succeeded.
    bool run(const std::shared_ptr<ORArchiveManageController> &job, ScriptedTaskRow &row)
    {
        // The members are read at the time of the call, so a test may change dest beforehand. The
        // job keeps a pointer to the row, which therefore has to live until the job has ended.
        job->setDestination(dest);
        job->setTaskView(&row);
        job->prepare();
        FinishTarget target;
        bool succeeded = false;
        QObject::connect(job.get(), &ORArchiveManageController::finished,
                         [&](bool ok) { succeeded = ok; });
        // The name is looked up when the action is invoked and must match the method of
        // FinishTarget exactly.
        job->runWithFinishAction("jobFinished", &target);
        // Only a guard against a hang, not a measure of speed.
        QDeadlineTimer deadline(120000);
        // Calls queued for this thread arrive only while its event loop turns, and the test has no
        // running loop, so it is turned by hand, up to 20 ms a round. The scripted answers and
        // hooks of the row are served in the meantime.
        while (!target.called && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(target.called) << "the finish action was never called";
        EXPECT_EQ(target.sender, job.get());
        // Stays false when finished() never came, so a job that hangs does not count as a success
        // either.
        return succeeded;
    }

    // For tests that need nothing from the job after the run; the others create it themselves and
    // keep the pointer to ask for its outcome or its temporary folder.
    bool run(const QString &archive, ScriptedTaskRow &row)
    {
        return run(ORArchiveManageController::initWithFilename(archive), row);
    }

    // Nothing of the job's temporary folders is left on disk or in the settings.
    void expectNoTemporaryLeft()
    {
        // Looks at the top level of the destination, which is where jobs make their temporary
        // folders, and by name, so a foreign folder with the same prefix would fail here too.
        for (const QString &name : entries(dest))
            EXPECT_FALSE(name.startsWith(".Tarnvale")) << name.toStdString();
        EXPECT_TRUE(ORPrefsDefault::orphanedTempDirectories().isEmpty());
    }

    // Deleted with its contents when the fixture goes, which is after each test. Under
    // TARNVALE_TEST_WORKDIR the work happens in another folder, and this one stays empty.
    QTemporaryDir root;
    QString base, src, dest;
    // Takes down what jobs ask of the desktop: items opened, revealed and trashed. Each test has a
    // new one, so the lists start empty, but within a test they grow from run to run.
    RecordingDesktop desktop;
};

TEST_F(ControllerTest, FileThatIsNoArchiveIsConfirmedOnceAndLeavesNothing)
{
    const QString path = src + "/notes.zip";
    writeFile(path, "this is plain text, not a zip archive\n");
    ScriptedTaskRow row;
    EXPECT_FALSE(run(path, row));
    // The list is compared as a whole: one message, with this wording, and the archive named
    // without its folder.
    EXPECT_EQ(
        row.openErrors(),
        QStringList{"DO NOT support unarchive the archive \"notes.zip\" due to the format error."});
    EXPECT_TRUE(entries(dest).isEmpty());
    expectNoTemporaryLeft();
}

// Describes one archive and where its files should end up under one folder mode.
struct ModeCase
{
    // Passed to setCreateFolder: 1 makes a folder when there are several top-level items, 2 in any
    // case, 3 not at all.
    int mode;
    QStringList files;       // archived names, all holding their own name as data
    // Has to be in name order, because entries() returns a sorted list and the two are compared
    // item by item.
    QStringList expectedTop; // what the destination holds afterwards
    QString expectedPath;    // one file to check, relative to the destination
};

class FolderModeTest : public ControllerTest, public ::testing::WithParamInterface<ModeCase>
{
};

// Builds the archive of the case, extracts it under the mode and checks both the top level of the
// destination and the contents of one file. The archive is always "photos.tar.gz", so a folder
// made by the job is called "photos".
TEST_P(FolderModeTest, ResultIsPlacedByTheFolderCreationMode)
{
    const ModeCase &c = GetParam();
    ORPrefsDefault::setCreateFolder(c.mode);
    QMap<QString, QByteArray> files;
    for (const QString &f : c.files)
        files[f] = f.section('/', -1).toUtf8();
    const QString archive = makeArchive("photos.tar.gz", files);
    ScriptedTaskRow row;
    ASSERT_TRUE(run(archive, row));
    EXPECT_EQ(entries(dest), c.expectedTop);
    // Each file holds the last part of its name, so "photos/b.txt" must contain "b.txt". A file
    // moved under a wrong name fails even if the list of names is right.
    const QString file = c.expectedPath.section('/', -1);
    EXPECT_EQ(contents(dest + "/" + c.expectedPath), file.toUtf8());
    expectNoTemporaryLeft();
    EXPECT_TRUE(row.errors().isEmpty());
    EXPECT_TRUE(row.openErrors().isEmpty());
}

// In mode 1 the number of top-level items decides, not the number of files: "a.txt" and "b.txt"
// get a folder "photos", while "dir/a.txt" and "dir/b.txt" share the one item "dir", which is
// placed as it is.
INSTANTIATE_TEST_SUITE_P(
    Modes, FolderModeTest,
    ::testing::Values(ModeCase{1, {"a.txt"}, {"a.txt"}, "a.txt"},
                      ModeCase{1, {"a.txt", "b.txt"}, {"photos"}, "photos/b.txt"},
                      ModeCase{1, {"dir/a.txt", "dir/b.txt"}, {"dir"}, "dir/b.txt"},
                      ModeCase{2, {"a.txt"}, {"photos"}, "photos/a.txt"},
                      ModeCase{2, {"a.txt", "b.txt"}, {"photos"}, "photos/a.txt"},
                      ModeCase{3, {"a.txt", "b.txt"}, {"a.txt", "b.txt"}, "b.txt"},
                      // Any other value behaves as 1.
                      ModeCase{0, {"a.txt"}, {"a.txt"}, "a.txt"},
                      ModeCase{7, {"a.txt", "b.txt"}, {"photos"}, "photos/a.txt"}));

// Covers a taken file name, a taken folder name and the direct placement of mode 3. In all three
// the user's item keeps its contents and the new one gets a number.
TEST_F(ControllerTest, ExistingItemIsNeverReplaced)
{
    writeFile(dest + "/report.pdf", "mine");
    writeFile(dest + "/pack/keep.txt", "mine too");
    const QString single = makeArchive("single.zip", {{"report.pdf", "from archive"}});
    const QString multi = makeArchive("pack.zip", {{"x.txt", "x"}, {"y.txt", "y"}});
    ScriptedTaskRow row;
    ASSERT_TRUE(run(single, row));
    ASSERT_TRUE(run(multi, row));
    EXPECT_EQ(contents(dest + "/report.pdf"), "mine");
    EXPECT_EQ(contents(dest + "/report 2.pdf"), "from archive");
    EXPECT_EQ(entries(dest + "/pack"), QStringList{"keep.txt"});
    EXPECT_EQ(entries(dest + "/pack 2"), QStringList({"x.txt", "y.txt"}));

    // Mode 3 writes straight into the destination, still without replacing anything.
    ORPrefsDefault::setCreateFolder(3);
    ASSERT_TRUE(run(single, row));
    EXPECT_EQ(contents(dest + "/report.pdf"), "mine");
    // The count goes on past the names in use: report.pdf is the user's and report 2.pdf came from
    // the first run, which leaves 3.
    EXPECT_EQ(contents(dest + "/report 3.pdf"), "from archive");
    expectNoTemporaryLeft();
}

TEST_F(ControllerTest, TemporaryFoldersAreNumberedPerRunAndSkipForeignOnes)
{
    // A folder of that name that was already there is not the job's: left alone.
    writeFile(dest + "/.Tarnvale1/precious.txt", "keep");
    const QString archive = makeArchive("one.zip", {{"a.txt", "a"}});
    QStringList used;
    for (int i = 0; i < 3; ++i) {
        auto job = ORArchiveManageController::initWithFilename(archive);
        ScriptedTaskRow row;
        ASSERT_TRUE(run(job, row));
        // The path can still be asked for after the job has ended, though the folder itself has
        // been removed by then.
        used.append(QFileInfo(job->tmpdest()).fileName());
    }
    // The counter is not set back between jobs. The second run meets the foreign folder 1 and
    // passes on to 2, so the third gets 3.
    EXPECT_EQ(used, QStringList({".Tarnvale0", ".Tarnvale2", ".Tarnvale3"}));
    EXPECT_EQ(contents(dest + "/.Tarnvale1/precious.txt"), "keep");
    EXPECT_TRUE(ORPrefsDefault::orphanedTempDirectories().isEmpty());
}

TEST_F(ControllerTest, FolderThatTakesTheTemporaryNameMeanwhileIsLeftAlone)
{
    // A middle volume alone: reading fails, and the user goes on all the same.
    const QString archive = copyFixture("rar5/test_read_format_rar5_multiarchive.part02.rar");
    ScriptedTaskRow row;
    // One answer, true, lets the job go on past the read error. A second question would find the
    // script empty and stop the job.
    row.errorAnswers = {true};
    // While the user is asked, something else makes a folder under the job's name.
    row.onError = [&] { writeFile(dest + "/.Tarnvale0/precious.txt", "keep"); };
    auto job = ORArchiveManageController::initWithFilename(archive);
    // The job takes the next name instead, and goes on as it would have.
    EXPECT_TRUE(run(job, row));
    // The hook took ".Tarnvale0" while the question was open, so the job must not write there, nor
    // remove it at the end. The checks that follow tell the two folders apart: the foreign one is
    // still there, the job's own is gone.
    ASSERT_EQ(job->tmpdest(), dest + "/.Tarnvale1");
    EXPECT_EQ(row.errors().size(), 1);
    EXPECT_TRUE(row.openErrors().isEmpty());
    EXPECT_EQ(contents(dest + "/.Tarnvale0/precious.txt"), "keep");
    EXPECT_FALSE(QFileInfo::exists(dest + "/.Tarnvale1"));
    EXPECT_TRUE(ORPrefsDefault::orphanedTempDirectories().isEmpty());
}

TEST_F(ControllerTest, MissingDestinationIsNamedAsSuch)
{
    const QString archive = makeArchive("a.zip", {{"a.txt", "a"}});
    // Replaces the folder that SetUp made; run() passes this path on to the job.
    dest = base + "/no such folder";
    ScriptedTaskRow row;
    EXPECT_FALSE(run(archive, row));
    // Asserted, not just expected, because first() must not be called on an empty list.
    ASSERT_EQ(row.openErrors().size(), 1);
    const QString message = row.openErrors().first();
    EXPECT_TRUE(message.contains("does not exist") && message.contains("no such folder"))
        << message.toStdString();
    EXPECT_FALSE(message.contains("Permission")) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dest)) << "the job does not make the folder up";
}

TEST_F(ControllerTest, TemporaryFolderIsListedWhileTheJobRuns)
{
    const QString archive = makeArchive("big.zip", {{"a.txt", "a"}, {"b.txt", "b"}});
    ScriptedTaskRow row;
    QStringList listedDuringRun;
    // The hook is called in the middle of the run, when the first entry name reaches the row, and
    // keeps what the settings list at that moment.
    row.onFirstName = [&] { listedDuringRun = ORPrefsDefault::orphanedTempDirectories(); };
    auto job = ORArchiveManageController::initWithFilename(archive);
    ASSERT_TRUE(run(job, row));
    // Exactly one folder, the job's own. It is listed while it exists, so that it could still be
    // found if the program ended in between, and struck off when the job is done.
    EXPECT_EQ(listedDuringRun, QStringList{job->tmpdest()});
    expectNoTemporaryLeft();
}

TEST_F(ControllerTest, PasswordIsAskedAndStopEndsSilently)
{
    const QString archive = copyFixture("zip/test_read_format_zip_traditional_encryption_data.zip");
    {
        ScriptedTaskRow row;
        row.passwords = {"12345678"};
        // The right password at the first question: one question is enough for the whole archive,
        // and no error may be left over from the attempt to read it without one.
        ASSERT_TRUE(run(archive, row));
        EXPECT_EQ(row.passwordQuestions(), 1);
        EXPECT_TRUE(row.errors().isEmpty()) << row.errors().join("\n").toStdString();
        EXPECT_FALSE(entries(dest).isEmpty());
    }
    // Emptied so that the check for an empty destination further down sees the second run alone.
    QDir(dest).removeRecursively();
    QDir().mkpath(dest);
    {
        ScriptedTaskRow row; // answers stop
        EXPECT_FALSE(run(archive, row));
        EXPECT_EQ(row.passwordQuestions(), 1);
        EXPECT_TRUE(row.errors().isEmpty());
        // The user ended the job and knows why it stopped, so neither kind of message may appear.
        EXPECT_TRUE(row.openErrors().isEmpty());
        EXPECT_TRUE(entries(dest).isEmpty());
        expectNoTemporaryLeft();
    }
}

TEST_F(ControllerTest, WrongPasswordIsReportedAsSuch)
{
    const QString archive = copyFixture("zip/test_read_format_zip_winzip_aes128.zip");
    ScriptedTaskRow row;
    // A wrong password is asked for again; giving the same one again ends the attempts.
    row.passwords = {"not it", "nor this", "nor this"};
    EXPECT_FALSE(run(archive, row));
    // Traced through the script: the plain question gets "not it", the second, marked as wrong,
    // gets "nor this", the third, marked too, gets the same again and the job gives up. That makes
    // three questions, two of them marked.
    EXPECT_EQ(row.passwordQuestions(), 3);
    // The first question is plain; each one after a password was given says it was wrong.
    EXPECT_EQ(row.wrongPasswordQuestions(), 2);
    const QString all = (row.errors() + row.openErrors()).join("\n");
    // Either kind of message will do, as long as it names the password; a general message about
    // damaged data would mislead the user.
    EXPECT_TRUE(all.contains("password", Qt::CaseInsensitive)) << all.toStdString();
    expectNoTemporaryLeft();
}

// A test job reads every entry and writes nothing: no destination, no temporary folder;
// its outcome says all is intact, or names what is not, without asking about each entry.
TEST_F(ControllerTest, TestJobTellsIntactOrNamesTheDamagedEntries)
{
    // Text that barely compresses, so that byte 2000 lies inside a.txt's data.
    QRandomGenerator random(7);
    // 90000 bytes from a generator with a fixed seed, so that the archives hold the same data in
    // every run. Encoded in Base64 they become 120000 characters.
    QByteArray raw(90000, Qt::Uninitialized);
    for (char &c : raw)
        c = char(random.bounded(256));
    const QByteArray big = raw.toBase64();
    // The map is sorted by name, so a.txt is the first file in the zip and its large data begins
    // near the start, around offset 2000.
    QMap<QString, QByteArray> files{{"a.txt", big}, {"b.txt", "beta\n"}, {"docs/c.txt", "c\n"}};
    // Damages a single byte in place. The file keeps its length, so the container stays readable
    // and just the check of the entry's data can notice.
    const auto damaged = [](const QString &path, qint64 at) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(at);
        char c = 0;
        file.getChar(&c);
        file.seek(at);
        file.putChar(char(c ^ 0x5a));
        return path;
    };
    // Keeps the first 60 percent. The gzip stream then ends in the middle of a.txt, and the files
    // after it cannot be counted as intact or damaged, which is why that case expects another
    // message.
    const auto cut = [](const QString &path) {
        QFile file(path);
        EXPECT_TRUE(file.resize(file.size() * 6 / 10));
        return path;
    };
    // Packs the same files with a password. The tool runs in its staging folder so that the names
    // are stored relative, and without solid blocks, so that a damaged a.txt does not take the
    // other two with it.
    const auto sevenZip = [&](const QString &name) {
        const QString archive = src + "/" + name;
        for (auto it = files.begin(); it != files.end(); ++it)
            writeFile(base + "/seven/" + it.key(), it.value());
        QProcess tool;
        tool.setWorkingDirectory(base + "/seven");
        tool.start("7zz", {"a", "-bd", "-ms=off", "-psecret", archive, "a.txt", "b.txt", "docs"});
        EXPECT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(tool.exitCode(), 0);
        return archive;
    };
    // One archive with the passwords to give and the verdict to expect.
    struct Case
    {
        QString archive;
        QStringList passwords;
        bool intact;
        QStringList said; // in the outcome message, in this order
    };
    // The initialisers run in order and build the archives on the spot. damaged() and cut() change
    // an archive after it is made and return its path, so they wrap the call that makes it.
    const Case cases[] = {
        {makeArchive("whole.zip", files), {}, true, {"All 3 files are intact"}},
        {makeArchive("whole.tar.xz", files), {}, true, {"All 3 files are intact"}},
        {damaged(makeArchive("flipped.zip", files), 2000),
         {},
         false,
         {"1 files are damaged: \u201ca.txt\u201d.", "The other 2 files are intact."}},
        {cut(makeArchive("cut.tar.gz", files)), {}, false, {"could not be read to its end"}},
        {sevenZip("locked.7z"), {"secret"}, true, {"All 3 files are intact"}},
        {damaged(sevenZip("locked-flipped.7z"), 2000),
         {"secret"},
         false,
         {"1 files are damaged: \u201ca.txt\u201d.", "The other 2 files are intact."}},
    };
    for (const Case &c : cases) {
        // Adds the archive's path to the messages of failures inside the loop, which would
        // otherwise not tell which case they belong to.
        SCOPED_TRACE(c.archive.toStdString());
        auto job = ORArchiveManageController::initWithFilename(c.archive);
        // Has to be set before run(), which prepares and starts the job.
        job->setTestsOnly(true);
        ScriptedTaskRow row;
        row.passwords = c.passwords;
        EXPECT_EQ(run(job, row), c.intact);
        EXPECT_EQ(job->outcome(), c.intact ? ORArchiveManageController::Outcome::Succeeded
                                           : ORArchiveManageController::Outcome::Failed);
        // The position carried from part to part makes the order count: the sentence on the
        // damaged files must come before the one on the rest.
        qsizetype from = 0;
        for (const QString &part : c.said) {
            const qsizetype at = job->outcomeMessage().indexOf(part, from);
            EXPECT_GE(at, 0) << part.toStdString() << " in " << job->outcomeMessage().toStdString();
            from = qMax(from, at);
        }
        // The script holds exactly as many passwords as questions are expected, so being asked
        // again for another entry would show up here.
        EXPECT_EQ(row.passwordQuestions(), c.passwords.size());
        EXPECT_TRUE(row.errors().isEmpty()) << "a test asks nothing about each entry";
        EXPECT_TRUE(entries(dest).isEmpty()) << entries(dest).join(' ').toStdString();
        EXPECT_TRUE(ORPrefsDefault::orphanedTempDirectories().isEmpty());
    }
    // What 7-Zip unpacked for the tests went with them.
    const QString cache = base + "/cache/tarnvale";
    // entries() is empty for a folder that does not exist, so this check gives the next one its
    // meaning: the cache was used and then cleared.
    EXPECT_TRUE(QFileInfo(cache).isDir());
    EXPECT_TRUE(entries(cache).isEmpty()) << entries(cache).join(' ').toStdString();
}

TEST_F(ControllerTest, TestJobCountsInTheLocaleAndStopsAtThePasswordSilently)
{
    // 1234 small files under one folder: enough to bring a group separator into the message, and
    // the folder itself must not be counted.
    QMap<QString, QByteArray> many;
    for (int i = 0; i < 1234; ++i)
        many.insert(QStringLiteral("f/%1.txt").arg(i), QByteArray::number(i));
    const QString archive = makeArchive("many.zip", many);
    // Applies to the whole process, and is set back to the C locale after the run. Under that
    // locale the number would have no separator.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto job = ORArchiveManageController::initWithFilename(archive);
    job->setTestsOnly(true);
    ScriptedTaskRow row;
    EXPECT_TRUE(run(job, row));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(job->outcomeMessage(), "All 1,234 files are intact");
    // The bare number, without formatting, for callers that do not want the sentence.
    EXPECT_EQ(job->testedFileCount(), 1234);

    const QString locked = copyFixture("zip/test_read_format_zip_traditional_encryption_data.zip");
    auto stopped = ORArchiveManageController::initWithFilename(locked);
    stopped->setTestsOnly(true);
    ScriptedTaskRow asking; // answers stop
    EXPECT_FALSE(run(stopped, asking));
    EXPECT_EQ(asking.passwordQuestions(), 1);
    // Stopping at the password gives no verdict on the archive, so the outcome is neither a
    // success nor a failure.
    EXPECT_EQ(stopped->outcome(), ORArchiveManageController::Outcome::Cancelled);
    EXPECT_TRUE(asking.openErrors().isEmpty());
}

TEST_F(ControllerTest, PasswordAppliedToAllServesTheBatchUntilCleared)
{
    const QString first = copyFixture("zip/test_read_format_zip_winzip_aes128.zip");
    const QString second = src + "/second.zip";
    // A copy with the same contents, so the password that opened the first archive fits here too.
    ASSERT_TRUE(QFile::copy(first, second));

    ScriptedTaskRow row1;
    row1.passwords = {"password"};
    row1.applyToAll = true;
    ASSERT_TRUE(run(first, row1));
    EXPECT_EQ(row1.passwordQuestions(), 1);
    // applyToAll hands the accepted password to the shared session, where later jobs look before
    // they ask.
    EXPECT_EQ(ORExtractionSession::shared().globalPassword(), "password");

    // Has no password in its script: a question would stop the job, and the assertion on run()
    // would fail.
    ScriptedTaskRow row2;
    ASSERT_TRUE(run(second, row2));
    EXPECT_EQ(row2.passwordQuestions(), 0);

    // The extract queue drained: the next archive asks again.
    ORExtractionSession::shared().clearGlobalPassword();
    ScriptedTaskRow row3;
    row3.passwords = {"password"};
    // The same archive as before, so the only difference between no question and one question is
    // the cleared password.
    ASSERT_TRUE(run(second, row3));
    EXPECT_EQ(row3.passwordQuestions(), 1);
}

TEST_F(ControllerTest, EncodingIsAskedOnceBelowTheThreshold)
{
    // No detection is sure enough for a threshold above 100: the user is asked.
    ORPrefsDefault::setAutoThreshold(101);
    const QString archive = copyFixture("zip/test_read_format_zip_filename_cp866.zip");
    const quint32 cp866 = OREncodings::encodingForName("cp866");
    // Zero stands for an unknown encoding, and as an answer of the row it means stop, so it must
    // be ruled out before the value goes into the script.
    ASSERT_NE(cp866, 0u);
    ScriptedTaskRow row;
    row.encodings = {cp866};
    ASSERT_TRUE(run(archive, row));
    EXPECT_EQ(row.encodingQuestions(), 1);
    // The row gets the name as undecoded bytes, which it needs to show what the name would look
    // like in different encodings.
    EXPECT_FALSE(row.lastAskedName().bytes().isEmpty());
    // The names arrive decoded with the chosen encoding.
    const QString all = entries(dest).join("|") + "|" + row.names().join("|");
    // Accepts the item at the top of the destination or in a folder named after the archive, as
    // the placement is not the subject here.
    EXPECT_TRUE(entries(dest).contains(QString::fromUtf8("ПРИВЕТ")) ||
                entries(dest + "/test_read_format_zip_filename_cp866")
                    .contains(QString::fromUtf8("ПРИВЕТ")))
        << all.toStdString();
    EXPECT_TRUE(row.names().contains(QString::fromUtf8("привет"))) << all.toStdString();
}

// A zip with the names stored in a code page, raw, without the UTF-8 flag, as Windows
// and old zip tools write them.
QString writeRawZip(const QString &path, const char *codePage, const QStringList &names)
{
    const quint32 encoding = OREncodings::encodingForName(QString::fromLatin1(codePage));
    EXPECT_NE(encoding, 0u) << codePage;
    // In a UTF-8 locale libarchive would mark the names as UTF-8.
    const std::string locale = setlocale(LC_CTYPE, nullptr);
    // The old locale name was copied into a string first, because setlocale may reuse the buffer
    // it returned. The C locale has to hold until the archive is closed.
    setlocale(LC_CTYPE, "C");
    archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    EXPECT_EQ(archive_write_open_filename(a, QFile::encodeName(path).constData()), ARCHIVE_OK);
    for (const QString &name : names) {
        const QByteArray raw = OREncodings::encode(name, encoding);
        // Encoding and decoding must give the name back. A letter that the code page does not have
        // would be lost silently, and the test would then run on other names than it claims.
        EXPECT_EQ(OREncodings::decode(raw, encoding), name) << codePage << " cannot hold it";
        archive_entry *entry = archive_entry_new();
        archive_entry_copy_pathname(entry, raw.constData());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        // The size has to be known before the header is written. Each file's data is its own raw
        // name, so the length of the name serves for both.
        archive_entry_set_size(entry, raw.size());
        EXPECT_EQ(archive_write_header(a, entry), ARCHIVE_OK) << archive_error_string(a);
        archive_write_data(a, raw.constData(), size_t(raw.size()));
        archive_entry_free(entry);
    }
    // Closing writes the central directory at the end of the zip; until then the file is not
    // complete and must not be read back.
    archive_write_close(a);
    archive_write_free(a);
    setlocale(LC_CTYPE, locale.c_str());
    // Bit 11 of a local header's flags: names in UTF-8.
    const QByteArray zip = contents(path);
    // The two flag bytes stand at offset 6 of a local header, the low one first. Bit 11 is
    // therefore bit 3 of the byte at offset 7, mask 0x08. The search goes on 4 bytes after each
    // signature until indexOf gives -1.
    for (qsizetype at = zip.indexOf("PK\x03\x04"); at >= 0 && at + 8 <= zip.size();
         at = zip.indexOf("PK\x03\x04", at + 4))
        EXPECT_FALSE(uchar(zip[at + 7]) & 0x08) << "the writer marked the names as UTF-8";
    return path;
}

// Every file under folder, by its path relative to it.
QStringList filesUnder(const QString &folder)
{
    QStringList out;
    // The iterator gives the files in no fixed order, so callers look names up in the list and do
    // not compare it as a whole. Folders themselves are not listed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(folder).relativeFilePath(it.next()));
    return out;
}

// Each group of names is written as raw bytes in its code page and must come out right by
// detection alone, at the threshold that the fixture's launch values set. The names contain
// letters that closely related code pages hold at other positions or lack.
TEST_F(ControllerTest, NamesInCloseCodePagesAreExtractedRightWithoutAsking)
{
    const struct
    {
        const char *codePage;
        QStringList names;
    } cases[] = {
        {"ISO-8859-7",
         {"Έργα/Άρθρο για τη Ρόδο.docx", "Έργα/Άδεια εκσκαφής.pdf", "Έργα/Ύψος κτιρίου.xlsx"}},
        {"ISO-8859-5",
         {"Рачуни/Рачун за грејање - Ђурић.pdf", "Рачуни/Признаница Љиљана.pdf",
          "Рачуни/Џепарац.xlsx"}},
        {"windows-1251",
         {"Документи/Ѓорѓиевски - договор.pdf", "Документи/Ќерка - свидетелство.pdf",
          "Документи/Ѕид во дворот.jpg"}},
        {"x-mac-cyrillic",
         {"Фото/Їжак у саду.jpg", "Фото/Ґанок і сад.jpg", "Фото/Пікнік біля річки.jpg"}},
        {"ISO-8859-15",
         {"Cuisine/Œufs en meurette.pdf", "Cuisine/Bœuf aux carottes.pdf",
          "Cuisine/Addition 48 €.pdf"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.codePage);
        const QString archive = writeRawZip(src + "/" + c.codePage + ".zip", c.codePage, c.names);
        // All cases share one destination, so files from the case before must not be able to
        // satisfy the checks of the next.
        QDir(dest).removeRecursively();
        QDir().mkpath(dest);
        ScriptedTaskRow row; // would stop the job if it asked
        ASSERT_TRUE(run(archive, row))
            << (row.openErrors() + row.errors()).join("; ").toStdString();
        EXPECT_EQ(row.encodingQuestions(), 0);
        const QStringList files = filesUnder(dest);
        for (const QString &name : c.names) {
            // Just the end of the path is compared, so the check holds whether or not the job put
            // the result into another folder.
            EXPECT_TRUE(std::any_of(files.begin(), files.end(),
                                    [&](const QString &f) { return f.endsWith(name); }))
                << name.toStdString() << " not among " << files.join(", ").toStdString();
        }
    }
}

TEST_F(ControllerTest, CodePagesThatTheNamesCannotTellApartAreOfferedFirst)
{
    // Lowercase Russian in Mac Cyrillic: Windows-1251 reads it alike but for "я", which
    // it takes for a capital at the end of the word.
    const QString archive =
        writeRawZip(src + "/folder.zip", "x-mac-cyrillic", {QString::fromUtf8("новая папка")});
    const quint32 mac = OREncodings::encodingForName("x-mac-cyrillic");
    ScriptedTaskRow row;
    // The question is expected here, and the answer is the encoding the name was really written
    // in.
    row.encodings = {mac};
    ASSERT_TRUE(run(archive, row));
    ASSERT_EQ(row.encodingQuestions(), 1);
    const ORRawName asked = row.lastAskedName();
    // Confidence is a fraction and the threshold a percentage, hence the factor 100. Being below
    // it is what brings up the question.
    EXPECT_LT(asked.confidence() * 100, float(ORPrefsDefault::autoThreshold()));
    const QList<quint32> likely = asked.likelyEncodings();
    ASSERT_GE(likely.size(), 2);
    // Compared as sets: both code pages must be among the first two offered, in either order. The
    // size is asserted before, as begin() + 2 would otherwise run past the end.
    EXPECT_EQ(QSet<quint32>(likely.begin(), likely.begin() + 2),
              QSet<quint32>({mac, quint32(OREncodings::Windows1251)}));
    EXPECT_TRUE(filesUnder(dest).contains(QString::fromUtf8("новая папка")))
        << filesUnder(dest).join(", ").toStdString();
}

TEST_F(ControllerTest, EncodingSettingMeansNeverAsking)
{
    ORPrefsDefault::setAutoThreshold(101);
    const quint32 cp866 = OREncodings::encodingForName("cp866");
    ASSERT_NE(cp866, 0u);
    // With an encoding fixed in the settings there is nothing to detect. The threshold of 101,
    // which makes the job ask in the test above, must have no effect then.
    ORPrefsDefault::setFileEncode(cp866);
    ScriptedTaskRow row;
    ASSERT_TRUE(run(copyFixture("zip/test_read_format_zip_filename_cp866.zip"), row));
    EXPECT_EQ(row.encodingQuestions(), 0);
}

TEST_F(ControllerTest, StopAtTheEncodingQuestionEndsSilently)
{
    ORPrefsDefault::setAutoThreshold(101);
    ScriptedTaskRow row; // answers 0 = stop
    EXPECT_FALSE(run(copyFixture("zip/test_read_format_zip_filename_cp866.zip"), row));
    // One question, then the end: a stop must not lead to the question being put again for the
    // next name.
    EXPECT_EQ(row.encodingQuestions(), 1);
    EXPECT_TRUE(row.errors().isEmpty());
    EXPECT_TRUE(row.openErrors().isEmpty());
    EXPECT_TRUE(entries(dest).isEmpty());
    expectNoTemporaryLeft();
}

TEST_F(ControllerTest, CancelWhileRunningFailsSilently)
{
    QMap<QString, QByteArray> files;
    // The names f00.bin to f49.bin are padded so that they sort by number. The fill letter runs
    // from a to z and starts again at a with file 26.
    for (int i = 0; i < 50; ++i)
        files[QString("f%1.bin").arg(i, 2, 10, QChar('0'))] =
            QByteArray(64 * 1024, char('a' + i % 26));
    const QString archive = makeArchive("many.tar", files);
    ScriptedTaskRow row;
    // Cancels at the first name, when nearly all of the 50 files are still to come, so the job
    // cannot have finished by itself before.
    row.onFirstName = [&] { row.clickCancel(); };
    EXPECT_FALSE(run(archive, row));
    EXPECT_TRUE(row.errors().isEmpty());
    EXPECT_TRUE(row.openErrors().isEmpty());
    // Files that were extracted before the cancel took effect must go as well.
    EXPECT_TRUE(entries(dest).isEmpty());
    expectNoTemporaryLeft();
}

// The parameter is an archive name; makeArchive derives the compression from its suffix.
class ControllerStreamTest : public ControllerTest,
                             public ::testing::WithParamInterface<const char *>
{
};

TEST_P(ControllerStreamTest, CancelWhileTheStreamIsDecompressedAheadFailsSilently)
{
    // Compressed streams are decompressed on a thread of their own, some blocks ahead of
    // the files being written; a cancel ends that thread with the job.
    QMap<QString, QByteArray> files;
    // 8 MiB. The multiplication scatters the byte values, where a run of equal bytes would shrink
    // to almost nothing, and the data is the same in every run. So the stream is still long when
    // the cancel comes.
    QByteArray noise(8 << 20, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 2654435761u) >> 13);
    // The name sorts before "f00.bin", so the big file is the first entry and the cancel, sent at
    // the first name, falls while most of the stream is still to be read.
    files["a-big.bin"] = noise;
    for (int i = 0; i < 50; ++i)
        files[QString("f%1.bin").arg(i, 2, 10, QChar('0'))] =
            QByteArray(64 * 1024, char('a' + i % 26));
    const QString archive = makeArchive(QString::fromUtf8(GetParam()), files);
    ScriptedTaskRow row;
    row.onFirstName = [&] { row.clickCancel(); };
    // That run() returns at all is part of the test: a decompression thread that kept waiting for
    // its blocks to be taken could keep the job from ending.
    EXPECT_FALSE(run(archive, row));
    EXPECT_TRUE(row.errors().isEmpty());
    EXPECT_TRUE(row.openErrors().isEmpty());
    EXPECT_TRUE(entries(dest).isEmpty());
    expectNoTemporaryLeft();
}

// The same test for gzip, xz, bzip2 and zstd.
INSTANTIATE_TEST_SUITE_P(Compressions, ControllerStreamTest,
                         ::testing::Values("many.tar.gz", "many.tar.xz", "many.tar.bz2",
                                           "many.tar.zst"));

// A compressed stream with a byte flipped half way, a tar in it or a single file: the job
// says the data is damaged, even when the damage comes before the first block that the
// stream's thread hands on, and nothing of it stays in the destination.
class ControllerDamagedStreamTest : public ControllerTest,
                                    public ::testing::WithParamInterface<const char *>
{
};

TEST_P(ControllerDamagedStreamTest, JobFailsAsDamagedAndLeavesNothing)
{
    // Switched on so that the empty trash list at the end means something: a success would have
    // moved the archive to the trash.
    ORPrefsDefault::setRemoveArchive(true);
    const QString name = QString::fromUtf8(GetParam());
    QByteArray text;
    // Numbers that are multiples of 7919, nine to a line. The digits vary enough for the
    // compressed file to keep more than the 1000 bytes asserted below.
    for (int i = 0; text.size() < 300000; ++i)
        text += QByteArray::number(i * 7919) + (i % 9 ? " " : "\n");
    // The plain tar or file, then compressed by the tool itself (zstd with its checksum).
    const QString plain = src + "/" + name.section('.', 0, 1);
    // The first two parts of the name give the plain file: "text.tar.xz" comes from "text.tar",
    // "disk.img.xz" from "disk.img". The first kind is a real tar with two files, the second a
    // single file in a stream.
    if (name.contains(".tar"))
        makeArchive(QFileInfo(plain).fileName(), {{"a.txt", text}, {"b.txt", text.left(1000)}});
    else
        writeFile(plain, text);
    const QString tool = name.endsWith(".xz") ? "xz" : name.endsWith(".bz2") ? "bzip2" : "zstd";
    // Each replaces the plain file with the compressed one (zstd when told).
    ASSERT_EQ(QProcess::execute(tool, tool == "zstd" ? QStringList{"-q", "--rm", plain}
                                                     : QStringList{"-q", plain}),
              0);
    // The tool leaves its result next to the plain file, with its own suffix added, which gives
    // this name again.
    const QString archive = src + "/" + name;
    QByteArray data = contents(archive);
    ASSERT_GT(data.size(), 1000);
    // Flips one bit of the middle byte. The length stays the same, so the job has to find the
    // damage through the decoder or its checksum and not through an early end of the file.
    data[data.size() / 2] = char(data.at(data.size() / 2) ^ 0x10);
    writeFile(archive, data);

    ScriptedTaskRow row;
    EXPECT_FALSE(run(archive, row));
    const QStringList said = row.errors() + row.openErrors();
    // One message in all: damage noticed by the stream must not be reported a second time by
    // whatever reads from it.
    ASSERT_EQ(said.size(), 1) << said.join("\n").toStdString();
    EXPECT_TRUE(said.first().contains("damaged")) << said.first().toStdString();
    EXPECT_TRUE(entries(dest).isEmpty()) << entries(dest).join(", ").toStdString();
    EXPECT_TRUE(desktop.trashedNames.isEmpty());
    expectNoTemporaryLeft();
}

INSTANTIATE_TEST_SUITE_P(Compressions, ControllerDamagedStreamTest,
                         ::testing::Values("text.tar.xz", "text.tar.bz2", "text.tar.zst",
                                           "disk.img.xz", "disk.img.bz2", "disk.img.zst"),
                         [](const auto &info) {
                             // Test names may hold letters, digits and underscores, so the dots
                             // are replaced: "text.tar.xz" becomes "text_tar_xz".
                             QString name = QString::fromUtf8(info.param);
                             return name.replace('.', '_').toStdString();
                         });

TEST_F(ControllerTest, TrashTakesEveryVolumeButNotAfterErrors)
{
    ORPrefsDefault::setRemoveArchive(true);
    const QString volumes = src + "/volumes";
    QStringList names;
    // Copies part01 to part08 into a folder of their own. The number has two digits, so the names
    // are collected in sorted order and can be compared with the sorted trash list below.
    for (int i = 1; i <= 8; ++i) {
        const QString name =
            QString("test_read_format_rar5_multiarchive.part%1.rar").arg(i, 2, 10, QChar('0'));
        copyFixture("rar5/" + name, volumes);
        names.append(name);
    }
    writeFile(volumes + "/unrelated.txt", "stays");
    ScriptedTaskRow row;
    // Given a middle volume, the whole set is extracted and trashed.
    ASSERT_TRUE(run(volumes + "/test_read_format_rar5_multiarchive.part03.rar", row));
    EXPECT_EQ(desktop.trashedFolder, volumes);
    QStringList trashed = desktop.trashedNames;
    // The order in which the volumes are trashed does not matter. The comparison also shows that
    // unrelated.txt, which lies beside them, was not taken along.
    trashed.sort();
    EXPECT_EQ(trashed, names);
    EXPECT_FALSE(entries(dest).isEmpty());
}

TEST_F(ControllerTest, MissingVolumeIsNamed)
{
    // Volumes present (of part01 … part08), the one given, and the one to be named.
    const struct
    {
        QList<int> present;
        // The volume passed to the job, which need not be the first.
        int given;
        int missing;
    } cases[] = {
        {{2}, 2, 1},                   // the first one
        {{1, 2, 3, 4, 6, 7, 8}, 1, 5}, // one in the middle
        {{1, 2, 3, 4, 5, 6, 7}, 3, 8}, // the last one: the data stops short
    };
    const auto volume = [](int n) {
        return QString("test_read_format_rar5_multiarchive.part%1.rar").arg(n, 2, 10, QChar('0'));
    };
    for (const auto &c : cases) {
        // A folder for each case, "set-1", "set-5" and "set-8": in a common one, volumes copied
        // for an earlier case would fill the gap.
        const QString folder = src + QString("/set-%1").arg(c.missing);
        for (int n : c.present)
            copyFixture("rar5/" + volume(n), folder);
        ScriptedTaskRow row;
        // False stops at the error, should the problem be found while reading and not at opening.
        // Both lists are searched below, as either may hold the message.
        row.errorAnswers = {false};
        EXPECT_FALSE(run(folder + "/" + volume(c.given), row)) << c.missing;
        const QString all = (row.errors() + row.openErrors()).join("\n");
        // The quotes and the full sentence tie the name to the problem. In the second case part05
        // must be named, although the job was started with part01.
        EXPECT_TRUE(all.contains("\"" + volume(c.missing) + "\" is missing."))
            << c.missing << ": " << all.toStdString();
        expectNoTemporaryLeft();
    }
}

TEST_F(ControllerTest, ProgramThatIsNotInstalledIsNamedWithItsPackage)
{
    // A DMS disk archive, which only xdms reads, on a PATH without any program.
    const QString archive = copyFixture("../formats/dms/t.dms");
    // Kept to be put back straight after the run. Later tests start bsdtar and other tools by name
    // and would not find them otherwise.
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    qputenv("PATH", QFile::encodeName(empty.path()));
    ScriptedTaskRow row;
    row.errorAnswers = {false};
    // The result is stored and checked later, so that no assertion can leave the test while PATH
    // is still changed.
    const bool done = run(archive, row);
    qputenv("PATH", path);
    EXPECT_FALSE(done);
    const QString all = (row.errors() + row.openErrors()).join("\n");
    EXPECT_TRUE(all.contains(
        "This archive needs the program \"xdms\" (package xdms), which is not installed."))
        << all.toStdString();
    EXPECT_TRUE(entries(dest).isEmpty());
    expectNoTemporaryLeft();
}

// Runs the same file under its usual name and under a meaningless one; the message must be the
// same for both.
TEST_F(ControllerTest, StuffItXSaysItsFormatIsUndocumented)
{
    // Recognised by its signature whatever it is called; no decoder could read it.
    for (const char *name : {"testfile.stuffit7_dlx.mac9.sitx", "renamed.bin"}) {
        SCOPED_TRACE(name);
        const QString archive = src + "/" + QString::fromLatin1(name);
        // Copied directly, because copyFixture keeps the file name and the second round needs
        // another.
        ASSERT_TRUE(
            QFile::copy(fixtures + "/../formats/sitx/testfile.stuffit7_dlx.mac9.sitx", archive));
        ScriptedTaskRow row;
        row.errorAnswers = {false};
        EXPECT_FALSE(run(archive, row));
        const QString all = (row.errors() + row.openErrors()).join("\n");
        EXPECT_TRUE(all.contains(
            "this StuffIt X archive cannot be read: the format is not publicly documented"))
            << all.toStdString();
        EXPECT_FALSE(all.contains("not supported")) << all.toStdString();
        EXPECT_TRUE(entries(dest).isEmpty());
        expectNoTemporaryLeft();
    }
}

TEST_F(ControllerTest, ArchiveWithPassedOverErrorsIsNotTrashed)
{
    ORPrefsDefault::setRemoveArchive(true);
    // Both entries use an encryption that the reader cannot decrypt: two entry errors.
    const QString archive = copyFixture("zip/test_read_format_zip_encryption_data.zip");
    ScriptedTaskRow row;
    // The script would answer two questions, yet with ignoreAll the first answer covers the second
    // entry as well, so one answer stays unused.
    row.errorAnswers = {true, true};
    row.ignoreAll = true;
    auto job = ORArchiveManageController::initWithFilename(archive);
    ASSERT_TRUE(run(job, row));
    EXPECT_EQ(row.errors().size(), 1) << "ignore all must silence later entry errors";
    // The run counts as successful because the user chose to go on, but the job remembers the
    // errors, and that keeps the archive out of the trash.
    EXPECT_TRUE(job->isErrors());
    EXPECT_TRUE(desktop.trashedNames.isEmpty());
}

// Three placements, three ways to show them: a folder made for the result is opened, a single file
// is revealed, and in mode 3 the destination is opened.
TEST_F(ControllerTest, OpenRuleShowsTheResult)
{
    ORPrefsDefault::setOpenFolder(true);
    const QString folderArchive = makeArchive("two.zip", {{"a", "a"}, {"b", "b"}});
    const QString fileArchive = makeArchive("one.zip", {{"only.txt", "x"}});
    ScriptedTaskRow row;
    ASSERT_TRUE(run(folderArchive, row));
    ASSERT_TRUE(run(fileArchive, row));
    EXPECT_EQ(desktop.opened, QStringList{dest + "/two"});
    EXPECT_EQ(desktop.revealed, QStringList{dest + "/only.txt"});

    ORPrefsDefault::setCreateFolder(3);
    ASSERT_TRUE(run(fileArchive, row));
    // Earlier entries are still in the list, so the newest one is looked at.
    EXPECT_EQ(desktop.opened.last(), dest);
}

TEST_F(ControllerTest, ResultInMailDownloadsIsRevealedEvenWithoutTheOpenRule)
{
    // A folder ending in "Library/Mail Downloads" is the special case. It lies below the temporary
    // root, so no real mail folder is touched.
    dest = root.path() + "/home/Library/Mail Downloads";
    QDir().mkpath(dest);
    const QString archive = makeArchive("attachment.zip", {{"doc.txt", "d"}});
    ScriptedTaskRow row;
    ASSERT_TRUE(run(archive, row));
    EXPECT_EQ(desktop.revealed, QStringList{dest + "/doc.txt"});
    EXPECT_TRUE(desktop.opened.isEmpty());
}

// The folder's name is the archive's name without ".zip" and then without ".app": "Tool.app.zip"
// gives "Tool". With two top-level entries the job has to make that folder.
TEST_F(ControllerTest, BundleNamedFolderLosesItsExtension)
{
    const QString archive = makeArchive("Tool.app.zip", {{"Info.plist", "p"}, {"run", "r"}});
    ScriptedTaskRow row;
    ASSERT_TRUE(run(archive, row));
    EXPECT_EQ(entries(dest), QStringList{"Tool"});
}

TEST_F(ControllerTest, DateRules)
{
    const QDateTime archiveDate(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    const QString multi = makeArchive("multi.zip", {{"a", "a"}, {"b", "b"}});
    const QString single = makeArchive("single.zip", {{"s.txt", "s"}});
    for (const QString &path : {multi, single}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Set after the archive has been written, since writing would change the date again.
        ASSERT_TRUE(file.setFileTime(archiveDate, QFileDevice::FileModificationTime));
    }
    const auto mtime = [&](const QString &name) {
        return QFileInfo(dest + "/" + name).lastModified().toUTC();
    };
    // Taken before the runs and set back five seconds, to allow for file systems that store times
    // less finely than the clock gives them.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-5);

    // copy: the created folder gets the archive's date; single items keep their own.
    ORPrefsDefault::setModifiedDate(2);
    ScriptedTaskRow row;
    ASSERT_TRUE(run(multi, row));
    ASSERT_TRUE(run(single, row));
    EXPECT_EQ(mtime("multi"), archiveDate);
    // The file was staged just now and carries that date in the archive, so under this rule it
    // must not show the year 2001.
    EXPECT_NE(mtime("s.txt"), archiveDate);

    // copy and change: a single item gets the archive's date too.
    QDir(dest).removeRecursively();
    // A leftover s.txt would push the next one to another name, and mtime would then judge the
    // file of the step before.
    QDir().mkpath(dest);
    ORPrefsDefault::setChangeDate(true);
    ASSERT_TRUE(run(single, row));
    EXPECT_EQ(mtime("s.txt"), archiveDate);

    // change alone: the single item's date is reset to now.
    QDir(dest).removeRecursively();
    QDir().mkpath(dest);
    // Leaves the change rule as it was, so from here on it acts without the copying.
    ORPrefsDefault::setModifiedDate(1);
    ASSERT_TRUE(run(single, row));
    EXPECT_GE(mtime("s.txt"), before);
}

TEST_F(ControllerTest, EntrySelectionListLimitsTheJob)
{
    const QString archive =
        makeArchive("three.tar", {{"a.txt", "a"}, {"b.txt", "b"}, {"c.txt", "c"}});
    ORPrefsDefault::setCreateFolder(2);
    // Set in the shared session, from where the job takes it; it has to be there before the run
    // starts.
    ORExtractionSession::shared().setEntrySelectionList({2});
    ScriptedTaskRow row;
    ASSERT_TRUE(run(archive, row));
    // Removed at once, so that it does not narrow down what a later job extracts.
    ORExtractionSession::shared().setEntrySelectionList({});
    EXPECT_EQ(entries(dest + "/three").size(), 1);
}

TEST_F(ControllerTest, ProgressAndNamesReachTheRow)
{
    QMap<QString, QByteArray> files;
    for (int i = 0; i < 5; ++i)
        files[QString("part%1.bin").arg(i)] = QByteArray(300 * 1024, char('0' + i));
    ScriptedTaskRow row;
    ASSERT_TRUE(run(makeArchive("parts.zip", files), row));
    // One name for each file. The archive has no folder entry here, as all five files lie at the
    // top level.
    EXPECT_EQ(row.names().size(), 5);
    EXPECT_TRUE(row.names().contains("part4.bin"));
    // The progress is a fraction, so it may not go past 1, and after the run it must have got
    // beyond the middle.
    EXPECT_GT(row.lastProgress(), 0.5);
    EXPECT_LE(row.lastProgress(), 1.0);
}

TEST_F(ControllerTest, ProgressIsReportedAFewTimesASecondAndOnceAtTheEnd)
{
    // Many small entries: a report per entry would be thousands.
    QMap<QString, QByteArray> files;
    for (int i = 0; i < 3000; ++i)
        files[QString("many/f%1.txt").arg(i)] = QByteArray(64, 'x');
    const QString archive = makeArchive("many.tar", files);
    ScriptedTaskRow row;
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(run(archive, row));
    // Measured around the whole run, so it can only be longer than the time in which reports were
    // sent, which keeps the bound from being too tight.
    const qint64 elapsed = clock.elapsed();
    const QList<ORExtractionProgress> reports = row.reports();
    // Names are not held back like the reports: they all arrive. The entry for the folder "many"
    // may add one to the 3000.
    EXPECT_GE(row.names().size(), 3000);
    ASSERT_FALSE(reports.isEmpty());
    // The bound follows from the run's own length: one per interval, the first, the last.
    EXPECT_LE(reports.size(), elapsed / ORProgressMeter::Interval + 2);
    const ORExtractionProgress last = reports.last();
    EXPECT_TRUE(last.finished);
    EXPECT_DOUBLE_EQ(last.fraction, 1.0);
    EXPECT_GT(last.total, 0);
    // Done and total must meet exactly at the end, in addition to the fraction, which could reach
    // 1 by rounding.
    EXPECT_EQ(last.done, last.total);
}

TEST_F(ControllerTest, MoveFailureKeepsTheExtractedItems)
{
    if (geteuid() == 0) {
        // Permissions do not stop root: run this test again as an unprivileged user, from
        // a copy of this program in a folder that user can reach.
        QTemporaryDir shared;
        ASSERT_TRUE(shared.isValid());
        // QTemporaryDir makes its folder for the owner alone; the other user needs to enter it and
        // write there.
        ASSERT_EQ(chmod(shared.path().toUtf8().constData(), 0777), 0);
        const QString copy = shared.path() + "/controller-tests";
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // SetUp in the child takes this as its base folder and makes it itself, so the new user
        // owns it and the read-only switch below has an effect.
        env.insert("TARNVALE_TEST_WORKDIR", shared.path() + "/work");
        env.insert("HOME", shared.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Drops to user and group 65534 without further groups and runs this one test. The child
        // is not root, so it skips this branch and goes through the real test below.
        child.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", copy,
                                "--gtest_filter=ControllerTest.MoveFailureKeepsTheExtractedItems"});
        ASSERT_TRUE(child.waitForFinished(180000));
        const QString output = QString::fromUtf8(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        // A filter that matches no test also ends with exit code 0, so the output must show that
        // one test has really run and passed.
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
        return;
    }

    ORPrefsDefault::setRemoveArchive(true);
    const QString archive = makeArchive("kept.zip", {{"a.txt", "a"}, {"b.txt", "b"}});
    ScriptedTaskRow row;
    // While the job extracts into its temporary folder, the destination becomes
    // read-only, so the result cannot be moved out of it.
    row.onFirstName = [&] { chmod(dest.toUtf8().constData(), 0555); };
    auto job = ORArchiveManageController::initWithFilename(archive);
    EXPECT_FALSE(run(job, row));
    // Made writable again, or the work folder could not be cleared away afterwards.
    chmod(dest.toUtf8().constData(), 0755);

    // Two files make a folder "kept" after the archive's name. It is still inside the temporary
    // folder, as the last step, moving it out, is the one that failed.
    const QString kept = job->tmpdest() + "/kept";
    EXPECT_EQ(contents(kept + "/a.txt"), "a");
    EXPECT_EQ(contents(kept + "/b.txt"), "b");
    ASSERT_EQ(row.notices().size(), 1);
    // The user has to learn where the files are, since they are not where they were expected.
    EXPECT_TRUE(row.notices().first().contains(kept)) << row.notices().first().toStdString();
    // Not deleted at the next start either, and the archive is not trashed.
    EXPECT_FALSE(ORPrefsDefault::orphanedTempDirectories().contains(job->tmpdest()));
    EXPECT_TRUE(desktop.trashedNames.isEmpty());
}

// ---- what a job leaves behind, by how it ends ----

// Makes a tar with bsdtar from a staging folder prepared by fill (links included).
QString makeTar(const QString &base, const QString &name,
                const std::function<void(const QString &)> &fill, qint64 cutAt = -1)
{
    // Takes the base folder as a parameter because it is a free function; the archive goes to
    // "src" below it, the folder that SetUp makes.
    const QString staging = base + "/staging-" + name;
    QDir().mkpath(staging);
    fill(staging);
    const QString path = base + "/src/" + name;
    QProcess bsdtar;
    bsdtar.setWorkingDirectory(staging);
    // QDir::System is needed for links whose target does not exist: entryList passes over them
    // without it, and they would never get into the tar.
    bsdtar.start("bsdtar",
                 QStringList{"-cf", path} +
                     QDir(staging).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                             QDir::Name));
    EXPECT_TRUE(bsdtar.waitForFinished(60000));
    EXPECT_EQ(bsdtar.exitCode(), 0) << bsdtar.readAllStandardError().toStdString();
    // The default of -1 leaves the archive whole; otherwise it is cut to that many bytes.
    if (cutAt >= 0) {
        EXPECT_TRUE(QFile(path).resize(cutAt)) << "the archive breaks off there";
    }
    return path;
}

// a.txt, a link that leads out (an entry error), c.txt, then z.bin, cut off in the
// middle of z.bin's data (an entry error, then a fatal one).
QString makeBrokenTar(const QString &base)
{
    return makeTar(
        base, "broken.tar",
        [](const QString &staging) {
            writeFile(staging + "/a.txt", "a\n");
            QFile::link("../../outside", staging + "/bad");
            writeFile(staging + "/c.txt", "c\n");
            // Sorted last, so it is the entry that the cut hits. A tar stores data unpacked in
            // blocks of 512 bytes: the three small entries take a few kilobytes, and byte 30000
            // falls well inside these 60000.
            writeFile(staging + "/z.bin", QByteArray(60000, 'x'));
        },
        30000);
}

// Asks about the link itself with lstat. A check that follows the link would say "not there" for
// one that leads nowhere.
bool isSymLink(const QString &path)
{
    struct stat st;
    return ::lstat(path.toUtf8().constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The parameter is the folder mode.
class DanglingLinkTest : public ControllerTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(DanglingLinkTest, JobWhoseOnlyItemIsADanglingLinkPlacesTheLink)
{
    ORPrefsDefault::setCreateFolder(GetParam());
    // Creating a link does not require its target, so this one leads nowhere from the start, both
    // in the staging folder and after extraction.
    const QString archive = makeTar(base, "link.tar", [](const QString &staging) {
        QFile::link("nowhere/at/all", staging + "/link");
    });
    ScriptedTaskRow row;
    auto job = ORArchiveManageController::initWithFilename(archive);
    ASSERT_TRUE(run(job, row));
    // Mode 2 makes a folder named after link.tar, with the link of the same name inside it; the
    // other modes place the single item directly.
    const QString link = GetParam() == 2 ? dest + "/link/link" : dest + "/link";
    ASSERT_TRUE(isSymLink(link)) << "the link itself is placed, without following it";
    // symLinkTarget returns an absolute path, working out a relative target from the link's own
    // folder. The comparison thus shows that the stored target was not rewritten.
    EXPECT_EQ(QFile::symLinkTarget(link), QFileInfo(link).absolutePath() + "/nowhere/at/all");
    EXPECT_EQ(job->outcome(), ORArchiveManageController::Outcome::Succeeded);
    expectNoTemporaryLeft();
}

INSTANTIATE_TEST_SUITE_P(Modes, DanglingLinkTest, ::testing::Values(1, 2, 3));

// The parameter is the folder mode; all the tests of this class run in the modes 1 to 3.
class BrokenArchiveTest : public ControllerTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(BrokenArchiveTest, FatalErrorAfterContinueKeepsWhatWasExtracted)
{
    ORPrefsDefault::setCreateFolder(GetParam());
    ORPrefsDefault::setRemoveArchive(true);
    const QString archive = makeBrokenTar(base);
    ScriptedTaskRow row;
    row.errorAnswers = {true, true, true}; // go on past every damaged entry
    auto job = ORArchiveManageController::initWithFilename(archive);
    EXPECT_FALSE(run(job, row)) << "an incomplete result is no success";
    // A state of its own between success and failure: there is a result to keep, but not all of
    // it.
    EXPECT_EQ(job->outcome(), ORArchiveManageController::Outcome::Incomplete);
    EXPECT_GE(row.errors().size(), 1) << row.errors().join("\n").toStdString();
    EXPECT_TRUE(row.openErrors().isEmpty()) << "not reported as a failure";

    // Four entries at the top level, so modes 1 and 2 both make a folder "broken".
    const QString folder = GetParam() == 3 ? dest : dest + "/broken";
    EXPECT_EQ(contents(folder + "/a.txt"), "a\n");
    EXPECT_EQ(contents(folder + "/c.txt"), "c\n");
    EXPECT_FALSE(QFileInfo::exists(folder + "/z.bin")) << "no partial file is kept";
    EXPECT_FALSE(isSymLink(folder + "/bad"));

    ASSERT_EQ(row.notices().size(), 1);
    const QString notice = row.notices().first();
    // The notice lists what is missing, the refused link and the cut file, and leaves out what was
    // extracted well.
    EXPECT_TRUE(notice.contains("incomplete")) << notice.toStdString();
    EXPECT_TRUE(notice.contains("\u201cbad\u201d")) << notice.toStdString();
    EXPECT_TRUE(notice.contains("\u201cz.bin\u201d")) << notice.toStdString();
    EXPECT_FALSE(notice.contains("a.txt")) << notice.toStdString();
    // The same text is kept on the job, for callers that have no row to read it from.
    EXPECT_EQ(job->outcomeMessage(), notice);
    EXPECT_TRUE(desktop.trashedNames.isEmpty()) << "an archive with errors is never trashed";
    expectNoTemporaryLeft();
}

TEST_P(BrokenArchiveTest, ABrokenOffArchiveOfOneFolderIsPlacedByTheFolderRule)
{
    // One top-level folder, its last file cut off in a gzip stream.
    ORPrefsDefault::setCreateFolder(GetParam());
    const QString staging = base + "/staging-truncated";
    writeFile(staging + "/Project/notes.txt", "notes\n");
    QByteArray noise(200000, '\0');
    quint32 x = 7;
    // The multiplication wraps at 32 bits, which is well defined for unsigned numbers. The top
    // byte is used, as the low bits of such a generator repeat quickly. The data hardly
    // compresses.
    for (char &byte : noise) {
        x = x * 1103515245u + 12345u;
        byte = char(x >> 24);
    }
    writeFile(staging + "/Project/zz.bin", noise);
    const QString archive = base + "/src/truncated.tar.gz";
    QProcess bsdtar;
    bsdtar.setWorkingDirectory(staging);
    // The files are named one by one, which fixes their order and leaves out an entry for the
    // folder. notes.txt comes first and zz.bin fills the rest, so cutting the archive in half hits
    // zz.bin.
    bsdtar.start("bsdtar", {"-czf", archive, "Project/notes.txt", "Project/zz.bin"});
    ASSERT_TRUE(bsdtar.waitForFinished(60000));
    ASSERT_EQ(bsdtar.exitCode(), 0);
    ASSERT_TRUE(QFile(archive).resize(QFileInfo(archive).size() / 2));

    ScriptedTaskRow row;
    row.errorAnswers = {true, true, true};
    auto job = ORArchiveManageController::initWithFilename(archive);
    EXPECT_FALSE(run(job, row));
    ASSERT_EQ(job->outcome(), ORArchiveManageController::Outcome::Incomplete);
    // Mode 2 always makes a folder; the others give the one folder itself.
    const QString project = GetParam() == 2 ? dest + "/truncated/Project" : dest + "/Project";
    EXPECT_EQ(contents(project + "/notes.txt"), "notes\n") << entries(dest).join(",").toStdString();
    EXPECT_FALSE(QFileInfo::exists(project + "/zz.bin"));
    // One top-level item needs no folder around it, and the broken end of the archive must not
    // change that rule.
    if (GetParam() != 2) {
        EXPECT_FALSE(QFileInfo::exists(dest + "/truncated"));
    }

    // The message: whole sentences, the reader's description one of them.
    ASSERT_EQ(row.notices().size(), 1);
    const QString notice = row.notices().first();
    EXPECT_TRUE(notice.startsWith("\"truncated.tar.gz\" could not be read to its end"))
        << notice.toStdString();
    // The place named depends on the mode: the folder Project itself in mode 1, the folder made
    // around it in mode 2, the destination in mode 3.
    const QString where = GetParam() == 1 ? project : GetParam() == 2 ? dest + "/truncated" : dest;
    EXPECT_TRUE(notice.contains("\"" + where + "\" is incomplete.")) << notice.toStdString();
    // Guards the joining of sentences: the reader's own text ends with a full stop and must not
    // end up in brackets with another one behind it.
    EXPECT_FALSE(notice.contains(".).")) << notice.toStdString();
    EXPECT_FALSE(notice.contains("(")) << notice.toStdString();
    EXPECT_TRUE(notice.contains("entries are missing: \u201cProject/zz.bin\u201d."))
        << notice.toStdString();
    expectNoTemporaryLeft();
}

TEST_P(BrokenArchiveTest, FailedJobTakesAwayOnlyWhatItWrote)
{
    ORPrefsDefault::setCreateFolder(GetParam());
    // Items of the same names were there before: they stay as they were.
    writeFile(dest + "/a.txt", "mine\n");
    writeFile(dest + "/broken/keep.txt", "mine too\n");
    const QString archive = makeBrokenTar(base);
    ScriptedTaskRow row;
    // The script has one answer. The second question, about the cut entry, finds it used up, which
    // means stop.
    row.errorAnswers = {true}; // past the link that leads out; stop at the cut entry
    row.onError = [&] {
        // Asked about the cut entry, the job has written a.txt and c.txt already.
        if (row.errors().size() == 1) {
            // In mode 3 as well, what has been extracted so far is still in the temporary folder,
            // so the user's a.txt and "broken" stand untouched beside it.
            EXPECT_EQ(entries(dest), QStringList({".Tarnvale0", "a.txt", "broken"}));
        }
    };
    auto stopped = ORArchiveManageController::initWithFilename(archive);
    EXPECT_FALSE(run(stopped, row));
    EXPECT_EQ(stopped->outcome(), ORArchiveManageController::Outcome::Cancelled);
    EXPECT_EQ(row.errors().size(), 2);

    // The same list as before the job: removing the temporary folder took away everything it had
    // written.
    EXPECT_EQ(entries(dest), QStringList({"a.txt", "broken"}));
    EXPECT_EQ(contents(dest + "/a.txt"), "mine\n");
    EXPECT_EQ(entries(dest + "/broken"), QStringList{"keep.txt"});
    expectNoTemporaryLeft();
}

INSTANTIATE_TEST_SUITE_P(Modes, BrokenArchiveTest, ::testing::Values(1, 2, 3));

TEST_F(ControllerTest, EntryThatGrowsPastTheLimitIsAskedAbout)
{
    // 400000 equal bytes shrink to very little in gzip, so the size shows up only while the entry
    // is being unpacked.
    const QString archive =
        makeArchive("grows.tar.gz", {{"big.bin", QByteArray(400000, 'x')}, {"a.txt", "a"}});
    // The order matters: the first round leaves the folder "grows" in the destination, and the
    // check after the stopped round counts on finding exactly that.
    for (bool goOn : {true, false}) {
        SCOPED_TRACE(goOn ? "keep going" : "stop");
        ScriptedTaskRow row;
        row.expansionAnswers = {goOn};
        auto job = ORArchiveManageController::initWithFilename(archive);
        // Far below the 400000 bytes of big.bin. The message gives it in units of 1024: 100000 /
        // 1024 is 97.656, shown as 97.66 KB.
        job->setExpansionLimit(100000);
        EXPECT_EQ(run(job, row), goOn);
        const QStringList asked = row.expansionQuestions();
        ASSERT_EQ(asked.size(), 1) << "asked once, never answered silently";
        EXPECT_TRUE(row.errors().isEmpty());
        EXPECT_TRUE(asked.first().contains("big.bin")) << asked.first().toStdString();
        EXPECT_TRUE(asked.first().contains("grows.tar.gz"));
        EXPECT_TRUE(asked.first().contains("97.66 KB")) << "the limit it went past";
        if (goOn) {
            // Going on means the whole file, not one cut at the limit.
            EXPECT_EQ(QFileInfo(dest + "/grows/big.bin").size(), 400000);
        } else {
            EXPECT_EQ(job->outcome(), ORArchiveManageController::Outcome::Cancelled);
            EXPECT_EQ(entries(dest), QStringList{"grows"}) << "the stopped job left nothing";
        }
        expectNoTemporaryLeft();
    }
}

TEST_F(ControllerTest, MissingFileIsReportedAsMissing)
{
    ScriptedTaskRow row;
    // No such file is ever made; the job can be created all the same, and the problem comes out
    // when it runs.
    auto job = ORArchiveManageController::initWithFilename(src + "/gone.zip");
    EXPECT_FALSE(run(job, row));
    ASSERT_EQ(row.openErrors().size(), 1);
    EXPECT_TRUE(row.openErrors().first().contains("gone.zip"));
    EXPECT_TRUE(row.openErrors().first().contains("could not be found"));
    EXPECT_EQ(job->outcome(), ORArchiveManageController::Outcome::Failed);

    writeFile(src + "/notes.txt", "just text\n");
    ScriptedTaskRow other;
    auto text = ORArchiveManageController::initWithFilename(src + "/notes.txt");
    EXPECT_FALSE(run(text, other));
    ASSERT_EQ(other.openErrors().size(), 1);
    // A file that exists but is no archive must get a different message, or the user would search
    // for a file that is there.
    EXPECT_FALSE(other.openErrors().first().contains("could not be found"));
}

TEST_F(ControllerTest, UnattendedJobAsksNothingAndStops)
{
    // A switch for all jobs of the process, so it is turned off again right after the run.
    ORArchiveManageController::setUnattended(true);
    const QString archive = copyFixture("zip/test_read_format_zip_traditional_encryption_data.zip");
    ScriptedTaskRow row;
    // An answer is at hand, so the count of zero below shows that the job did not ask, and not
    // merely that it got no answer.
    row.passwords = {"whatever"};
    auto job = ORArchiveManageController::initWithFilename(archive);
    EXPECT_FALSE(run(job, row));
    ORArchiveManageController::setUnattended(false);
    EXPECT_EQ(row.passwordQuestions(), 0);
    // The same outcome as when a user stops at the question.
    EXPECT_EQ(job->outcome(), ORArchiveManageController::Outcome::Cancelled);
    expectNoTemporaryLeft();
}

TEST_F(ControllerTest, PasswordsAreWipedWhenTheJobEndsAndTheBatchDrains)
{
    const QString archive = copyFixture("zip/test_read_format_zip_traditional_encryption_data.zip");
    ScriptedTaskRow row;
    row.passwords = {"12345678"};
    row.applyToAll = true;
    ASSERT_TRUE(run(archive, row));
    // The batch's copy is its own: the job's wiping did not touch it.
    QString global = ORExtractionSession::shared().globalPassword();
    // QString copies share their characters until one of them is changed. This variable is not
    // changed, so it still points at the session's own characters when they are wiped below.
    EXPECT_EQ(global, "12345678");
    // Wiping overwrites the characters in place: a copy that shares them sees zeros.
    ORExtractionSession::shared().clearGlobalPassword();
    EXPECT_TRUE(ORExtractionSession::shared().globalPassword().isNull());
    // Eight characters, one for each of "12345678": the length is kept and just the contents are
    // overwritten.
    EXPECT_EQ(global, QString(8, QChar(0)));
}

} // namespace

#include "ControllerTest.moc"
