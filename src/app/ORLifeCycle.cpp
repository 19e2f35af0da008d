#include "app/ORLifeCycle.h"

#include "app/AppDelegate.h"
#include "app/ORTaskWindow.h"
#include "platform/ORNotifier.h"

#include <QApplication>
#include <QEvent>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QWidget>

namespace {

// Why the program still runs, or why it ended: QT_LOGGING_RULES="tarnvale.lifecycle=true".
Q_LOGGING_CATEGORY(lifeCycleLog, "tarnvale.lifecycle", QtWarningMsg)

QString titleOf(const QWidget *window)
{
    return window->windowTitle().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                           : window->windowTitle();
}

} // namespace

ORLifeCycle::ORLifeCycle(AppDelegate *delegate, QObject *parent)
    : QObject(parent), delegate(delegate)
{
    pendingCheck.setSingleShot(true);
    connect(&pendingCheck, &QTimer::timeout, this, &ORLifeCycle::check);
    stopDeadline.setSingleShot(true);
    // Jobs that do not stop in time are left to the program's end.
    connect(&stopDeadline, &QTimer::timeout, this,
            [this] { end("Quit, the jobs did not stop in time"); });
    connect(delegate, &AppDelegate::idle, this, &ORLifeCycle::checkSoon);
    qApp->installEventFilter(this);
}

ORLifeCycle::~ORLifeCycle()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void ORLifeCycle::start()
{
    started = true;
    checkSoon();
}

bool ORLifeCycle::anyWindowShown()
{
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop ||
            type == Qt::SplashScreen)
            continue;
        if (widget->isVisible())
            return true;
    }
    return false;
}

bool ORLifeCycle::eventFilter(QObject *watched, QEvent *event)
{
    // Looked at once the event has been handled: a window hidden as another is shown
    // (the form switch) does not count as the last one.
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide || type == QEvent::Close) &&
        watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
        const auto *window = static_cast<QWidget *>(watched);
        const Qt::WindowType kind = window->windowType();
        if (kind != Qt::Popup && kind != Qt::ToolTip)
            qCInfo(lifeCycleLog, "%s: %s",
                   type == QEvent::Show   ? "shown"
                   : type == QEvent::Hide ? "hidden"
                                          : "closing",
                   qUtf8Printable(titleOf(window)));
        if (type != QEvent::Show)
            checkSoon();
    }
    return QObject::eventFilter(watched, event);
}

void ORLifeCycle::checkSoon()
{
    if (started && !ended)
        pendingCheck.start(0);
}

void ORLifeCycle::check()
{
    if (!started || ended)
        return;
    if (delegate->isRunning()) {
        lingering.invalidate();
        return;
    }
    if (stopping) {
        end("Quit, the jobs have stopped");
        return;
    }
    if (anyWindowShown()) {
        lingering.invalidate();
        return;
    }
    // A notification's "Open folder" works only while the program runs: it stays a
    // little for it.
    if (ORNotifier::instance()->hasOpenActions()) {
        if (!lingering.isValid())
            lingering.start();
        if (lingering.elapsed() < notificationLinger) {
            pendingCheck.start(250);
            return;
        }
    }
    end("no job runs and no window is shown");
}

void ORLifeCycle::quit(QWidget *window)
{
    if (ended)
        return;
    if (!delegate->isRunning()) {
        end("Quit");
        return;
    }
    const QPointer<ORLifeCycle> self(this);
    question = delegate->taskWindow()->askToStopAllJobs(window, [self] {
        if (!self)
            return;
        // The windows go at once; the program ends when the jobs have stopped.
        self->started = true;
        self->stopping = true;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                widget->hide();
        }
        self->stopDeadline.start(self->stopTimeout);
        self->checkSoon();
    });
}

void ORLifeCycle::end(const char *why)
{
    if (ended)
        return;
    qCInfo(lifeCycleLog, "ending: %s", why);
    ended = true;
    stopDeadline.stop();
    pendingCheck.stop();
    emit quitRequested();
}
