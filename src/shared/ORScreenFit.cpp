#include "shared/ORScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

const char *const placedProperty = "orPlacedOnScreen";
const char *const keptProperty = "orKeptOnScreen";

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

// Fits its window when it is shown, and again once the window manager has put its
// frame around it (only then is the frame's size known).
class FitOnShow : public QObject
{
public:
    FitOnShow(QWidget *window, bool centreFirst)
        : QObject(window), window(window), centreFirst(centreFirst)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window)
            return false;
        switch (event->type()) {
        case QEvent::Show: {
            const QWidget *active = QApplication::activeWindow();
            ORScreenFit::fitIntoScreen(window, centreFirst ? active : nullptr);
            framed = false;
            break;
        }
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose:
            if (!framed && window->isVisible() && window->windowHandle() &&
                !window->windowHandle()->frameMargins().isNull()) {
                framed = true;
                ORScreenFit::fitIntoScreen(window);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *window;
    bool centreFirst;
    bool framed = false;
};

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
    // The first window on a desktop: a title bar and thin borders, as most window
    // managers draw them. Without a window manager (offscreen) there is no frame.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))) {
        const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
        return QMargins(4, title.height() + 12, 4, 4);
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

void keepOnScreen(QWidget *window, bool centreFirst)
{
    if (!window || window->property(keptProperty).toBool())
        return;
    window->setProperty(keptProperty, true);
    window->installEventFilter(new FitOnShow(window, centreFirst));
}

} // namespace ORScreenFit
