#include "shared/ORPreviewButtonDelegate.h"

#include <QApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int side = 18;
constexpr int margin = 4;

QIcon previewIcon()
{
    return QIcon::fromTheme(QStringLiteral("view-preview"),
                            QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView));
}

} // namespace

ORPreviewButtonDelegate::ORPreviewButtonDelegate(QObject *parent,
                                                 std::function<bool(const QModelIndex &)> hasButton,
                                                 std::function<void(const QModelIndex &)> pressed)
    : QStyledItemDelegate(parent), hasButton(std::move(hasButton)), pressed(std::move(pressed))
{
}

QRect ORPreviewButtonDelegate::buttonRect(const QRect &cell)
{
    const int size = qMin(cell.height() - 4, side);
    return QRect(cell.right() - margin - size + 1, cell.center().y() - size / 2, size, size);
}

void ORPreviewButtonDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    if (!hasButton(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The row's background across the whole cell, the text left of the button.
    QStyleOptionViewItem text(option);
    initStyleOption(&text, index);
    const QRect button = buttonRect(option.rect);
    QStyleOptionViewItem background(text);
    background.text.clear();
    background.icon = QIcon();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
    text.rect.setRight(button.left() - margin);
    text.backgroundBrush = Qt::NoBrush;
    text.state &= ~QStyle::State_Selected;
    text.state &= ~QStyle::State_HasFocus;
    text.state &= ~QStyle::State_MouseOver;
    if (option.state & QStyle::State_Selected)
        text.palette.setColor(QPalette::Text, option.palette.color(QPalette::HighlightedText));
    style->drawControl(QStyle::CE_ItemViewItem, &text, painter, widget);
    previewIcon().paint(painter, button);
}

QSize ORPreviewButtonDelegate::sizeHint(const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.rwidth() += side + 2 * margin;
    return size;
}

bool ORPreviewButtonDelegate::editorEvent(QEvent *event, QAbstractItemModel *,
                                          const QStyleOptionViewItem &option,
                                          const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease || !hasButton(index))
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton ||
        !buttonRect(option.rect).adjusted(-2, -2, 2, 2).contains(mouse->position().toPoint()))
        return false;
    pressed(index);
    return true;
}
