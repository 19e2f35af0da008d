#include "mainwindow/ORTabbedWindowController.h"

#include "shared/ORBaseViewCter.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QStackedWidget>
#include <QToolBar>

ORTabbedWindowController::ORTabbedWindowController(QWidget *parent)
    : QMainWindow(parent), toolbar(new QToolBar(this)), tabs(new QActionGroup(this)),
      stack(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("mainWindowController"));
    setWindowTitle(QStringLiteral("Tarnvale"));
    toolbar->setObjectName(QStringLiteral("tabToolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setIconSize(QSize(32, 32));
    toolbar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, toolbar);
    tabs->setExclusive(true);
    setCentralWidget(stack);
    // The least size is the pane's, so that nothing is cut off in a longer language.
    resize(760, 520);
}

void ORTabbedWindowController::addPane(ORBaseViewCter *pane)
{
    const int index = int(paneList.size());
    paneList.append(pane);
    stack->addWidget(pane);
    QAction *action = toolbar->addAction(pane->toolbarItemImage(), pane->toolbarItemLabel());
    action->setObjectName(pane->identifier() + QStringLiteral("Tab"));
    action->setCheckable(true);
    tabs->addAction(action);
    connect(action, &QAction::triggered, this, [this, index] { selectPane(index); });
    if (index == 0)
        selectPane(0);
}

void ORTabbedWindowController::selectPane(int index)
{
    if (index < 0 || index >= paneList.size())
        return;
    stack->setCurrentIndex(index);
    tabAction(index)->setChecked(true);
}

ORBaseViewCter *ORTabbedWindowController::currentPane() const
{
    return qobject_cast<ORBaseViewCter *>(stack->currentWidget());
}

QAction *ORTabbedWindowController::tabAction(int index) const
{
    const QList<QAction *> actions = tabs->actions();
    return index >= 0 && index < actions.size() ? actions.at(index) : nullptr;
}

void ORTabbedWindowController::showWindow()
{
    show();
    raise();
    activateWindow();
    selectPane(0);
}

void ORTabbedWindowController::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    emit closed();
}
