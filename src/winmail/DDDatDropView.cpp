#include "winmail/DDDatDropView.h"

#include "winmail/DDDatDrop.h"
#include "winmail/DDDatDropDelegate.h"

#include <QDragMoveEvent>
#include <QMimeData>

DDDatDropView::DDDatDropView(QWidget *parent)
    : QLabel(parent), m_formats(DDDatDrop::defaultFormats())
{
    setAcceptDrops(true);
}

void DDDatDropView::showAlert()
{
    DDDatDrop::showAlert(this, DDDatDrop::messageFor(DDDatDrop::TooMany));
}

void DDDatDropView::dragEnterEvent(QDragEnterEvent *event)
{
    DDDatDrop::dragEnter(event);
}

void DDDatDropView::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void DDDatDropView::dropEvent(QDropEvent *event)
{
    DDDatDrop::drop(this, event, m_formats, [this](const QString &path) { deliver(path); });
}

void DDDatDropView::deliver(const QString &path)
{
    if (m_delegate)
        m_delegate->getFilePath(path);
}
