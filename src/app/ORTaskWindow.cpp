#include "app/ORTaskWindow.h"

#include "app/ORAlert.h"
#include "extraction/ORArchiveTaskView.h"
#include "extraction/ORTaskListsView.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

ORTaskWindow::ORTaskWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Tarnvale"));
    setObjectName(QStringLiteral("taskWindow"));
    list = new ORTaskListsView(this);
    list->setObjectName(QStringLiteral("taskListsView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(list);
    resize(420, 60);
}

void ORTaskWindow::fitToList()
{
    const QSize preferred = list->preferredSize();
    if (preferred.height() <= 0)
        return;
    // Qt sizes windows by their content, and the list is all of it: the frame and the
    // position stay where they are.
    const int height = preferred.height();
    setMinimumSize(MinimumWidth, height);
    setMaximumSize(100000, height);
    resize(std::max(MinimumWidth, isVisible() ? preferred.width() : width()), height);
}

QList<ORArchiveTaskView *> ORTaskWindow::jobRows() const
{
    QList<ORArchiveTaskView *> rows;
    for (DDTaskView *row : list->taskViews()) {
        if (auto *job = qobject_cast<ORArchiveTaskView *>(row))
            rows << job;
    }
    return rows;
}

void ORTaskWindow::stopAllJobs()
{
    QList<QPointer<ORArchiveTaskView>> rows;
    for (ORArchiveTaskView *row : jobRows())
        rows << row;
    // A waiting job's row goes as soon as it is cancelled: each is looked at again.
    for (const QPointer<ORArchiveTaskView> &row : rows) {
        if (row)
            row->stopJob();
    }
}

void ORTaskWindow::closeEvent(QCloseEvent *event)
{
    const qsizetype jobs = jobRows().size();
    if (jobs == 0) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    if (stopAlert) {
        stopAlert->raise();
        return;
    }
    const QPointer<ORTaskWindow> self(this);
    stopAlert = ORAlert::beginSheet(
        this, tr("Stop all jobs? %n job(s) have not finished yet.", nullptr, int(jobs)),
        {tr("Yes"), tr("No")}, [self](int answer) {
            if (!self || answer != ORAlert::FirstButtonReturn)
                return; // No: the window and the jobs stay
            self->stopAllJobs();
            self->hide();
        });
    stopAlert->setObjectName(QStringLiteral("stopAllJobsQuestion"));
    // Stopping is never the answer of a stray Return.
    const QList<QAbstractButton *> buttons = stopAlert->buttons();
    for (QAbstractButton *button : buttons) {
        if (button->property("orIndex").toInt() == 1)
            stopAlert->setDefaultButton(qobject_cast<QPushButton *>(button));
    }
}
