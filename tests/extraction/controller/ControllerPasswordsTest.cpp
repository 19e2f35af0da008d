// Passwords: asked, wrong, applied to the whole batch, wiped, and never asked unattended.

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

TEST_F(ControllerTest, PasswordIsAskedAndStopEndsSilently)
{
    const QString archive = copyFixture("zip/test_read_format_zip_traditional_encryption_data.zip");
    {
        ScriptedTaskRow row;
        row.passwords = {"12345678"};
        ASSERT_TRUE(run(archive, row));
        EXPECT_EQ(row.passwordQuestions(), 1);
        EXPECT_TRUE(row.errors().isEmpty()) << row.errors().join("\n").toStdString();
        EXPECT_FALSE(entries(dest).isEmpty());
    }
    QDir(dest).removeRecursively();
    QDir().mkpath(dest);
    {
        ScriptedTaskRow row; // answers stop
        EXPECT_FALSE(run(archive, row));
        EXPECT_EQ(row.passwordQuestions(), 1);
        EXPECT_TRUE(row.errors().isEmpty());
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
    EXPECT_EQ(row.passwordQuestions(), 3);
    // The first question is plain; each one after a password was given says it was wrong.
    EXPECT_EQ(row.wrongPasswordQuestions(), 2);
    const QString all = (row.errors() + row.openErrors()).join("\n");
    EXPECT_TRUE(all.contains("password", Qt::CaseInsensitive)) << all.toStdString();
    expectNoTemporaryLeft();
}

TEST_F(ControllerTest, PasswordAppliedToAllServesTheBatchUntilCleared)
{
    const QString first = copyFixture("zip/test_read_format_zip_winzip_aes128.zip");
    const QString second = src + "/second.zip";
    ASSERT_TRUE(QFile::copy(first, second));

    ScriptedTaskRow row1;
    row1.passwords = {"password"};
    row1.applyToAll = true;
    ASSERT_TRUE(run(first, row1));
    EXPECT_EQ(row1.passwordQuestions(), 1);
    EXPECT_EQ(ORExtractionSession::shared().globalPassword(), "password");

    ScriptedTaskRow row2;
    ASSERT_TRUE(run(second, row2));
    EXPECT_EQ(row2.passwordQuestions(), 0);

    // The extract queue drained: the next archive asks again.
    ORExtractionSession::shared().clearGlobalPassword();
    ScriptedTaskRow row3;
    row3.passwords = {"password"};
    ASSERT_TRUE(run(second, row3));
    EXPECT_EQ(row3.passwordQuestions(), 1);
}

TEST_F(ControllerTest, UnattendedJobAsksNothingAndStops)
{
    ORArchiveManageController::setUnattended(true);
    const QString archive = copyFixture("zip/test_read_format_zip_traditional_encryption_data.zip");
    ScriptedTaskRow row;
    row.passwords = {"whatever"};
    auto job = ORArchiveManageController::initWithFilename(archive);
    EXPECT_FALSE(run(job, row));
    ORArchiveManageController::setUnattended(false);
    EXPECT_EQ(row.passwordQuestions(), 0);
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
    EXPECT_EQ(global, "12345678");
    // Wiping overwrites the characters in place: a copy that shares them sees zeros.
    ORExtractionSession::shared().clearGlobalPassword();
    EXPECT_TRUE(ORExtractionSession::shared().globalPassword().isNull());
    EXPECT_EQ(global, QString(8, QChar(0)));
}

} // namespace
