#include "winmail/DDDatDropImageView.h"

#include "winmail/DDDatDropDelegate.h"

void DDDatDropImageView::deliver(const QString &path)
{
    if (delegate())
        delegate()->getFilePathImage(path);
}
