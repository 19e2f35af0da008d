// Pictures of the main window's two forms with their menus and of the preferences
// window. Offscreen under ctest (into <build>/screenshots-offscreen); from real windows
// under Xvfb with the target ui_windows_screenshots (into <build>/screenshots).
#include "app/AppDelegate.h"
#include "app/ORMainMenu.h"
#include "app/ORPrefsWindow.h"
#include "app/ORWindowForms.h"
#include "common/ScreenshotTexts.h"
#include "compression/ORPackViewController.h"
#include "mainwindow/ORMainWinController.h"
#include "mainwindow/ORTabbedWindowController.h"
#include "platform/ORAppearance.h"
#include "shared/ORPrefsDefault.h"
#include "shared/ORProgressOverlay.h"

#include <QAction>
#include <QApplication>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void save(QWidget *window, const QString &name)
{
    expectButtonsWhole(window, name);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
    QImage image;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QGuiApplication::sync();
        image = window->screen()->grabWindow(window->winId()).toImage();
    } else {
        image = window->grab().toImage();
    }
    ASSERT_FALSE(image.isNull());
    const QString path = screenshotsFolder() + "/" + name + ".png";
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
}

void setScheme(uint scheme)
{
    ORAppearance::instance()->settingChanged(QStringLiteral("org.freedesktop.appearance"),
                                             QStringLiteral("color-scheme"),
                                             QDBusVariant(QVariant::fromValue(scheme)));
}

class WindowsScreenshots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(installScreenshotTexts());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        ORPrefsDefault::writeLaunchValues();
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tarnvale.svg")));
        setScheme(2);
        delegate = std::make_unique<AppDelegate>();
        forms = std::make_unique<ORWindowForms>();
        menus = std::make_unique<ORMainMenu>(delegate.get(), forms.get());
        forms->setWindowSetup([this](QMainWindow *window) {
            menus->install(window);
            window->resize(860, 560);
            window->move(40, 40);
        });
    }
    void TearDown() override
    {
        setScheme(2);
        menus.reset();
        forms.reset();
        delegate.reset();
    }

    // Three files of different sizes for the Compress pane.
    QStringList items()
    {
        QStringList paths;
        int size = 1;
        for (const char *name : {"Report 2024.pdf", "photos", "notes.txt"}) {
            const QString path = dir.filePath(name);
            if (QString(name) == "photos") {
                QDir().mkpath(path + "/beach");
                QFile photo(path + "/beach/img_0001.jpg");
                EXPECT_TRUE(photo.open(QIODevice::WriteOnly));
                photo.write(QByteArray(3 << 20, 'x'));
            } else {
                QFile file(path);
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(QByteArray(size * 41000, 'x'));
            }
            size *= 7;
            paths << path;
        }
        return paths;
    }

    QTemporaryDir config, runtime, dir;
    std::unique_ptr<AppDelegate> delegate;
    std::unique_ptr<ORWindowForms> forms;
    std::unique_ptr<ORMainMenu> menus;
};

TEST_F(WindowsScreenshots, SidebarTabbedAndPreferences)
{
    forms->changeViewMode(true);
    ORMainWinController *sidebar = forms->sidebarWindow();
    ASSERT_NE(sidebar, nullptr);
    save(sidebar, "sidebar-extract");
    forms->compressItems(items());
    auto *packer = qobject_cast<ORPackViewController *>(forms->pane(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return packer->filesArray().size() == 3; }, 20000));
    QTest::qWait(300); // sizes are measured on a worker
    save(sidebar, "sidebar-compress");
    forms->showPane(ORWindowForms::WinmailPane);
    save(sidebar, "sidebar-winmail");

    setScheme(1);
    forms->showPane(ORWindowForms::ExtractPane);
    save(sidebar, "sidebar-dark");
    forms->showPane(ORWindowForms::CompressPane);
    save(sidebar, "sidebar-dark-compress");
    setScheme(2);

    forms->changeViewMode(false);
    ASSERT_NE(forms->tabbedWindow(), nullptr);
    save(forms->tabbedWindow(), "tabbed-window");

    ORPrefsWindow *prefs = forms->prefsWindow();
    prefs->move(60, 60);
    forms->openPrefsWindow();
    save(prefs, "preferences");

    menus->action("aboutAction")->trigger();
    ASSERT_NE(menus->aboutBox(), nullptr);
    save(menus->aboutBox(), "about");
}

} // namespace
