#include "shared/ORElidedLabel.h"

#include "shared/ORNameElision.h"

#include <QPainter>
#include <QStyle>

ORElidedLabel::ORElidedLabel(QWidget *parent) : QLabel(parent) {}

void ORElidedLabel::setTextWithName(const QString &newFormat, const QString &newName)
{
    format = newFormat;
    name = newName;
    QLabel::setText(format.arg(name));
    updateToolTip();
}

void ORElidedLabel::setText(const QString &text)
{
    setTextWithName(QStringLiteral("%1"), text);
}

QString ORElidedLabel::displayedText() const
{
    return ORNameElision::fitLine(format, name, fontMetrics(), contentsRect().width());
}

void ORElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(),
                          displayedText(), foregroundRole());
}

void ORElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateToolTip();
}

void ORElidedLabel::updateToolTip()
{
    const QString whole = format.arg(name);
    setToolTip(displayedText() == whole ? QString() : whole);
}
