#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class ORArchiveTaskView;
class ORTaskListsView;

// The small window that lists every job that waits or runs, one row per job. Its
// height always fits the rows; the user can change only its width.
class ORTaskWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ORTaskWindow(QWidget *parent = nullptr);

    ORTaskListsView *taskListsView() const { return list; }

    static constexpr int MinimumWidth = 316;

    // Makes the window as high as the rows (and as wide as the list), keeping its
    // top-left corner; a list without rows leaves it alone.
    void fitToList();

    // The rows of the jobs that wait, run or ask.
    QList<ORArchiveTaskView *> jobRows() const;
    // Stops every job as its cancel button would, answering open questions with stop.
    void stopAllJobs();
    // The question asked when the window is closed while jobs exist, while it is open.
    QMessageBox *stopQuestion() const { return stopAlert; }

protected:
    // Closing the window while jobs wait or run, or a question is pending, asks whether
    // to stop them all: a hidden window must not hide a question forever.
    void closeEvent(QCloseEvent *event) override;

private:
    ORTaskListsView *list;
    QPointer<QMessageBox> stopAlert;
};
