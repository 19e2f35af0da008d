#include "browser/ORDropArchiveImageView.h"

#include "browser/ORArchiveDrop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

ORDropArchiveImageView::ORDropArchiveImageView(QWidget *parent) : QLabel(parent)
{
    setAcceptDrops(true);
}

void ORDropArchiveImageView::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void ORDropArchiveImageView::dropEvent(QDropEvent *event)
{
    if (performDrop(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

bool ORDropArchiveImageView::performDrop(const QMimeData *data)
{
    QString path;
    const ORArchiveDrop::Verdict verdict = ORArchiveDrop::evaluate(data, &path);
    if (verdict != ORArchiveDrop::Accepted) {
        ORArchiveDrop::explainRefusal(verdict, window());
        return false;
    }
    if (m_delegate)
        m_delegate->obtainFilesPathImage(path);
    return true;
}
