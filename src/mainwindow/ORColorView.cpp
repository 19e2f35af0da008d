#include "mainwindow/ORColorView.h"

#include "platform/ORAppearance.h"

#include <QPaintEvent>
#include <QPainter>

ORColorView::ORColorView(QWidget *parent) : QWidget(parent)
{
    connect(ORAppearance::instance(), &ORAppearance::changed, this, qOverload<>(&QWidget::update));
}

void ORColorView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(event->rect(), ORAppearance::instance()->windowColor());
}
