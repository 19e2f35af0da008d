#include "extraction/ORTaskRowLayout.h"

#include "platform/ORFileIcons.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QVariant>
#include <algorithm>

namespace ORTaskRowLayout {

namespace {

const char *const baseHeightProperty = "orBaseHeight";

// Forgets the cached sizes of a layout and of the layouts inside it.
void invalidateLayouts(QLayoutItem *item)
{
    item->invalidate();
    if (QLayout *layout = item->layout()) {
        for (int i = 0; QLayoutItem *child = layout->itemAt(i); ++i)
            invalidateLayouts(child);
    }
}

} // namespace

void keepBaseHeight(QWidget *view)
{
    view->setProperty(baseHeightProperty, view->height());
    // Out of the row a sub-view is a hidden window, and a window's layout would make its
    // minimum size that of whatever it showed last: the row sets the heights instead.
    // (A minimum of 0 would not count as set.)
    view->setMinimumSize(1, 1);
}

int baseHeight(const QWidget *view)
{
    return view->property(baseHeightProperty).toInt();
}

void setBaseHeight(QWidget *view, int height)
{
    view->setProperty(baseHeightProperty, height);
}

int fittedHeight(QWidget *view, int width)
{
    const int base = baseHeight(view);
    QLayout *layout = view->layout();
    if (!layout)
        return base;
    // Controls just shown or hidden have not reached the layouts' cached heights yet.
    invalidateLayouts(layout);
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                   : layout->totalSizeHint().height();
    return std::max(base, needed);
}

void setArchiveIcon(QLabel *label, const QString &archivePath)
{
    label->setPixmap(ORFileIcons::archiveIconForPath(archivePath).pixmap(label->minimumSize()));
}

void setStandardIcon(QLabel *label, QStyle::StandardPixmap which)
{
    label->setPixmap(QApplication::style()->standardIcon(which).pixmap(label->minimumSize()));
}

} // namespace ORTaskRowLayout
