#include "compression/ORDropFilesImageView.h"

#include "compression/ORDropFilesView.h"

#include <QDragEnterEvent>
#include <QDropEvent>

ORDropFilesImageView::ORDropFilesImageView(QWidget *parent) : QLabel(parent)
{
    setAcceptDrops(true);
}

void ORDropFilesImageView::dragEnterEvent(QDragEnterEvent *event)
{
    if (ORDropFilesView::localPaths(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ORDropFilesImageView::dragMoveEvent(QDragMoveEvent *event)
{
    if (ORDropFilesView::localPaths(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ORDropFilesImageView::dropEvent(QDropEvent *event)
{
    const QStringList paths = ORDropFilesView::localPaths(event->mimeData());
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (m_delegate)
        m_delegate->obtainFilesPathImage(paths);
}
