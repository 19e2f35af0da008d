#include "browser/ORDropArchiveImageView.h"

void ORDropArchiveImageView::deliver(const QString &path)
{
    if (m_imageDelegate)
        m_imageDelegate->obtainFilesPathImage(path);
}
