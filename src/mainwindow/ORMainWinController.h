#pragma once

#include "shared/ORBasedViewCterDelegate.h"

#include <QList>
#include <QMainWindow>
#include <memory>

class ORArchiveContentsViewController;
class ORBaseViewCter;
class ORColorView;
class ORPackViewController;
class ORWinmailViewController;
class QListWidget;
namespace Ui {
class ORMainWinController;
}

// The sidebar form of the main window: a function list on the left (Extract, Compress,
// Winmail) and on the right the one pane it shows. The window makes its own three panes
// and keeps them, with their state, for as long as it lives.
class ORMainWinController : public QMainWindow, public ORBasedViewCterDelegate
{
    Q_OBJECT
public:
    explicit ORMainWinController(QWidget *parent = nullptr);
    ~ORMainWinController() override;

    // Shows pane 0, 1 or 2 (browser, compression, winmail); other indexes do nothing.
    void next(qint64 index) override;
    // The window has no function buttons besides its list.
    void butEnable(bool) override {}
    // Puts the pane's view into the container, filling it.
    void or_AddSubView(ORBaseViewCter *pane);
    // Re-colours the window for the desktop's appearance.
    void reflashDarkMode();

    QList<ORBaseViewCter *> panes() const;
    ORBaseViewCter *currentPane() const { return tempViewCter; }
    // Shows pane index and selects its row.
    void selectPane(int index);
    // Shows the window in front.
    void showWindow();

    ORArchiveContentsViewController *unarchiveViewController() const { return unarchive; }
    ORPackViewController *archiveViewController() const { return archive; }
    ORWinmailViewController *winmailViewController() const { return winmail; }
    QListWidget *functionList() const;
    ORColorView *baseView() const;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void addFunction(ORBaseViewCter *pane);
    // The selected row's title in the selection's text colour, the others in the window's.
    void recolourCells();

    std::unique_ptr<Ui::ORMainWinController> ui;
    ORArchiveContentsViewController *unarchive = nullptr;
    ORPackViewController *archive = nullptr;
    ORWinmailViewController *winmail = nullptr;
    ORBaseViewCter *tempViewCter = nullptr;
};
