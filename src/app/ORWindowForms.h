#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class ORBaseViewCter;
class ORMainWinController;
class ORPrefsWindow;
class ORTabbedWindowController;
class QMainWindow;

// The two forms of the main window, the tabbed window and the sidebar window, of which
// the window-form setting shows one; each is made on first use with its own panes. Also
// the preferences window.
class ORWindowForms : public QObject
{
    Q_OBJECT
public:
    // Pane indexes in both forms.
    enum Pane { ExtractPane = 0, CompressPane = 1, WinmailPane = 2 };

    explicit ORWindowForms(QObject *parent = nullptr);
    ~ORWindowForms() override;

    // Called once for every pane either form makes (the browser's link to the jobs).
    void setPaneSetup(std::function<void(ORBaseViewCter *)> setup) { paneSetup = std::move(setup); }
    // Called once for each form's window when it is made (its menus).
    void setWindowSetup(std::function<void(QMainWindow *)> setup)
    {
        windowSetup = std::move(setup);
    }

    // True when the setting chooses the sidebar window.
    static bool sidebarForm();
    // Shows the main window in its current form, in front (restored when minimised);
    // the tabbed window opens on its first pane.
    void showMianWindow();
    // Switches the form: the setting is written, the other form hidden, this one shown.
    void changeViewMode(bool sidebar);
    // Shows the main window on pane index.
    void showPane(int index);
    // The current form's window and its pane with that index (made if needed).
    QMainWindow *currentWindow();
    ORBaseViewCter *pane(int index);

    // Lists an archive in the browser pane, the items in the compression pane, a
    // winmail file in the winmail pane; each shows its pane.
    void listArchive(const QString &path);
    void compressItems(const QStringList &paths);
    void openWinmail(const QString &path);

    // Makes the preferences window visible and key.
    void openPrefsWindow();
    ORPrefsWindow *prefsWindow();

    // The forms made so far (null until first use).
    ORTabbedWindowController *tabbedWindow() const { return tabbed; }
    ORMainWinController *sidebarWindow() const { return sidebar; }

private:
    ORTabbedWindowController *makeTabbed();
    ORMainWinController *makeSidebar();

    std::function<void(ORBaseViewCter *)> paneSetup;
    std::function<void(QMainWindow *)> windowSetup;
    // Top-level windows, deleted with this object.
    ORTabbedWindowController *tabbed = nullptr;
    ORMainWinController *sidebar = nullptr;
    ORPrefsWindow *prefs = nullptr;
};
