#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class AppDelegate;
class ORWindowForms;
class QAction;
#include <QFileDialog>
class QMainWindow;
#include <QMessageBox>

// The main window's menus (File, Edit, View, Window, Help) with standard shortcuts. The
// actions are made once and shared by the menu bars of both window forms.
class ORMainMenu : public QObject
{
    Q_OBJECT
public:
    ORMainMenu(AppDelegate *delegate, ORWindowForms *forms, QObject *parent = nullptr);

    // Gives window a menu bar with these menus.
    void install(QMainWindow *window);

    // The action with this object name ("openArchiveAction", "extractHereAction", ...).
    QAction *action(const QString &name) const;

    // The open panel of Open Archive…, Compress… or Open Winmail… while it is open.
    QFileDialog *openPanel() const { return panel; }
    // The How to Use and About windows once shown.
    QMessageBox *howToUseBox() const { return howToUse; }
    QMessageBox *aboutBox() const { return about; }

    // Tarnvale's own version ("0.1.0").
    static QString version();
    // The versions of Qt, libarchive and 7-Zip in use, one per line.
    static QString versionsText();
    // 7zz's first banner line ("7-Zip (z) 23.01 ..."), or an empty string when 7zz cannot
    // be run.
    static QString sevenZipBanner(const QString &program);

signals:
    // Quit was chosen.
    void quitRequested();

private:
    QAction *makeAction(const char *name, const QString &text, const QKeySequence &shortcut);
    void openArchive();
    void openItemsToCompress();
    void openWinmail();
    void selectAll();
    void showTaskWindow();
    void showHowToUse();
    void showAbout();

    AppDelegate *delegate;
    ORWindowForms *forms;
    QList<QAction *> actions;
    QPointer<QFileDialog> panel;
    QPointer<QMessageBox> howToUse;
    QPointer<QMessageBox> about;
};
