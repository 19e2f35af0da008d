#include "shared/ORColorView.h"

#include "platform/ORAppearance.h"

#include <QPaintEvent>
#include <QPainter>

ORColorView::ORColorView(QWidget *parent) : QWidget(parent)
{
    connect(ORAppearance::instance(), &ORAppearance::changed, this, &ORColorView::applyAppearance);
    applyAppearance();
}

QPalette ORColorView::paletteFor(const QPalette &base, const QColor &background)
{
    QPalette palette = base;
    const bool dark = background.lightnessF() < 0.5;
    const QColor ink = dark ? QColor(Qt::white) : QColor(Qt::black);
    const QColor faint = dark ? QColor(190, 196, 199) : QColor(96, 96, 96);
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::WindowText, group == QPalette::Disabled ? faint : ink);
    }
    return palette;
}

void ORColorView::applyAppearance()
{
    // Only the roles of text drawn on the fill are set: fields, lists and buttons inside
    // keep Qt's colours for their own backgrounds.
    setPalette(paletteFor(palette(), ORAppearance::instance()->windowColor()));
    update();
}

void ORColorView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(event->rect(), ORAppearance::instance()->windowColor());
}
