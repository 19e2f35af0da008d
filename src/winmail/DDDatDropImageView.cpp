#include "winmail/DDDatDropImageView.h"

#include "winmail/DDDatDrop.h"
#include "winmail/DDDatDropDelegate.h"

#include <QDragMoveEvent>
#include <QMimeData>

DDDatDropImageView::DDDatDropImageView(QWidget *parent)
    : QLabel(parent), m_formats(DDDatDrop::defaultFormats())
{
    setAcceptDrops(true);
}

void DDDatDropImageView::showAlert()
{
    DDDatDrop::showAlert(this, DDDatDrop::messageFor(DDDatDrop::TooMany));
}

void DDDatDropImageView::dragEnterEvent(QDragEnterEvent *event)
{
    DDDatDrop::dragEnter(event);
}

void DDDatDropImageView::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void DDDatDropImageView::dropEvent(QDropEvent *event)
{
    DDDatDrop::drop(this, event, m_formats, [this](const QString &path) {
        if (m_delegate)
            m_delegate->getFilePathImage(path);
    });
}
