#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Keeps windows on the screen: a window is never larger than the screen's available
// area (the screen less the desktop's panels) and its frame never reaches past its
// edges, however the window manager placed it.
namespace ORScreenFit {

// frame moved, and shrunk where it is larger, so that it lies within available.
QRect fittedFrame(const QRect &frame, const QRect &available);
// What the window manager adds around window's contents: its own frame once it has
// one, else that of another shown window of the program, else (on a desktop with a
// window manager) a title bar's worth.
QMargins frameMargins(const QWidget *window);
// The largest contents size that window may have on its screen.
QSize availableContentsSize(const QWidget *window);
// Fits the top-level window into its screen's available area. The first time, the
// window is centred over near (when given) before it is fitted.
void fitIntoScreen(QWidget *window, const QWidget *near = nullptr);
// Fits window each time it is shown, and once more when the window manager has framed
// it. centreFirst: the first time, it is centred over the window that was active.
void keepOnScreen(QWidget *window, bool centreFirst);

} // namespace ORScreenFit
