#include "extraction/ORMultipleTasksView.h"

#include "extraction/ORTaskListsView.h"

#include <QLayout>
#include <QResizeEvent>

ORMultipleTasksView::ORMultipleTasksView(QWidget *parent) : DDTaskView(parent) {}

void ORMultipleTasksView::setDisplayedView(QWidget *view)
{
    const QList<QWidget *> children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child != view) {
            // Hiding the focused control would hand the focus on down the chain, perhaps
            // to another row's cancel button: the row keeps it instead.
            if (QWidget *focus = window()->focusWidget(); focus && child->isAncestorOf(focus))
                setFocus(Qt::OtherFocusReason);
            child->hide();
            child->setParent(nullptr);
        }
    }
    displayed = view;
    if (!view)
        return;

    const QSize size = view->size();
    int width = this->width();
    if (height() == 0) {
        setGeometry(0, 0, size.width(), size.height());
        width = size.width();
    }
    if (view->parentWidget() != this)
        view->setParent(this);
    view->setGeometry(0, 0, width, size.height());
    view->show();

    if (ORTaskListsView *list = taskListsView())
        list->setHeight(size.height(), this);
}

QSize ORMultipleTasksView::minimumSizeHint() const
{
    if (!displayed || !displayed->layout())
        return DDTaskView::minimumSizeHint();
    return QSize(displayed->layout()->minimumSize().width(), 0);
}

void ORMultipleTasksView::resizeEvent(QResizeEvent *event)
{
    DDTaskView::resizeEvent(event);
    // The sub-view follows the row's width and keeps its own height.
    if (displayed && displayed->parentWidget() == this)
        displayed->resize(event->size().width(), displayed->height());
}
