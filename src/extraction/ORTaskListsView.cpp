#include "extraction/ORTaskListsView.h"

#include "extraction/DDTaskView.h"

#include <QChildEvent>
#include <QMetaObject>
#include <QPainter>
#include <algorithm>

ORTaskListsView::ORTaskListsView(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::ClickFocus);
}

void ORTaskListsView::addTaskView(DDTaskView *row)
{
    if (!row || rows.contains(row))
        return;
    rows.append(row);
    row->setParent(this);
    row->show();
    layoutSubviews();
}

void ORTaskListsView::removeTaskView(DDTaskView *row)
{
    if (!row || !rows.removeOne(row))
        return;
    // The focus must not slip from a removed row to the next row's cancel button.
    if (QWidget *focus = window()->focusWidget();
        focus && (focus == row || row->isAncestorOf(focus)))
        setFocus(Qt::OtherFocusReason);
    row->hide();
    row->setParent(nullptr);
    layoutSubviews();
}

void ORTaskListsView::setHeight(int height, DDTaskView *row)
{
    if (!row)
        return;
    row->resize(row->width(), height);
    layoutSubviews();
}

void ORTaskListsView::setResizeAction(const QByteArray &selector, QObject *target)
{
    resizeaction = selector;
    resizetarget = target;
}

QSize ORTaskListsView::preferredSize() const
{
    return QSize(width(), totalheight);
}

QList<DDTaskView *> ORTaskListsView::taskViews() const
{
    QList<DDTaskView *> list;
    for (const QPointer<DDTaskView> &row : rows) {
        if (row)
            list << row;
    }
    return list;
}

QColor ORTaskListsView::oddRowColor()
{
    return Qt::white;
}

QColor ORTaskListsView::evenRowColor()
{
    return QColor::fromRgbF(237.0f / 255.0f, 242.0f / 255.0f, 1.0f, 1.0f);
}

QColor ORTaskListsView::separatorColor()
{
    return QColor(Qt::lightGray);
}

void ORTaskListsView::layoutSubviews()
{
    const int old = totalheight;
    const int oldWidth = leastwidth;
    const QList<DDTaskView *> list = taskViews();
    totalheight = 0;
    leastwidth = 0;
    for (DDTaskView *row : list) {
        totalheight += row->height() + 1;
        leastwidth = std::max(leastwidth, row->minimumSizeHint().width());
    }
    if (totalheight != 0)
        totalheight -= 1;

    // Rows hang from the top, the first added on top, one pixel apart.
    int y = 0;
    for (DDTaskView *row : list) {
        row->setGeometry(0, y, width(), row->height());
        y += row->height() + 1;
    }
    update();

    if ((totalheight != old || leastwidth != oldWidth) && resizetarget && !resizeaction.isEmpty())
        QMetaObject::invokeMethod(resizetarget, resizeaction.constData(), Qt::DirectConnection,
                                  Q_ARG(QObject *, this));
}

void ORTaskListsView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QList<DDTaskView *> list = taskViews();
    for (int i = 0; i < list.size(); ++i) {
        const QRect frame = list.at(i)->geometry();
        painter.fillRect(frame, i % 2 == 0 ? oddRowColor() : evenRowColor());
        // The line in the gap above the row.
        painter.fillRect(QRect(frame.x(), frame.y() - 1, frame.width(), 1), separatorColor());
    }
}

void ORTaskListsView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void ORTaskListsView::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    // A row deleted while in the list leaves it like a removed one.
    if (event->type() == QEvent::ChildRemoved) {
        bool gone = false;
        for (qsizetype i = rows.size() - 1; i >= 0; --i) {
            if (rows.at(i).isNull() || rows.at(i) == event->child()) {
                rows.removeAt(i);
                gone = true;
            }
        }
        if (gone)
            layoutSubviews();
    }
}
