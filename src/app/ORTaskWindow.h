#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class ORArchiveTaskView;
class ORTaskListsView;
class QLabel;
class QScrollArea;
namespace Ui {
class ORTaskWindow;
}

// The small window that lists every job that waits or runs, one row per job, and the
// rows of jobs that failed until their message is confirmed. It is as high as its rows
// up to the screen's available height, and scrolls beyond that; the user can change
// only its width. Without rows it says "No jobs".
class ORTaskWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ORTaskWindow(QWidget *parent = nullptr);
    ~ORTaskWindow() override;

    ORTaskListsView *taskListsView() const { return list; }
    QScrollArea *scrollArea() const { return scroller; }
    // The text shown while there are no rows.
    QLabel *emptyLabel() const { return placeholder; }

    static constexpr int MinimumWidth = 316;

    // Makes the window as high as the rows, at most as high as the screen allows (and
    // as wide as the list), keeping its top-left corner unless the screen's edge is in
    // the way; without rows it shows "No jobs".
    void fitToList();

    // The rows of the jobs that wait, run or ask.
    QList<ORArchiveTaskView *> jobRows() const;
    // The rows of jobs that have ended and show their message until it is confirmed.
    QList<ORArchiveTaskView *> finishedRows() const;
    // Stops every job as its cancel button would, answering open questions with stop.
    void stopAllJobs();
    // Asks (as a sheet of window) whether to stop every job; on "Yes" they are stopped
    // and stopped() is called. Only one such question is open at a time.
    QMessageBox *askToStopAllJobs(QWidget *window, std::function<void()> stopped);
    // The question asked when the window is closed while jobs exist, while it is open.
    QMessageBox *stopQuestion() const { return stopAlert; }

protected:
    // Closing the window while jobs wait or run, or a question is pending, asks whether
    // to stop them all: a hidden window must not hide a question forever. The messages
    // of ended jobs count as read.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // The window goes when its jobs are done: a question about stopping them is moot.
    void hideEvent(QHideEvent *event) override;

private:
    std::unique_ptr<Ui::ORTaskWindow> ui;
    ORTaskListsView *list;
    QScrollArea *scroller;
    QLabel *placeholder;
    QPointer<QMessageBox> stopAlert;
};
