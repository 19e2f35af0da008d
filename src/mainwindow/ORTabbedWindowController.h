#pragma once

#include <QList>
#include <QMainWindow>

class ORBaseViewCter;
class QAction;
class QActionGroup;
class QStackedWidget;
class QToolBar;

// The tabbed form of the main window: one toolbar tab per pane over a stack that shows
// the chosen pane. Panes keep their state while another tab is shown.
class ORTabbedWindowController : public QMainWindow
{
    Q_OBJECT
public:
    explicit ORTabbedWindowController(QWidget *parent = nullptr);

    // Adds pane as the next tab (the window takes it over).
    void addPane(ORBaseViewCter *pane);
    QList<ORBaseViewCter *> panes() const { return paneList; }
    // Shows pane index (0 the first); other indexes do nothing.
    void selectPane(int index);
    ORBaseViewCter *currentPane() const;
    QAction *tabAction(int index) const;
    // Shows the window in front, on its first pane.
    void showWindow();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QToolBar *toolbar;
    QActionGroup *tabs;
    QStackedWidget *stack;
    QList<ORBaseViewCter *> paneList;
};
