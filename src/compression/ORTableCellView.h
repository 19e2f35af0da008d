#pragma once

#include <QStyledItemDelegate>

// Draws a row's two buttons, preview and remove, in the list's last column and reports
// clicks on them.
class ORTableCellView : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum Button { None, PreviewButton, CloseButton };

    explicit ORTableCellView(QObject *parent = nullptr);

    // Where a button lies inside the cell rectangle.
    static QRect buttonRect(const QRect &cell, Button button);
    static Button buttonAt(const QRect &cell, const QPoint &pos);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void previewClicked(int row);
    void closeClicked(int row);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};
