#include "app/ORMainMenu.h"

#include "app/AppDelegate.h"
#include "app/ORTaskWindow.h"
#include "app/ORWindowForms.h"
#include "archive/writers/OR7zWriter.h"
#include "shared/CustomePanel.h"
#include "shared/ORBaseViewCter.h"
#include "shared/ORSupportedFormats.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextEdit>
#include <archive.h>

ORMainMenu::ORMainMenu(AppDelegate *delegate, ORWindowForms *forms, QObject *parent)
    : QObject(parent), delegate(delegate), forms(forms)
{
    connect(makeAction("openArchiveAction", tr("&Open Archive…"), QKeySequence::Open),
            &QAction::triggered, this, &ORMainMenu::openArchive);
    connect(makeAction("extractHereAction", tr("Extract &Here…"), QKeySequence(tr("Ctrl+E"))),
            &QAction::triggered, delegate, &AppDelegate::extractToCurrentFolder);
    connect(makeAction("extractToDesktopAction", tr("Extract to &Desktop…"),
                       QKeySequence(tr("Ctrl+Shift+D"))),
            &QAction::triggered, delegate, &AppDelegate::extractToDesktop);
    connect(makeAction("extractToAction", tr("Extract &to…"), QKeySequence(tr("Ctrl+Shift+E"))),
            &QAction::triggered, delegate, &AppDelegate::extractToOthers);
    connect(makeAction("testArchiveAction", tr("Te&st Archive…"), QKeySequence(tr("Ctrl+Shift+T"))),
            &QAction::triggered, delegate, &AppDelegate::testArchives);
    connect(makeAction("compressAction", tr("&Compress…"), QKeySequence(tr("Ctrl+Shift+C"))),
            &QAction::triggered, this, &ORMainMenu::openItemsToCompress);
    connect(makeAction("openWinmailAction", tr("Open &Winmail…"), QKeySequence(tr("Ctrl+Shift+O"))),
            &QAction::triggered, this, &ORMainMenu::openWinmail);
    QAction *prefs =
        makeAction("preferencesAction", tr("&Preferences…"), QKeySequence::Preferences);
    prefs->setMenuRole(QAction::PreferencesRole);
    if (prefs->shortcut().isEmpty())
        prefs->setShortcut(QKeySequence(tr("Ctrl+,")));
    connect(prefs, &QAction::triggered, forms, &ORWindowForms::openPrefsWindow);
    QAction *quit = makeAction("quitAction", tr("&Quit"), QKeySequence::Quit);
    quit->setMenuRole(QAction::QuitRole);
    if (quit->shortcut().isEmpty())
        quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Also from the task window, which has no menus and may be the only window shown.
    delegate->taskWindow()->addAction(quit);
    connect(quit, &QAction::triggered, this, &ORMainMenu::quitRequested);

    connect(makeAction("selectAllAction", tr("Select &All"), QKeySequence::SelectAll),
            &QAction::triggered, this, &ORMainMenu::selectAll);

    const struct
    {
        const char *name;
        QString text;
        int pane;
    } panes[] = {
        {"extractPaneAction", tr("&Extract"), ORWindowForms::ExtractPane},
        {"compressPaneAction", tr("&Compress"), ORWindowForms::CompressPane},
        {"winmailPaneAction", tr("&Winmail"), ORWindowForms::WinmailPane},
    };
    for (const auto &each : panes) {
        const int pane = each.pane;
        connect(makeAction(each.name, each.text, QKeySequence(Qt::CTRL | (Qt::Key_1 + pane))),
                &QAction::triggered, forms, [forms, pane] { forms->showPane(pane); });
    }

    connect(makeAction("taskWindowAction", tr("&Task Window"), QKeySequence(tr("Ctrl+T"))),
            &QAction::triggered, this, &ORMainMenu::showTaskWindow);
    connect(makeAction("mainWindowAction", tr("&Main Window"), QKeySequence(tr("Ctrl+0"))),
            &QAction::triggered, forms, &ORWindowForms::showMianWindow);

    connect(makeAction("howToUseAction", tr("&How to Use"), QKeySequence::HelpContents),
            &QAction::triggered, this, &ORMainMenu::showHowToUse);
    QAction *aboutAction = makeAction("aboutAction", tr("&About Tarnvale"), QKeySequence());
    aboutAction->setMenuRole(QAction::AboutRole);
    connect(aboutAction, &QAction::triggered, this, &ORMainMenu::showAbout);
}

QAction *ORMainMenu::makeAction(const char *name, const QString &text, const QKeySequence &shortcut)
{
    auto *made = new QAction(text, this);
    made->setObjectName(QString::fromLatin1(name));
    made->setShortcut(shortcut);
    actions << made;
    return made;
}

QAction *ORMainMenu::action(const QString &name) const
{
    for (QAction *each : actions) {
        if (each->objectName() == name)
            return each;
    }
    return nullptr;
}

void ORMainMenu::install(QMainWindow *window)
{
    QMenuBar *bar = window->menuBar();
    const auto add = [this](QMenu *menu, std::initializer_list<const char *> names) {
        for (const char *name : names) {
            if (*name)
                menu->addAction(action(QString::fromLatin1(name)));
            else
                menu->addSeparator();
        }
    };
    add(bar->addMenu(tr("&File")),
        {"openArchiveAction", "", "extractHereAction", "extractToDesktopAction", "extractToAction",
         "testArchiveAction", "", "compressAction", "openWinmailAction", "", "preferencesAction",
         "", "quitAction"});
    add(bar->addMenu(tr("&Edit")), {"selectAllAction"});
    add(bar->addMenu(tr("&View")),
        {"extractPaneAction", "compressPaneAction", "winmailPaneAction"});
    add(bar->addMenu(tr("&Window")), {"taskWindowAction", "mainWindowAction"});
    add(bar->addMenu(tr("&Help")), {"howToUseAction", "", "aboutAction"});
}

void ORMainMenu::openArchive()
{
    if (panel) {
        panel->raise();
        return;
    }
    QFileDialog *dialog = CustomePanel::openPanelWithTitleMessage(
        tr("Select an archive to browse"), tr("Open"), true, false, false, false, QString(),
        ORSupportedFormats::fileFormatArray(), forms->currentWindow());
    dialog->setObjectName(QStringLiteral("openArchivePanel"));
    panel = dialog;
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        dialog->deleteLater();
        panel = nullptr;
        if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            forms->listArchive(dialog->selectedFiles().constFirst());
    });
    dialog->open();
}

void ORMainMenu::openItemsToCompress()
{
    if (panel) {
        panel->raise();
        return;
    }
    forms->showPane(ORWindowForms::CompressPane);
    QFileDialog *dialog = CustomePanel::openPanelWithTitleMessage(
        tr("Select files and folders to compress"), tr("Add"), true, true, true, false, QString(),
        {}, forms->currentWindow());
    dialog->setObjectName(QStringLiteral("compressPanel"));
    panel = dialog;
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        dialog->deleteLater();
        panel = nullptr;
        if (result == QDialog::Accepted)
            forms->compressItems(dialog->selectedFiles());
    });
    dialog->open();
}

void ORMainMenu::openWinmail()
{
    if (panel) {
        panel->raise();
        return;
    }
    QFileDialog *dialog = CustomePanel::openPanelWithTitleMessage(
        tr("Select a winmail.dat file or a mail"), tr("Open"), true, false, false, false, QString(),
        {QStringLiteral("dat"), QStringLiteral("eml")}, forms->currentWindow());
    dialog->setObjectName(QStringLiteral("openWinmailPanel"));
    panel = dialog;
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        dialog->deleteLater();
        panel = nullptr;
        if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            forms->openWinmail(dialog->selectedFiles().constFirst());
    });
    dialog->open();
}

void ORMainMenu::selectAll()
{
    // The focused list or text field first; else the shown pane's first list.
    QWidget *focus = QApplication::focusWidget();
    if (auto *view = qobject_cast<QAbstractItemView *>(focus)) {
        view->selectAll();
        return;
    }
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        line->selectAll();
        return;
    }
    if (auto *text = qobject_cast<QTextEdit *>(focus)) {
        text->selectAll();
        return;
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus)) {
        plain->selectAll();
        return;
    }
    QMainWindow *window = forms->currentWindow();
    for (int index = 0; index < 3; ++index) {
        ORBaseViewCter *pane = forms->pane(index);
        if (!pane || !pane->isVisible() || pane->window() != window)
            continue;
        for (QAbstractItemView *view : pane->findChildren<QAbstractItemView *>()) {
            if (view->isVisible() && view->selectionMode() != QAbstractItemView::NoSelection) {
                view->selectAll();
                return;
            }
        }
    }
}

void ORMainMenu::showTaskWindow()
{
    ORTaskWindow *window = delegate->taskWindow();
    window->show();
    window->raise();
    window->activateWindow();
}

void ORMainMenu::showHowToUse()
{
    if (!howToUse) {
        howToUse = new QMessageBox(QMessageBox::NoIcon, tr("How to Use Tarnvale"), QString(),
                                   QMessageBox::Close, forms->currentWindow());
        howToUse->setObjectName(QStringLiteral("howToUseBox"));
        howToUse->setAttribute(Qt::WA_DeleteOnClose);
        howToUse->setWindowModality(Qt::NonModal);
        howToUse->setTextFormat(Qt::RichText);
        howToUse->setText(
            tr("<h3>Extract</h3><p>Drop archives on the Extract pane to see what they hold, "
               "or choose Extract Here, Extract to Desktop or Extract to… in the File menu. "
               "Where the archives go without asking is set in Preferences.</p>"
               "<h3>Compress</h3><p>Drop files and folders on the Compress pane, choose the "
               "kind of archive and, if you like, a password, then click Compress.</p>"
               "<h3>Winmail</h3><p>Drop a winmail.dat file or a mail on the Winmail pane to "
               "read the message and save the files it carries.</p>"
               "<p>The Task Window shows every extraction while it runs.</p>"));
    }
    howToUse->show();
    howToUse->raise();
    howToUse->activateWindow();
}

QString ORMainMenu::sevenZipBanner(const QString &program)
{
    if (program.isEmpty())
        return QString();
    QProcess process;
    // Run directly, with no shell; without arguments 7zz prints its banner and usage.
    process.start(program, QStringList());
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    for (const QString &line :
         QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n')) {
        const QString banner = line.trimmed();
        if (banner.startsWith(QLatin1String("7-Zip")))
            return banner.section(QLatin1Char(':'), 0, 0).trimmed();
    }
    return QString();
}

QString ORMainMenu::version()
{
    return QStringLiteral(TARNVALE_VERSION);
}

QString ORMainMenu::versionsText()
{
    const QString sevenZip = sevenZipBanner(OR7zWriter::program());
    return tr("Qt %1").arg(QString::fromLatin1(qVersion())) + QLatin1Char('\n') +
           QString::fromUtf8(archive_version_string()) + QLatin1Char('\n') +
           (sevenZip.isEmpty() ? tr("7-Zip: not installed") : sevenZip);
}

void ORMainMenu::showAbout()
{
    if (!about) {
        about = new QMessageBox(QMessageBox::NoIcon, tr("About Tarnvale"), QString(),
                                QMessageBox::Close, forms->currentWindow());
        about->setObjectName(QStringLiteral("aboutBox"));
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->setWindowModality(Qt::NonModal);
        about->setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
        about->setText(tr("<b>Tarnvale %1</b><br>Extracts, browses and creates archives, and "
                          "opens winmail.dat files.")
                           .arg(version()));
        about->setInformativeText(versionsText());
    }
    about->show();
    about->raise();
    about->activateWindow();
}
