#include "app/ORWindowForms.h"

#include "app/ORPrefsWindow.h"
#include "browser/ORArchiveContentsViewController.h"
#include "compression/ORPackViewController.h"
#include "mainwindow/ORMainWinController.h"
#include "mainwindow/ORTabbedWindowController.h"
#include "shared/ORPrefsDefault.h"
#include "winmail/ORWinmailViewController.h"

ORWindowForms::ORWindowForms(QObject *parent) : QObject(parent) {}

ORWindowForms::~ORWindowForms()
{
    delete prefs;
    delete sidebar;
    delete tabbed;
}

bool ORWindowForms::sidebarForm()
{
    return ORPrefsDefault::changeViewMode();
}

ORTabbedWindowController *ORWindowForms::makeTabbed()
{
    if (tabbed)
        return tabbed;
    tabbed = new ORTabbedWindowController;
    tabbed->addPane(new ORArchiveContentsViewController);
    tabbed->addPane(new ORPackViewController);
    tabbed->addPane(new ORWinmailViewController);
    if (paneSetup) {
        for (ORBaseViewCter *each : tabbed->panes())
            paneSetup(each);
    }
    if (windowSetup)
        windowSetup(tabbed);
    return tabbed;
}

ORMainWinController *ORWindowForms::makeSidebar()
{
    if (sidebar)
        return sidebar;
    sidebar = new ORMainWinController;
    if (paneSetup) {
        for (ORBaseViewCter *each : sidebar->panes())
            paneSetup(each);
    }
    if (windowSetup)
        windowSetup(sidebar);
    return sidebar;
}

QMainWindow *ORWindowForms::currentWindow()
{
    if (sidebarForm())
        return makeSidebar();
    return makeTabbed();
}

ORBaseViewCter *ORWindowForms::pane(int index)
{
    const QList<ORBaseViewCter *> panes =
        sidebarForm() ? makeSidebar()->panes() : makeTabbed()->panes();
    return index >= 0 && index < panes.size() ? panes.at(index) : nullptr;
}

namespace {

// A minimised window comes back as it was, in front.
void restore(QMainWindow *window)
{
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
}

} // namespace

void ORWindowForms::showMianWindow()
{
    if (sidebarForm()) {
        if (tabbed)
            tabbed->hide();
        makeSidebar()->showWindow();
        restore(sidebar);
    } else {
        if (sidebar)
            sidebar->hide();
        makeTabbed()->showWindow();
        restore(tabbed);
    }
}

void ORWindowForms::changeViewMode(bool sidebarOn)
{
    ORPrefsDefault::setChangeViewMode(sidebarOn);
    showMianWindow();
}

void ORWindowForms::showPane(int index)
{
    if (sidebarForm()) {
        if (tabbed)
            tabbed->hide();
        makeSidebar()->showWindow();
        sidebar->selectPane(index);
    } else {
        if (sidebar)
            sidebar->hide();
        ORTabbedWindowController *window = makeTabbed();
        window->show();
        window->raise();
        window->activateWindow();
        window->selectPane(index);
    }
}

void ORWindowForms::listArchive(const QString &path)
{
    showPane(ExtractPane);
    auto *browser = qobject_cast<ORArchiveContentsViewController *>(pane(ExtractPane));
    browser->setArchivePath(path);
    browser->getArchiveContainerWithPath(path, true);
}

void ORWindowForms::compressItems(const QStringList &paths)
{
    showPane(CompressPane);
    qobject_cast<ORPackViewController *>(pane(CompressPane))->obtainFilesPath(paths);
}

void ORWindowForms::openWinmail(const QString &path)
{
    showPane(WinmailPane);
    qobject_cast<ORWinmailViewController *>(pane(WinmailPane))->getFilePath(path);
}

ORPrefsWindow *ORWindowForms::prefsWindow()
{
    if (!prefs) {
        prefs = new ORPrefsWindow;
        connect(prefs, &ORPrefsWindow::viewModeChanged, this, &ORWindowForms::changeViewMode);
    }
    return prefs;
}

void ORWindowForms::openPrefsWindow()
{
    ORPrefsWindow *window = prefsWindow();
    window->show();
    window->raise();
    window->activateWindow();
}
