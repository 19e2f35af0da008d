#include "mainwindow/ORScreenFit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

const char *const placedProperty = "orPlacedOnScreen";

QMargins marginsOf(const QWidget *window)
{
    if (!window || !window->isVisible() || !window->windowHandle())
        return QMargins();
    return window->windowHandle()->frameMargins();
}

QRect availableArea(const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

namespace ORScreenFit {

QRect fittedFrame(const QRect &frame, const QRect &available)
{
    if (available.isEmpty())
        return frame;
    QRect fitted(frame.topLeft(), frame.size().boundedTo(available.size()));
    if (fitted.right() > available.right())
        fitted.moveRight(available.right());
    if (fitted.bottom() > available.bottom())
        fitted.moveBottom(available.bottom());
    if (fitted.left() < available.left())
        fitted.moveLeft(available.left());
    if (fitted.top() < available.top())
        fitted.moveTop(available.top());
    return fitted;
}

QMargins frameMargins(const QWidget *window)
{
    QMargins own = marginsOf(window);
    if (!own.isNull())
        return own;
    // Not shown yet: the window manager frames it as it frames the others.
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other == window || other->windowType() != Qt::Window)
            continue;
        const QMargins margins = marginsOf(other);
        if (!margins.isNull())
            return margins;
    }
    return QMargins();
}

QSize availableContentsSize(const QWidget *window)
{
    const QMargins margins = frameMargins(window);
    return availableArea(window).size().shrunkBy(margins).expandedTo(QSize(0, 0));
}

void fitIntoScreen(QWidget *window, const QWidget *near)
{
    if (!window || !window->isWindow())
        return;
    const QRect available = availableArea(window);
    if (available.isEmpty())
        return;
    const QMargins margins = frameMargins(window);
    const QSize contents = window->size()
                               .boundedTo(available.size().shrunkBy(margins))
                               .expandedTo(window->minimumSize());
    QRect frame(window->pos(), contents.grownBy(margins));
    if (!window->property(placedProperty).toBool()) {
        window->setProperty(placedProperty, true);
        if (near && near->window() != window && near->isVisible())
            frame.moveCenter(near->window()->frameGeometry().center());
    }
    const QRect fitted = fittedFrame(frame, available);
    if (contents != window->size())
        window->resize(contents);
    if (fitted.topLeft() != window->pos())
        window->move(fitted.topLeft());
}

} // namespace ORScreenFit
