/*
 * Paints two icon buttons at the right edge of a cell and turns left-button releases over them
 * into signals that carry the row number. Painting and hit testing take their rectangles from the
 * same function, so the drawn icons and the clickable areas stay together. Nothing is stored per
 * row: the calls work from the cell rectangle they are given.
 */
#include "compression/ORTableCellView.h"

#include <QApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int ButtonSize = 22;
constexpr int Gap = 4;

QIcon iconFor(ORTableCellView::Button button)
{
    if (button == ORTableCellView::PreviewButton)
        return QIcon::fromTheme(
            QStringLiteral("document-preview"),
            QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView));
    return QIcon::fromTheme(QStringLiteral("list-remove"),
                            QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton));
}

} // namespace

ORTableCellView::ORTableCellView(QObject *parent) : QStyledItemDelegate(parent) {}

// Counts back from the right edge; QRect::right() is the last pixel inside, hence the + 1. A cell
// with left 0 and width 100 has right() 99: the remove button covers 74 to 95 and the preview
// button 48 to 69, with 4 pixels free after each.
QRect ORTableCellView::buttonRect(const QRect &cell, Button button)
{
    const int top = cell.top() + (cell.height() - ButtonSize) / 2;
    const int closeLeft = cell.right() - Gap - ButtonSize + 1;
    const int left = button == CloseButton ? closeLeft : closeLeft - Gap - ButtonSize;
    return QRect(left, top, ButtonSize, ButtonSize);
}

ORTableCellView::Button ORTableCellView::buttonAt(const QRect &cell, const QPoint &pos)
{
    if (buttonRect(cell, CloseButton).contains(pos))
        return CloseButton;
    if (buttonRect(cell, PreviewButton).contains(pos))
        return PreviewButton;
    return None;
}

void ORTableCellView::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    for (Button button : {PreviewButton, CloseButton}) {
        const QRect rect = buttonRect(option.rect, button);
        // Inset by 3 pixels a side: a 16-pixel icon in a 22-pixel click area.
        iconFor(button).paint(painter, rect.adjusted(3, 3, -3, -3));
    }
}

QSize ORTableCellView::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(3 * Gap + 2 * ButtonSize, ButtonSize + 6);
}

bool ORTableCellView::editorEvent(QEvent *event, QAbstractItemModel *model,
                                  const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            switch (buttonAt(option.rect, mouse->position().toPoint())) {
            case PreviewButton:
                emit previewClicked(index.row());
                return true;
            case CloseButton:
                emit closeClicked(index.row());
                return true;
            case None:
                break;
            }
        }
    }
    // Releases beside the buttons get here too, so the usual cell handling still sees them.
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
