// What a job reports: the outcome of a test job and the progress that reaches the row.

#include "ControllerTestSupport.h"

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

// A test job reads every entry and writes nothing: no destination, no temporary folder;
// its outcome says all is intact, or names what is not, without asking about each entry.
TEST_F(ControllerTest, TestJobTellsIntactOrNamesTheDamagedEntries)
{
    // Text that barely compresses, so that byte 2000 lies inside a.txt's data.
    QRandomGenerator random(7);
    // The fixed seed gives the same bytes in every run. 90000 random bytes become 120000
    // characters of Base64, which carry 6 bits in 8, so compression cannot take off much more than
    // a quarter.
    QByteArray raw(90000, Qt::Uninitialized);
    for (char &c : raw)
        c = char(random.bounded(256));
    const QByteArray big = raw.toBase64();
    QMap<QString, QByteArray> files{{"a.txt", big}, {"b.txt", "beta\n"}, {"docs/c.txt", "c\n"}};
    // Changes the one byte at the offset; XOR with a value other than zero is sure to alter it.
    // Reading moves the position on by one, hence the second seek. The path is handed back so that
    // calls can be nested in the table.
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
    const auto cut = [](const QString &path) {
        QFile file(path);
        EXPECT_TRUE(file.resize(file.size() * 6 / 10));
        return path;
    };
    const auto sevenZip = [&](const QString &name) {
        const QString archive = src + "/" + name;
        for (auto it = files.begin(); it != files.end(); ++it)
            writeFile(base + "/seven/" + it.key(), it.value());
        QProcess tool;
        tool.setWorkingDirectory(base + "/seven");
        // With -ms=off each file is packed by itself, so damage in a.txt leaves the other two
        // readable; in a solid block it could spoil what follows. The working directory keeps the
        // stored names relative.
        tool.start("7zz", {"a", "-bd", "-ms=off", "-psecret", archive, "a.txt", "b.txt", "docs"});
        EXPECT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(tool.exitCode(), 0);
        return archive;
    };
    struct Case
    {
        QString archive;
        QStringList passwords;
        bool intact;
        QStringList said; // in the outcome message, in this order
    };
    // The archives are built while the table is filled, before the first job runs.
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
        SCOPED_TRACE(c.archive.toStdString());
        auto job = ORArchiveManageController::initWithFilename(c.archive);
        job->setTestsOnly(true);
        ScriptedTaskRow row;
        row.passwords = c.passwords;
        EXPECT_EQ(run(job, row), c.intact);
        EXPECT_EQ(job->outcome(), c.intact ? ORArchiveManageController::Outcome::Succeeded
                                           : ORArchiveManageController::Outcome::Failed);
        // Each part is looked for from where the one before was found, which checks their order.
        // When a part is not found, indexOf gives -1 and qMax keeps the old position for the next
        // search.
        qsizetype from = 0;
        for (const QString &part : c.said) {
            const qsizetype at = job->outcomeMessage().indexOf(part, from);
            EXPECT_GE(at, 0) << part.toStdString() << " in " << job->outcomeMessage().toStdString();
            from = qMax(from, at);
        }
        // The row, the notification and the batch's output name the archive before it.
        EXPECT_FALSE(job->outcomeMessage().contains(QFileInfo(c.archive).fileName()))
            << job->outcomeMessage().toStdString();
        // None for the open archives, one for the locked ones: a right password is asked for once
        // and not again for each entry.
        EXPECT_EQ(row.passwordQuestions(), c.passwords.size());
        EXPECT_TRUE(row.errors().isEmpty()) << "a test asks nothing about each entry";
        EXPECT_TRUE(entries(dest).isEmpty()) << entries(dest).join(' ').toStdString();
        EXPECT_TRUE(ORPrefsDefault::orphanedTempDirectories().isEmpty());
    }
    // What 7-Zip unpacked for the tests went with them.
    const QString cache = base + "/cache/tarnvale";
    // An empty list would also come back for a folder that does not exist, so the folder itself is
    // checked first.
    EXPECT_TRUE(QFileInfo(cache).isDir());
    EXPECT_TRUE(entries(cache).isEmpty()) << entries(cache).join(' ').toStdString();
}

TEST_F(ControllerTest, TestJobCountsInTheLocaleAndStopsAtThePasswordSilently)
{
    // More than 999 files, so that the count needs a group separator: 1234 becomes "1,234" in the
    // locale set below.
    QMap<QString, QByteArray> many;
    for (int i = 0; i < 1234; ++i)
        many.insert(QStringLiteral("f/%1.txt").arg(i), QByteArray::number(i));
    const QString archive = makeArchive("many.zip", many);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto job = ORArchiveManageController::initWithFilename(archive);
    job->setTestsOnly(true);
    ScriptedTaskRow row;
    EXPECT_TRUE(run(job, row));
    // The default locale holds for the whole process, so it must not stay changed for later tests.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(job->outcomeMessage(), "All 1,234 files are intact");
    EXPECT_EQ(job->testedFileCount(), 1234);

    const QString locked = copyFixture("zip/test_read_format_zip_traditional_encryption_data.zip");
    auto stopped = ORArchiveManageController::initWithFilename(locked);
    stopped->setTestsOnly(true);
    ScriptedTaskRow asking; // answers stop
    EXPECT_FALSE(run(stopped, asking));
    EXPECT_EQ(asking.passwordQuestions(), 1);
    // With no password in the script the row answers stop. That counts as Cancelled, not as
    // Failed, and brings no message.
    EXPECT_EQ(stopped->outcome(), ORArchiveManageController::Outcome::Cancelled);
    EXPECT_TRUE(asking.openErrors().isEmpty());
}

TEST_F(ControllerTest, ProgressAndNamesReachTheRow)
{
    QMap<QString, QByteArray> files;
    for (int i = 0; i < 5; ++i)
        files[QString("part%1.bin").arg(i)] = QByteArray(300 * 1024, char('0' + i));
    ScriptedTaskRow row;
    ASSERT_TRUE(run(makeArchive("parts.zip", files), row));
    EXPECT_EQ(row.names().size(), 5);
    EXPECT_TRUE(row.names().contains("part4.bin"));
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
    // The time covers the whole run, so the bound below is generous: a run ten intervals long may
    // give at most 12 reports.
    const qint64 elapsed = clock.elapsed();
    const QList<ORExtractionProgress> reports = row.reports();
    // At least, not exactly: the archive also has an entry for the folder "many", whose name may
    // be reported too.
    EXPECT_GE(row.names().size(), 3000);
    ASSERT_FALSE(reports.isEmpty());
    // The bound follows from the run's own length: one per interval, the first, the last.
    EXPECT_LE(reports.size(), elapsed / ORProgressMeter::Interval + 2);
    const ORExtractionProgress last = reports.last();
    EXPECT_TRUE(last.finished);
    EXPECT_DOUBLE_EQ(last.fraction, 1.0);
    EXPECT_GT(last.total, 0);
    // The closing report has to come however short the time since the one before, or the row would
    // stop just short of full.
    EXPECT_EQ(last.done, last.total);
}

} // namespace
