#include "browser/ORDropArchiveView.h"

#include "browser/ORArchiveDrop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

ORDropArchiveView::ORDropArchiveView(QWidget *parent) : QLabel(parent)
{
    setAcceptDrops(true);
}

void ORDropArchiveView::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void ORDropArchiveView::dropEvent(QDropEvent *event)
{
    if (performDrop(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

bool ORDropArchiveView::performDrop(const QMimeData *data)
{
    QString path;
    const ORArchiveDrop::Verdict verdict = ORArchiveDrop::evaluate(data, &path);
    if (verdict != ORArchiveDrop::Accepted) {
        ORArchiveDrop::explainRefusal(verdict, window());
        return false;
    }
    deliver(path);
    return true;
}

void ORDropArchiveView::deliver(const QString &path)
{
    if (m_delegate)
        m_delegate->obtainFilesPath(path);
}
