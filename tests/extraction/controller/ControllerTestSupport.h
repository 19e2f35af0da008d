#pragma once

// The fixture that the controller's tests share: a work folder with the settings in it,
// archives made with bsdtar or copied from the samples, and a job run to its end.

#include "RecordingDesktop.h"
#include "ScriptedTaskRow.h"

#include "extraction/ORArchiveManageController.h"
#include "shared/ORExtractionSession.h"
#include "shared/ORPrefsDefault.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

inline const QString fixtures = QStringLiteral(TARNVALE_FIXTURES_DIR "/archives");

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

inline QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(data);
}

class ControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // A run under another user (see MoveFailureKeepsTheExtractedItems) works in a
        // folder handed to it.
        base = qEnvironmentVariable("TARNVALE_TEST_WORKDIR", root.path());
        qputenv("XDG_CONFIG_HOME", (base + "/config").toUtf8());
        qputenv("XDG_CACHE_HOME", (base + "/cache").toUtf8());
        ORPrefsDefault::writeLaunchValues();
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
        const QString staging = base + "/staging-" + name;
        QStringList top;
        for (auto it = files.begin(); it != files.end(); ++it) {
            writeFile(staging + "/" + it.key(), it.value());
            const QString first = it.key().section('/', 0, 0);
            if (!top.contains(first))
                top.append(first);
        }
        const QString path = src + "/" + name;
        QProcess bsdtar;
        bsdtar.start("bsdtar", QStringList{"-a", "-c", "-f", path, "-C", staging} + top);
        EXPECT_TRUE(bsdtar.waitForFinished(60000));
        EXPECT_EQ(bsdtar.exitCode(), 0) << bsdtar.readAllStandardError().toStdString();
        return path;
    }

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
        job->setDestination(dest);
        job->setTaskView(&row);
        job->prepare();
        FinishTarget target;
        bool succeeded = false;
        QObject::connect(job.get(), &ORArchiveManageController::finished,
                         [&](bool ok) { succeeded = ok; });
        job->runWithFinishAction("jobFinished", &target);
        // Only a guard against a hang, not a measure of speed.
        QDeadlineTimer deadline(120000);
        while (!target.called && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(target.called) << "the finish action was never called";
        EXPECT_EQ(target.sender, job.get());
        return succeeded;
    }

    bool run(const QString &archive, ScriptedTaskRow &row)
    {
        return run(ORArchiveManageController::initWithFilename(archive), row);
    }

    // Nothing of the job's temporary folders is left on disk or in the settings.
    void expectNoTemporaryLeft()
    {
        for (const QString &name : entries(dest))
            EXPECT_FALSE(name.startsWith(".Tarnvale")) << name.toStdString();
        EXPECT_TRUE(ORPrefsDefault::orphanedTempDirectories().isEmpty());
    }

    QTemporaryDir root;
    QString base, src, dest;
    RecordingDesktop desktop;
};
