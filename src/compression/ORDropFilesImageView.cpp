#include "compression/ORDropFilesImageView.h"

void ORDropFilesImageView::deliver(const QStringList &paths)
{
    if (m_imageDelegate)
        m_imageDelegate->obtainFilesPathImage(paths);
}
