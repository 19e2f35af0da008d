// When the program ends, with the real delegate, real jobs on real archives, the real
// main window forms, task window and menus: it ends once no job runs and no window is
// shown, and Quit ends it after asking about running jobs.
#include "app/AppDelegate.h"
#include "app/ORLifeCycle.h"
#include "app/ORMainMenu.h"
#include "app/ORPrefsWindow.h"
#include "app/ORTaskQueueObject.h"
#include "app/ORTaskWindow.h"
#include "app/ORWindowForms.h"
#include "extraction/ORArchiveTaskView.h"
#include "extraction/ORTaskListsView.h"
#include "mainwindow/ORTabbedWindowController.h"
#include "platform/ORDesktop.h"
#include "platform/ORNotifier.h"
#include "shared/ORExtractionSession.h"
#include "shared/ORPrefsDefault.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class QuietDesktop : public ORDesktop
{
public:
    bool moveToTrash(const QString &, const QStringList &) override { return true; }
    void openFolder(const QString &) override {}
    void revealItem(const QString &) override {}
};

// A notification server's part: whether a notification with an action is still shown.
class ActionNotifier : public ORNotifier
{
public:
    void notify(const QString &, const QString &, const QString &folder) override
    {
        if (!folder.isEmpty())
            open = keepsActions;
    }
    bool hasOpenActions() const override { return open; }
    bool keepsActions = false;
    bool open = false;
};

class LifeCycle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid() && work.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        ORPrefsDefault::writeLaunchValues();
        ORDesktop::setInstance(&desktop);
        ORNotifier::setInstance(&notifier);
        ORExtractionSession::shared().clearGlobalPassword();
        QDir(work.path()).mkdir("in");
        delegate = std::make_unique<AppDelegate>();
        delegate->awakeFromNib();
        forms = std::make_unique<ORWindowForms>();
        menus = std::make_unique<ORMainMenu>(delegate.get(), forms.get());
        forms->setWindowSetup([this](QMainWindow *window) { menus->install(window); });
        newLifeCycle();
        ASSERT_FALSE(ORLifeCycle::anyWindowShown()) << "a window of an earlier test is shown";
    }
    void TearDown() override
    {
        quits.reset();
        life.reset();
        for (QWidget *window : QApplication::topLevelWidgets())
            window->hide();
        menus.reset();
        forms.reset();
        delegate.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ORDesktop::setInstance(nullptr);
        ORNotifier::setInstance(nullptr);
    }

    // The program's life from its start, with Quit wired as the program wires it.
    void newLifeCycle(bool started = false)
    {
        quits.reset();
        life = std::make_unique<ORLifeCycle>(delegate.get());
        life->setLingerTimes(1500, 5000);
        QObject::connect(menus.get(), &ORMainMenu::quitRequested, life.get(),
                         [this] { life->quit(QApplication::activeWindow()); });
        quits = std::make_unique<QSignalSpy>(life.get(), &ORLifeCycle::quitRequested);
        if (started)
            life->start();
    }

    // A zip made by the zip tool holding "<base>.txt" (encrypted with a password).
    QString makeZip(const QString &name, const QString &password = QString())
    {
        const QString base = QFileInfo(name).completeBaseName();
        QFile file(work.filePath("in/" + base + ".txt"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("content\n");
        file.close();
        QStringList args{"-q", "-m"};
        if (!password.isEmpty())
            args << "-P" << password;
        QProcess zip;
        zip.setWorkingDirectory(work.filePath("in"));
        zip.start("zip", args << name << base + ".txt");
        EXPECT_TRUE(zip.waitForFinished(30000) && zip.exitCode() == 0);
        return work.filePath("in/" + name);
    }

    // Lets the queued checks run; true when the program was told to end.
    bool endsSoon(int ms = 2000)
    {
        if (QTest::qWaitFor([this] { return quits->count() > 0; }, ms))
            return true;
        for (const QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                ADD_FAILURE() << "still shown: " << window->metaObject()->className() << " "
                              << window->objectName().toStdString();
        }
        return false;
    }
    // Waits a little and says whether it stayed.
    bool stays()
    {
        QTest::qWait(100);
        return quits->count() == 0;
    }

    QAbstractButton *enabledButton(const AppDelegate::Job &job, const char *name)
    {
        QAbstractButton *button = nullptr;
        const bool ready = QTest::qWaitFor(
            [&] {
                ORArchiveTaskView *row = delegate->taskViewForController(job.get());
                button = row ? row->findChild<QAbstractButton *>(name) : nullptr;
                return button && button->isVisible() && button->isEnabled();
            },
            20000);
        return ready ? button : nullptr;
    }

    static QAbstractButton *answer(QMessageBox *box, const QString &text)
    {
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    QTemporaryDir config, work;
    QuietDesktop desktop;
    ActionNotifier notifier;
    std::unique_ptr<AppDelegate> delegate;
    std::unique_ptr<ORWindowForms> forms;
    std::unique_ptr<ORMainMenu> menus;
    std::unique_ptr<ORLifeCycle> life;
    std::unique_ptr<QSignalSpy> quits;
};

TEST_F(LifeCycle, NothingEndsTheProgramBeforeStartUpHasShownItsWindows)
{
    forms->showMianWindow();
    forms->currentWindow()->close();
    EXPECT_TRUE(stays()) << "not started yet";
    life->start();
    EXPECT_TRUE(endsSoon()) << "started with nothing left to show";
}

TEST_F(LifeCycle, ClosingTheMainWindowEndsTheProgramInBothForms)
{
    life->start();
    for (const bool sidebar : {false, true}) {
        SCOPED_TRACE(sidebar);
        newLifeCycle(true);
        forms->changeViewMode(sidebar);
        EXPECT_TRUE(stays()) << "switching the form hides one window and shows the other";
        // Preferences, another window of the program, keep it running.
        forms->openPrefsWindow();
        forms->currentWindow()->close();
        EXPECT_TRUE(stays()) << "Preferences are shown";
        forms->prefsWindow()->close();
        EXPECT_TRUE(endsSoon());
        // A later launch without archives shows the main window again (the running
        // program takes it); the minimised window comes back.
        forms->showMianWindow();
        forms->currentWindow()->showMinimized();
        forms->showMianWindow();
        EXPECT_FALSE(forms->currentWindow()->isMinimized());
        EXPECT_TRUE(forms->currentWindow()->isVisible());
        forms->currentWindow()->hide();
    }
}

TEST_F(LifeCycle, AJobKeepsTheProgramUntilItEndsWithNoWindowLeft)
{
    life->start();
    // A job waiting for its destination folder; the main window is closed meanwhile.
    forms->showMianWindow();
    delegate->createArchiveForPath(makeZip("waiting.zip"), AppDelegate::AskUser);
    ASSERT_TRUE(QTest::qWaitFor([this] { return delegate->destinationPanel() != nullptr; }));
    forms->currentWindow()->close();
    EXPECT_TRUE(stays()) << "a job runs";
    EXPECT_TRUE(delegate->taskWindow()->isVisible());
    delegate->destinationPanel()->reject();
    EXPECT_TRUE(endsSoon()) << "the job is gone, and with it the task window";
    EXPECT_FALSE(delegate->taskWindow()->isVisible());

    // The same with a job that extracts: the program ends once it is done.
    newLifeCycle(true);
    ORPrefsDefault::setExtractToFolder(1);
    delegate->unarchiveZip(makeZip("done.zip"));
    ASSERT_TRUE(delegate->isRunning());
    EXPECT_TRUE(endsSoon(30000));
    EXPECT_TRUE(QFile::exists(work.filePath("in/done.txt")));
}

TEST_F(LifeCycle, TheTaskWindowShownWithoutJobsKeepsTheProgramUntilItIsClosed)
{
    life->start();
    forms->showMianWindow();
    menus->action("taskWindowAction")->trigger();
    ORTaskWindow *tasks = delegate->taskWindow();
    ASSERT_TRUE(tasks->isVisible());
    EXPECT_TRUE(tasks->emptyLabel()->isVisible());
    EXPECT_EQ(tasks->emptyLabel()->text(), "No jobs");
    EXPECT_NE(tasks->windowTitle(), forms->currentWindow()->windowTitle())
        << "the task window has a title of its own";
    forms->currentWindow()->close();
    EXPECT_TRUE(stays()) << "the task window shows";
    tasks->close();
    EXPECT_TRUE(endsSoon());
}

TEST_F(LifeCycle, AFailedJobsMessageKeepsItsRowButNotTheQueue)
{
    life->start();
    QFile fake(work.filePath("in/fake.zip"));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("this is plain text, not a zip\n");
    fake.close();
    ORPrefsDefault::setExtractToFolder(1);
    delegate->unarchiveZip(fake.fileName());
    delegate->unarchiveZip(makeZip("after.zip"));
    const auto jobs = delegate->archiveControllers();
    ASSERT_EQ(jobs.size(), 2);

    // The next job runs to its end while the failure waits to be read.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !delegate->isRunning(); }, 30000));
    EXPECT_TRUE(QFile::exists(work.filePath("in/after.txt")));
    ORTaskWindow *tasks = delegate->taskWindow();
    EXPECT_TRUE(tasks->isVisible()) << "its message is still to be read";
    ASSERT_EQ(tasks->finishedRows().size(), 1);
    EXPECT_TRUE(tasks->jobRows().isEmpty());
    ORArchiveTaskView *row = tasks->finishedRows().first();
    auto *message = row->findChild<QLabel *>("openerrorfield");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(message->text().contains("fake.zip")) << message->text().toStdString();
    EXPECT_TRUE(stays()) << "the task window shows the message";

    QAbstractButton *ok = row->findChild<QAbstractButton *>("openErrorOkButton");
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(tasks->taskListsView()->taskViews().isEmpty());
    EXPECT_FALSE(tasks->isVisible());
    EXPECT_TRUE(endsSoon());

    // Closing the task window confirms what it shows, without a question.
    newLifeCycle(true);
    delegate->unarchiveZip(fake.fileName());
    ASSERT_TRUE(QTest::qWaitFor([&] { return tasks->finishedRows().size() == 1; }, 30000));
    tasks->close();
    EXPECT_EQ(tasks->stopQuestion(), nullptr);
    EXPECT_TRUE(tasks->taskListsView()->taskViews().isEmpty());
    EXPECT_FALSE(tasks->isVisible());
    EXPECT_TRUE(endsSoon());
}

TEST_F(LifeCycle, QuitAsksWhileJobsRunAndEndsOnceTheyHaveStopped)
{
    life->start();
    forms->showMianWindow();
    menus->action("quitAction")->trigger();
    EXPECT_TRUE(endsSoon()) << "no job: Quit quits at once";

    // A job that asks for its password.
    newLifeCycle(true);
    ORPrefsDefault::setExtractToFolder(1);
    delegate->unarchiveZip(makeZip("locked.zip", "secret"));
    const auto job = delegate->archiveControllers().value(0);
    ASSERT_NE(enabledButton(job, "passwordStopButton"), nullptr);
    forms->showMianWindow();
    QMainWindow *main = forms->currentWindow();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));

    menus->action("quitAction")->trigger();
    QMessageBox *question = life->quitQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->isVisible());
    EXPECT_EQ(question->parentWidget(), main) << "a sheet of the window Quit came from";
    EXPECT_TRUE(question->informativeText().contains("1")) << "how many jobs";
    QTest::mouseClick(answer(question, "No"), Qt::LeftButton);
    EXPECT_TRUE(stays()) << "No: the program and the job stay";
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(delegate->isRunning());

    menus->action("quitAction")->trigger();
    question = life->quitQuestion();
    ASSERT_NE(question, nullptr);
    QTest::mouseClick(answer(question, "Yes"), Qt::LeftButton);
    EXPECT_FALSE(main->isVisible()) << "the windows go at once";
    EXPECT_TRUE(endsSoon(20000)) << "the stopped job ended, and with it the program";
    EXPECT_FALSE(delegate->isRunning());
    EXPECT_FALSE(QFile::exists(work.filePath("in/locked.txt")));
}

// Ctrl+Q quits from every window of the program, not only from the main window's menus:
// also from the task window, where a job's question waits.
TEST_F(LifeCycle, CtrlQQuitsFromTheMainWindowAndFromTheTaskWindow)
{
    life->start();
    forms->showMianWindow();
    QMainWindow *main = forms->currentWindow();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    // Through the window, as a key press arrives: shortcuts are matched on the way.
    QTest::keyClick(main->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(endsSoon()) << "from the main window";

    newLifeCycle(true);
    ORPrefsDefault::setExtractToFolder(1);
    delegate->unarchiveZip(makeZip("locked.zip", "secret"));
    const auto job = delegate->archiveControllers().value(0);
    ASSERT_NE(enabledButton(job, "passwordStopButton"), nullptr);
    ORTaskWindow *tasks = delegate->taskWindow();
    ASSERT_TRUE(tasks->isVisible());
    // Archives opened from the file manager: the task window is the only one shown.
    main->hide();
    tasks->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tasks));
    QTest::keyClick(tasks->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    QMessageBox *question = life->quitQuestion();
    ASSERT_NE(question, nullptr) << "Ctrl+Q in the task window asks to stop the job";
    EXPECT_TRUE(question->isVisible());
    QTest::mouseClick(answer(question, "Yes"), Qt::LeftButton);
    EXPECT_TRUE(endsSoon(20000));
}

TEST_F(LifeCycle, ANotificationWithAnActionKeepsTheProgramAWhile)
{
    life->start();
    notifier.keepsActions = true;
    ORPrefsDefault::setExtractToFolder(1);
    delegate->unarchiveZip(makeZip("told.zip"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !delegate->isRunning(); }, 30000));
    EXPECT_TRUE(notifier.hasOpenActions()) << "the job's notification offers to open a folder";
    EXPECT_TRUE(stays()) << "its action still works";
    notifier.open = false; // the notification was closed
    EXPECT_TRUE(endsSoon());

    // One that stays on the screen keeps the program only for a while.
    newLifeCycle(true);
    delegate->unarchiveZip(makeZip("kept.zip"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !delegate->isRunning(); }, 30000));
    EXPECT_TRUE(notifier.hasOpenActions());
    EXPECT_TRUE(endsSoon(5000));
}

} // namespace
