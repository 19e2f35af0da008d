#include "extraction/DDTaskView.h"

#include "extraction/ORTaskListsView.h"

DDTaskView::DDTaskView(QWidget *parent) : QWidget(parent)
{
    // A row that has never shown anything has no height; its first sub-view sizes it.
    setGeometry(0, 0, 0, 0);
}

ORTaskListsView *DDTaskView::taskListsView() const
{
    return qobject_cast<ORTaskListsView *>(parentWidget());
}
