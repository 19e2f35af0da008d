#include "browser/ORArchiveOutlineView.h"

#include "browser/ORArchiveTreeModel.h"
#include "platform/ORTempFolder.h"

#include <QDrag>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

ORArchiveOutlineView::ORArchiveOutlineView(QWidget *parent) : QTreeView(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAlternatingRowColors(true);
    setSortingEnabled(true);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(true);
    header()->setStretchLastSection(false);
    connect(this, &QTreeView::doubleClicked, this, &ORArchiveOutlineView::openRequested);
}

void ORArchiveOutlineView::startDrag(Qt::DropActions)
{
    if (!prepareDrag)
        return;
    QMimeData *data = prepareDrag();
    if (!data)
        return;
    if (performDrag) {
        performDrag(data);
        delete data;
        return;
    }
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

void ORArchiveOutlineView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        emit previewRequested();
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        emit deleteRequested();
        return;
    }
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        emit renameRequested();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        currentIndex().isValid()) {
        emit openRequested(currentIndex());
        return;
    }
    QTreeView::keyPressEvent(event);
}

QStringList ORArchiveOutlineView::droppedFiles(const QDropEvent *event) const
{
    const QMimeData *data = event->mimeData();
    // What is dragged out of the view itself is never dropped back into the archive.
    if (!data || !data->hasUrls() || event->source() == this || !acceptsFiles || !acceptsFiles())
        return {};
    // Nor are the files it staged for a drag or for another program (a drag that comes
    // back through another window).
    const QString staging = QFileInfo(ORTempFolder::programFolder()).path() + QLatin1Char('/');
    QStringList paths;
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            return {};
        const QString path = QFileInfo(url.toLocalFile()).absoluteFilePath();
        if (staging.size() > 1 && path.startsWith(staging))
            return {};
        paths << path;
    }
    return paths;
}

QModelIndex ORArchiveOutlineView::dropFolderAt(const QPoint &pos) const
{
    QModelIndex at = indexAt(pos).siblingAtColumn(0);
    if (at.isValid() && !at.data(ORArchiveTreeModel::IsFolderRole).toBool())
        at = at.parent();
    return at.isValid() ? at : model()->index(0, 0);
}

void ORArchiveOutlineView::setDropFolder(const QModelIndex &folder)
{
    if (dropFolder == folder)
        return;
    dropFolder = folder;
    viewport()->update();
}

void ORArchiveOutlineView::dragEnterEvent(QDragEnterEvent *event)
{
    if (droppedFiles(event).isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    setDropFolder(dropFolderAt(event->position().toPoint()));
}

void ORArchiveOutlineView::dragMoveEvent(QDragMoveEvent *event)
{
    if (droppedFiles(event).isEmpty()) {
        event->ignore();
        setDropFolder({});
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    setDropFolder(dropFolderAt(event->position().toPoint()));
}

void ORArchiveOutlineView::dragLeaveEvent(QDragLeaveEvent *event)
{
    setDropFolder({});
    event->accept();
}

void ORArchiveOutlineView::dropEvent(QDropEvent *event)
{
    setDropFolder({});
    const QStringList paths = droppedFiles(event);
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit filesDropped(paths, dropFolderAt(event->position().toPoint()));
}

void ORArchiveOutlineView::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    if (!dropFolder.isValid())
        return;
    // The folder row that takes the drop, framed across the view.
    QRect row = visualRect(dropFolder);
    if (!row.isValid())
        return;
    row.setLeft(0);
    row.setRight(viewport()->width() - 1);
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(row.adjusted(1, 1, -1, -1));
}
