/*
 * Builds a new AppDelegate for each test and supplies the steps to drive it: put archives in "in",
 * wait for a state, answer a panel or press a row's button, then check "out" and what the
 * recorders hold. The waiting helpers poll through QTest::qWaitFor, which keeps Qt events running
 * so that the delegate can make progress meanwhile. They report a timeout through their result, so
 * a test has to check it. The recorders are installed process-wide before the delegate is made and
 * are removed only after it is gone.
 */
#pragma once

// What the scheduling tests share: the real delegate on a work folder of its own, with
// recorders for the desktop and the notifications and a counter of the destination panels.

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

class RecordingDesktop : public ORDesktop
{
public:
    bool moveToTrash(const QString &folder, const QStringList &names) override
    {
        // One entry per call: folder "/a" with the names "x" and "y" is stored as "/a:x,y".
        trashed << folder + ":" + names.join(',');
        // Reports success although nothing is moved, so the named files are still on disk
        // afterwards.
        return true;
    }
    void openFolder(const QString &path) override { opened << path; }
    void revealItem(const QString &path) override { revealed << path; }
    QStringList trashed, opened, revealed;
};

class RecordingNotifier : public ORNotifier
{
public:
    void notify(const QString &summary, const QString &body, const QString &folder) override
    {
        notes << Note{summary, body, folder};
    }
    struct Note
    {
        QString summary, body, folder;
    };
    QList<Note> notes;
};

// Counts the destination panels that are shown.
class PanelCounter : public QObject
{
public:
    // Installed on the application, so it sees events of other objects too; the cast keeps only
    // file dialogs. A panel that is hidden and shown again counts twice.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QFileDialog *>(watched))
            ++shown;
        // False passes the event on to its receiver; true would swallow it and disturb the panel
        // under test.
        return false;
    }
    int shown = 0;
};

class Scheduling : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid() && work.isValid());
        // Set before the delegate is made, so that a config folder looked up from this variable
        // during its start is the temporary one.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        ORDesktop::setInstance(&desktop);
        ORNotifier::setInstance(&notifier);
        // The session is shared by the whole process, so a password left by an earlier test would
        // carry over into this one.
        ORExtractionSession::shared().clearGlobalPassword();
        qApp->installEventFilter(&panels);
        delegate = std::make_unique<AppDelegate>();
        delegate->awakeFromNib();
        QDir(work.path()).mkdir("in");
        QDir(work.path()).mkdir("out");
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&panels);
        // Goes first, while the recorders are still installed, so that calls made during
        // destruction still reach them.
        delegate.reset();
        // Objects released with deleteLater() wait for an event loop; delivering their deletion
        // here removes them before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ORDesktop::setInstance(nullptr);
        ORNotifier::setInstance(nullptr);
    }

    QString in(const QString &name) const { return work.filePath("in/" + name); }
    QString out(const QString &name = QString()) const
    {
        return name.isEmpty() ? work.filePath("out") : work.filePath("out/" + name);
    }

    // A zip of one file "<base>.txt", made by the zip tool (traditional encryption with
    // a password).
    QString makeZip(const QString &name, const QString &password = QString())
    {
        // Strips only the last suffix: "a.b.zip" gives "a.b", so the packed file is "a.b.txt".
        const QString base = QFileInfo(name).completeBaseName();
        QFile file(in(base + ".txt"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("content of " + base.toUtf8() + "\n");
        file.close();
        // With -m zip deletes the text file once it is packed, leaving only the archive in "in".
        QStringList args{"-q", "-m"};
        if (!password.isEmpty())
            args << "-P" << password;
        args << name << base + ".txt";
        QProcess zip;
        // Running inside "in" lets the file be named without a path, so the archive entry has no
        // folder part.
        zip.setWorkingDirectory(work.filePath("in"));
        zip.start("zip", args);
        EXPECT_TRUE(zip.waitForFinished(30000));
        EXPECT_EQ(zip.exitCode(), 0);
        return in(name);
    }

    QStringList copyRarVolumes()
    {
        const QString base = QStringLiteral(TARNVALE_FIXTURES_DIR) + "/archives/rar/";
        QStringList paths;
        for (int i = 1; i <= 10; ++i) {
            // Pads the number to two digits: 1 gives "part01" and 10 gives "part10". The paths are
            // returned in volume order.
            const QString name = QString("test_rar_multivolume_uncompressed_files.part%1.rar")
                                     .arg(i, 2, 10, QChar('0'));
            EXPECT_TRUE(QFile::copy(base + name, in(name)));
            paths << in(name);
        }
        return paths;
    }

    // Checks the queues as well as the running state, because a job that still waits in a queue is
    // unfinished work. Gives false after 60 seconds.
    bool waitForIdle()
    {
        return QTest::qWaitFor(
            [this] {
                return !delegate->isRunning() && delegate->setupQueue()->isEmpty() &&
                       delegate->extractQueue()->isEmpty();
            },
            60000);
    }

    // Returns null if no panel is visible within 20 seconds; choose() turns that into a test
    // failure.
    QFileDialog *waitForPanel()
    {
        const bool open = QTest::qWaitFor(
            [this] {
                return delegate->destinationPanel() && delegate->destinationPanel()->isVisible();
            },
            20000);
        return open ? delegate->destinationPanel() : nullptr;
    }

    // Chooses folder in the open destination panel and confirms it.
    void choose(QFileDialog *panel, const QString &folder)
    {
        // A failed assertion leaves only this helper; the calling test goes on unless it checks
        // for the failure.
        ASSERT_NE(panel, nullptr);
        // With no name typed, a folder panel confirms the folder it shows.
        panel->setDirectory(folder);
        // Confirms as the panel's confirm button does (accept() is not public).
        QMetaObject::invokeMethod(panel, "accept");
    }

    ORArchiveTaskView *rowOf(const AppDelegate::Job &job) const
    {
        return delegate->taskViewForController(job.get());
    }

    // Looks the button up by object name on each poll, since it may be created or enabled later. A
    // null row waits out the full 20 seconds and gives null.
    QAbstractButton *enabledButton(ORArchiveTaskView *row, const char *name)
    {
        QAbstractButton *button = nullptr;
        const bool ready = QTest::qWaitFor(
            [&] {
                button = row ? row->findChild<QAbstractButton *>(name) : nullptr;
                return button && button->isVisible() && button->isEnabled();
            },
            20000);
        // After a timeout button may still point to a hidden or disabled one, so ready decides.
        return ready ? button : nullptr;
    }

    // Includes hidden entries, so that leftovers starting with a dot show up too, and sorts by
    // name so that a test can compare against a fixed list.
    QStringList outEntries() const
    {
        return QDir(out()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                     QDir::Name);
    }

    // Confirms every message that a row shows (and stops at every password question)
    // until both queues are idle.
    bool confirmMessagesUntilIdle()
    {
        // The clicks happen inside the polled condition, so messages that appear later, or in rows
        // added meanwhile, are answered on a following poll.
        return QTest::qWaitFor(
            [this] {
                for (DDTaskView *view : delegate->taskListsView()->taskViews()) {
                    for (const char *name : {"openErrorOkButton", "passwordStopButton"}) {
                        auto *button = view->findChild<QAbstractButton *>(name);
                        if (button && button->isVisible() && button->isEnabled())
                            QTest::mouseClick(button, Qt::LeftButton);
                    }
                }
                return !delegate->isRunning() && delegate->setupQueue()->isEmpty() &&
                       delegate->extractQueue()->isEmpty();
            },
            60000);
    }

    // Replaces a file of the same name; the data is flushed when file goes out of scope.
    void writeIn(const QString &name, const QByteArray &data)
    {
        QFile file(in(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    // Members are destroyed in reverse order, so the delegate would still go before the recorders
    // and the folders, which are deleted from disk with the fixture.
    QTemporaryDir config;
    QTemporaryDir work;
    RecordingDesktop desktop;
    RecordingNotifier notifier;
    PanelCounter panels;
    std::unique_ptr<AppDelegate> delegate;
};
