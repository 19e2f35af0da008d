#include "app/ORTaskWindow.h"

#include "extraction/ORTaskListsView.h"

#include <QVBoxLayout>
#include <algorithm>

ORTaskWindow::ORTaskWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Tarnvale"));
    setObjectName(QStringLiteral("taskWindow"));
    list = new ORTaskListsView(this);
    list->setObjectName(QStringLiteral("taskListsView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(list);
    resize(420, 60);
}

void ORTaskWindow::fitToList()
{
    const QSize preferred = list->preferredSize();
    if (preferred.height() <= 0)
        return;
    // Qt sizes windows by their content, and the list is all of it: the frame and the
    // position stay where they are.
    const int height = preferred.height();
    setMinimumSize(MinimumWidth, height);
    setMaximumSize(100000, height);
    resize(std::max(MinimumWidth, isVisible() ? preferred.width() : width()), height);
}
