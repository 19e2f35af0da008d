#pragma once

#include <QStyledItemDelegate>
#include <functional>

// The preview button of a file's row in the browser's and the winmail pane's trees: an
// icon at the right end of the cell, after the cell's own text. A click on it calls
// pressed with the row's index; rows for which hasButton answers false (folders) have
// none.
class ORPreviewButtonDelegate : public QStyledItemDelegate
{
public:
    ORPreviewButtonDelegate(QObject *parent, std::function<bool(const QModelIndex &)> hasButton,
                            std::function<void(const QModelIndex &)> pressed);

    // Where the button of a cell with this rectangle is drawn.
    static QRect buttonRect(const QRect &cell);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    std::function<bool(const QModelIndex &)> hasButton;
    std::function<void(const QModelIndex &)> pressed;
};
