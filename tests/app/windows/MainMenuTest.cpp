// The menus and the two window forms driven through their real actions and windows, with
// real zips, real extraction jobs and the settings in a private configuration folder.
#include "app/AppDelegate.h"
#include "app/ORMainMenu.h"
#include "app/ORPrefsWindow.h"
#include "app/ORTaskQueueObject.h"
#include "app/ORTaskWindow.h"
#include "app/ORWindowForms.h"
#include "browser/ORArchiveContentsViewController.h"
#include "compression/ORPackViewController.h"
#include "extraction/ORArchiveManageController.h"
#include "mainwindow/ORMainWinController.h"
#include "mainwindow/ORTabbedWindowController.h"
#include "platform/ORDesktop.h"
#include "platform/ORNotifier.h"
#include "shared/ORPrefsDefault.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <archive.h>
#include <gtest/gtest.h>

namespace {

class QuietDesktop : public ORDesktop
{
public:
    bool moveToTrash(const QString &, const QStringList &) override { return true; }
    void openFolder(const QString &) override {}
    void revealItem(const QString &) override {}
};

class QuietNotifier : public ORNotifier
{
public:
    void notify(const QString &, const QString &, const QString &) override {}
};

class MainMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid() && work.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        ORPrefsDefault::writeLaunchValues();
        ORDesktop::setInstance(&desktop);
        ORNotifier::setInstance(&notifier);
        QDir(work.path()).mkdir("in");
        QDir(work.path()).mkdir("out");
        ORPrefsDefault::setDesktop(out());
        delegate = std::make_unique<AppDelegate>();
        delegate->awakeFromNib();
        forms = std::make_unique<ORWindowForms>();
        menus = std::make_unique<ORMainMenu>(delegate.get(), forms.get());
        forms->setWindowSetup([this](QMainWindow *window) { menus->install(window); });
    }
    void TearDown() override
    {
        menus.reset();
        forms.reset();
        delegate.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ORDesktop::setInstance(nullptr);
        ORNotifier::setInstance(nullptr);
    }

    QString in(const QString &name) const { return work.filePath("in/" + name); }
    QString out(const QString &name = QString()) const
    {
        return name.isEmpty() ? work.filePath("out") : work.filePath("out/" + name);
    }

    // A zip made by the zip tool holding "<base>.txt".
    QString makeZip(const QString &name)
    {
        const QString base = QFileInfo(name).completeBaseName();
        QFile file(in(base + ".txt"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("content\n");
        file.close();
        QProcess zip;
        zip.setWorkingDirectory(work.filePath("in"));
        zip.start("zip", {"-q", "-m", name, base + ".txt"});
        EXPECT_TRUE(zip.waitForFinished(30000) && zip.exitCode() == 0);
        return in(name);
    }

    bool waitForIdle()
    {
        return QTest::qWaitFor(
            [this] {
                return !delegate->isRunning() && delegate->setupQueue()->isEmpty() &&
                       delegate->extractQueue()->isEmpty();
            },
            60000);
    }

    QAction *action(const char *name)
    {
        QAction *found = menus->action(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static void choose(QFileDialog *panel, const QString &path)
    {
        ASSERT_NE(panel, nullptr);
        panel->setDirectory(QFileInfo(path).path());
        panel->selectFile(path);
        QMetaObject::invokeMethod(panel, "accept");
    }

    QTemporaryDir config, work;
    QuietDesktop desktop;
    QuietNotifier notifier;
    std::unique_ptr<AppDelegate> delegate;
    std::unique_ptr<ORWindowForms> forms;
    std::unique_ptr<ORMainMenu> menus;
};

TEST_F(MainMenu, BothFormsHaveTheMenusWithStandardShortcuts)
{
    for (const bool sidebar : {false, true}) {
        SCOPED_TRACE(sidebar);
        forms->changeViewMode(sidebar);
        QStringList titles;
        for (QAction *menu : forms->currentWindow()->menuBar()->actions())
            titles << menu->text();
        EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&View", "&Window", "&Help"}));
    }
    EXPECT_EQ(action("openArchiveAction")->shortcut(), QKeySequence(QKeySequence::Open));
    // The platform's Quit key, or Ctrl+Q where it has none.
    const QKeySequence quit = QKeySequence(QKeySequence::Quit).isEmpty()
                                  ? QKeySequence(Qt::CTRL | Qt::Key_Q)
                                  : QKeySequence(QKeySequence::Quit);
    EXPECT_EQ(action("quitAction")->shortcut(), quit);
    EXPECT_EQ(action("selectAllAction")->shortcut(), QKeySequence(QKeySequence::SelectAll));
    EXPECT_FALSE(action("preferencesAction")->shortcut().isEmpty());
    EXPECT_EQ(action("compressPaneAction")->shortcut(), QKeySequence("Ctrl+2"));
}

TEST_F(MainMenu, ExtractCommandsPutTheArchivesWhereTheirNamesSay)
{
    forms->showMianWindow();
    const struct
    {
        const char *action;
        const char *archive;
        QString expected;
    } cases[] = {
        {"extractHereAction", "here.zip", in("here.txt")},
        {"extractToDesktopAction", "desk.zip", out("desk.txt")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.action);
        const QString archive = makeZip(c.archive);
        action(c.action)->trigger();
        choose(delegate->archiveOpenPanel(), archive);
        ASSERT_TRUE(waitForIdle());
        EXPECT_TRUE(QFile::exists(c.expected));
    }
    EXPECT_EQ(QDir(out()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"desk.txt"});

    // Extract to… asks for the folder once the archives are chosen.
    const QString archive = makeZip("other.zip");
    action("extractToAction")->trigger();
    choose(delegate->archiveOpenPanel(), archive);
    ASSERT_TRUE(QTest::qWaitFor([this] { return delegate->destinationPanel() != nullptr; }));
    QDir(work.path()).mkdir("chosen");
    QFileDialog *destination = delegate->destinationPanel();
    // With no name typed, a folder panel confirms the folder it shows.
    destination->setDirectory(work.filePath("chosen"));
    QMetaObject::invokeMethod(destination, "accept");
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(QFile::exists(work.filePath("chosen/other.txt")));
}

TEST_F(MainMenu, FileCommandsFillTheirPanes)
{
    forms->showMianWindow();
    const QString archive = makeZip("listed.zip");
    action("openArchiveAction")->trigger();
    ASSERT_NE(menus->openPanel(), nullptr);
    choose(menus->openPanel(), archive);
    auto *browser = qobject_cast<ORArchiveContentsViewController *>(forms->pane(0));
    EXPECT_EQ(browser->archivePath(), archive);
    EXPECT_EQ(forms->tabbedWindow()->currentPane(), browser);

    QFile item(in("item.txt"));
    ASSERT_TRUE(item.open(QIODevice::WriteOnly));
    item.close();
    action("compressAction")->trigger();
    auto *packer = qobject_cast<ORPackViewController *>(forms->pane(1));
    EXPECT_EQ(forms->tabbedWindow()->currentPane(), packer) << "the pane shows first";
    choose(menus->openPanel(), in("item.txt"));
    EXPECT_EQ(packer->filesArray(), QStringList{in("item.txt")});
    // The same panel takes a folder, rather than going into it.
    ASSERT_TRUE(QDir().mkpath(in("Folder")));
    action("compressAction")->trigger();
    choose(menus->openPanel(), in("Folder"));
    EXPECT_EQ(packer->filesArray(), (QStringList{in("item.txt"), in("Folder")}));

    action("openWinmailAction")->trigger();
    ASSERT_NE(menus->openPanel(), nullptr);
    EXPECT_EQ(menus->openPanel()->objectName(), "openWinmailPanel");
    menus->openPanel()->reject();

    action("preferencesAction")->trigger();
    EXPECT_TRUE(forms->prefsWindow()->isVisible());

    QSignalSpy quit(menus.get(), &ORMainMenu::quitRequested);
    action("quitAction")->trigger();
    EXPECT_EQ(quit.count(), 1);
}

TEST_F(MainMenu, ViewAndWindowCommandsShowTheirWindows)
{
    for (const bool sidebar : {false, true}) {
        SCOPED_TRACE(sidebar);
        forms->changeViewMode(sidebar);
        const char *const paneActions[] = {"compressPaneAction", "winmailPaneAction",
                                           "extractPaneAction"};
        const int indexes[] = {1, 2, 0};
        for (int i = 0; i < 3; ++i) {
            action(paneActions[i])->trigger();
            const ORBaseViewCter *shown = sidebar ? forms->sidebarWindow()->currentPane()
                                                  : forms->tabbedWindow()->currentPane();
            EXPECT_EQ(shown, forms->pane(indexes[i])) << paneActions[i];
        }
        forms->currentWindow()->hide();
        action("mainWindowAction")->trigger();
        EXPECT_TRUE(forms->currentWindow()->isVisible());
    }
    delegate->taskWindow()->hide();
    action("taskWindowAction")->trigger();
    EXPECT_TRUE(delegate->taskWindow()->isVisible());
}

TEST_F(MainMenu, SelectAllSelectsTheShownList)
{
    forms->showMianWindow();
    QStringList items;
    for (const char *name : {"a.txt", "b.txt", "c.txt"}) {
        QFile file(in(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        items << in(name);
    }
    forms->compressItems(items);
    auto *packer = qobject_cast<ORPackViewController *>(forms->pane(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return packer->filesArray().size() == 3; }));
    auto *list = packer->findChild<QAbstractItemView *>("arcTableView");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    list->clearSelection();
    action("selectAllAction")->trigger();
    EXPECT_EQ(list->selectionModel()->selectedRows().size(), 3);
}

TEST_F(MainMenu, AboutNamesTheVersionsInUse)
{
    forms->showMianWindow();
    action("aboutAction")->trigger();
    ASSERT_NE(menus->aboutBox(), nullptr);
    // Tarnvale's own version, as the build declares it.
    EXPECT_TRUE(menus->aboutBox()->text().contains("Tarnvale " TARNVALE_PROJECT_VERSION))
        << menus->aboutBox()->text().toStdString();
    const QString text = menus->aboutBox()->informativeText();
    EXPECT_TRUE(text.contains(QString("Qt ") + qVersion())) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(archive_version_string()))) << text.toStdString();
    QProcess sevenZip;
    sevenZip.start("7zz", QStringList());
    const bool installed = sevenZip.waitForFinished(10000) && sevenZip.exitCode() == 0;
    if (installed) {
        const QString banner = QString::fromLocal8Bit(sevenZip.readAllStandardOutput());
        const QString version = banner.section("7-Zip (z) ", 1).section(' ', 0, 0);
        ASSERT_FALSE(version.isEmpty());
        EXPECT_TRUE(text.contains("7-Zip (z) " + version)) << text.toStdString();
    } else {
        EXPECT_TRUE(text.contains("7-Zip: not installed")) << text.toStdString();
    }
    EXPECT_EQ(ORMainMenu::sevenZipBanner(work.filePath("no-such-7zz")), QString());

    action("howToUseAction")->trigger();
    ASSERT_NE(menus->howToUseBox(), nullptr);
    EXPECT_TRUE(menus->howToUseBox()->isVisible());
}

TEST_F(MainMenu, PreferencesSwitchTheFormAndShowMainWindowFollowsIt)
{
    forms->showMianWindow();
    ASSERT_NE(forms->tabbedWindow(), nullptr);
    EXPECT_TRUE(forms->tabbedWindow()->isVisible());
    EXPECT_EQ(forms->sidebarWindow(), nullptr) << "made on first use";

    ORPrefsWindow *prefs = forms->prefsWindow();
    prefs->show();
    auto *box = prefs->findChild<QCheckBox *>("changeViewModeBox");
    ASSERT_NE(box, nullptr);
    box->click();
    EXPECT_TRUE(ORPrefsDefault::changeViewMode());
    ASSERT_NE(forms->sidebarWindow(), nullptr);
    EXPECT_TRUE(forms->sidebarWindow()->isVisible());
    EXPECT_FALSE(forms->tabbedWindow()->isVisible());
    forms->sidebarWindow()->hide();
    forms->showMianWindow();
    EXPECT_TRUE(forms->sidebarWindow()->isVisible());
    EXPECT_FALSE(forms->tabbedWindow()->isVisible());

    box->click();
    EXPECT_FALSE(ORPrefsDefault::changeViewMode());
    EXPECT_TRUE(forms->tabbedWindow()->isVisible());
    EXPECT_FALSE(forms->sidebarWindow()->isVisible());

    // Each form has its own panes: a list made in one is not seen in the other.
    EXPECT_NE(forms->tabbedWindow()->panes().at(1), forms->sidebarWindow()->panes().at(1));
}

} // namespace
