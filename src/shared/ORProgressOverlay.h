#pragma once

#include <QFutureWatcher>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QShortcut;
class QTimer;
namespace Ui {
class ORProgressOverlay;
}

// A translucent cover over a pane while a piece of work runs on a worker thread: a
// busy indicator, an optional label and count, and a Cancel button (Escape presses it). When the
// work returns, the overlay hides and the completion step runs on the main thread.
class ORProgressOverlay : public QWidget
{
    Q_OBJECT
public:
    // What the worker sees: whether the user cancelled, and a count to show.
    class Progress
    {
    public:
        bool isCancelled() const { return cancelled.load(std::memory_order_relaxed); }
        void setCount(qint64 value) { count.store(value, std::memory_order_relaxed); }
        void addToCount(qint64 value) { count.fetch_add(value, std::memory_order_relaxed); }

    private:
        friend class ORProgressOverlay;
        std::atomic<bool> cancelled{false};
        std::atomic<qint64> count{-1};
    };

    // Covers pane, following its size; hidden until run().
    explicit ORProgressOverlay(QWidget *pane);
    // Cancels the work still running and waits for it.
    ~ORProgressOverlay() override;

    void setLabel(const QString &text);
    // The count's text for a number (a tr() with %n, so that each language takes its
    // plural form). None: no count is shown.
    void setCountText(std::function<QString(int count)> text);
    void setCancellable(bool cancellable);
    // Shows how far the work has come: the bar fills to done of total (it is busy again
    // with a total of 0) and detail is shown under it.
    void setProgress(qint64 done, qint64 total, const QString &detail);

    // Shows the overlay and runs work on a worker; then hides and calls done (on the
    // main thread) with whether the user cancelled. One piece of work at a time.
    void run(std::function<void(Progress &)> work, std::function<void(bool cancelled)> done = {});
    bool isRunning() const { return running; }
    // Asks the work to stop (it looks at Progress::isCancelled()).
    void cancel();
    // Waits until the running work has returned (tests and shutdown only).
    void waitForFinished();

signals:
    void finished(bool cancelled);
    // The user asked the work to stop.
    void cancelRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showCount();
    void workFinished();

    std::unique_ptr<Ui::ORProgressOverlay> ui;
    QLabel *label;
    QLabel *countLabel;
    QProgressBar *busy;
    QPushButton *cancelButton;
    QShortcut *escape;
    QTimer *countTimer;
    std::function<QString(int)> countText;
    QFutureWatcher<void> watcher;
    std::shared_ptr<Progress> progress;
    std::function<void(bool)> completion;
    bool running = false;
};
