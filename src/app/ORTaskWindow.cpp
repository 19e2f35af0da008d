#include "app/ORTaskWindow.h"

#include "ui_ORTaskWindow.h"

#include "extraction/ORArchiveManageController.h"
#include "extraction/ORArchiveTaskView.h"
#include "extraction/ORTaskListsView.h"
#include "shared/ORAlert.h"
#include "shared/ORScreenFit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace {

bool isLiveJob(const ORArchiveTaskView *row)
{
    const auto job = row->archiveController();
    return !job || job->outcome() == ORArchiveManageController::Outcome::Pending;
}

} // namespace

ORTaskWindow::ORTaskWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::ORTaskWindow>())
{
    ui->setupUi(this);
    scroller = ui->taskScrollArea;
    placeholder = ui->noJobsLabel;
    placeholder->setForegroundRole(QPalette::PlaceholderText);
    list = new ORTaskListsView;
    list->setObjectName(QStringLiteral("taskListsView"));
    scroller->setWidget(list);
    scroller->hide();
    resize(420, 72);
    // Where the window manager puts it, but never past the screen's edges.
    ORScreenFit::keepOnScreen(this, false);
}

ORTaskWindow::~ORTaskWindow() = default;

void ORTaskWindow::fitToList()
{
    const QSize preferred = list->preferredSize();
    const bool empty = preferred.height() <= 0;
    scroller->setVisible(!empty);
    placeholder->setVisible(empty);
    // The list is as high as its rows; the window shows as much of it as the screen
    // allows, and the scroll bar the rest.
    list->setMinimumHeight(std::max(preferred.height(), 0));
    const int wanted = empty ? placeholder->minimumHeight() : preferred.height();
    const int room = ORScreenFit::availableContentsSize(this).height();
    const int height = room > 0 ? std::min(wanted, room) : wanted;
    const bool scrolls = !empty && height < wanted;
    // A scroll bar takes its width from the rows, never their cancel buttons' room.
    const int bar = scrolls ? scroller->verticalScrollBar()->sizeHint().width() : 0;
    // Never so narrow that a row's controls or texts would be cut off.
    const int least = std::max(MinimumWidth, empty ? 0 : list->leastWidth() + bar);
    setMinimumSize(least, height);
    setMaximumSize(100000, height);
    const int width = isVisible() && !empty ? preferred.width() + bar : this->width();
    resize(std::max(least, width), height);
    if (isVisible())
        ORScreenFit::fitIntoScreen(this);
}

void ORTaskWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The screen (or the room on it) may have changed while the window was hidden.
    fitToList();
}

void ORTaskWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (stopAlert && stopAlert->parentWidget() == this && jobRows().isEmpty())
        stopAlert->close();
}

QList<ORArchiveTaskView *> ORTaskWindow::jobRows() const
{
    QList<ORArchiveTaskView *> rows;
    for (DDTaskView *row : list->taskViews()) {
        auto *job = qobject_cast<ORArchiveTaskView *>(row);
        if (job && isLiveJob(job))
            rows << job;
    }
    return rows;
}

QList<ORArchiveTaskView *> ORTaskWindow::finishedRows() const
{
    QList<ORArchiveTaskView *> rows;
    for (DDTaskView *row : list->taskViews()) {
        auto *job = qobject_cast<ORArchiveTaskView *>(row);
        if (job && !isLiveJob(job))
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

QMessageBox *ORTaskWindow::askToStopAllJobs(QWidget *window, std::function<void()> stopped)
{
    if (stopAlert) {
        stopAlert->raise();
        stopAlert->activateWindow();
        return stopAlert;
    }
    const qsizetype jobs = jobRows().size();
    const QPointer<ORTaskWindow> self(this);
    stopAlert = ORAlert::beginSheet(
        window, tr("Stop all jobs? %n job(s) have not finished yet.", nullptr, int(jobs)),
        {tr("Yes"), tr("No")}, [self, stopped = std::move(stopped)](int answer) {
            if (!self || answer != ORAlert::FirstButtonReturn)
                return; // No: the windows and the jobs stay
            self->stopAllJobs();
            if (stopped)
                stopped();
        });
    stopAlert->setObjectName(QStringLiteral("stopAllJobsQuestion"));
    // Stopping is never the answer of a stray Return.
    const QList<QAbstractButton *> buttons = stopAlert->buttons();
    for (QAbstractButton *button : buttons) {
        if (button->property("orIndex").toInt() == 1)
            stopAlert->setDefaultButton(qobject_cast<QPushButton *>(button));
    }
    return stopAlert;
}

void ORTaskWindow::closeEvent(QCloseEvent *event)
{
    if (jobRows().isEmpty()) {
        // What ended jobs said has been seen: their rows go with the window.
        QList<QPointer<ORArchiveTaskView>> ended;
        for (ORArchiveTaskView *row : finishedRows())
            ended << row;
        for (const QPointer<ORArchiveTaskView> &row : ended) {
            if (row)
                row->stopJob();
        }
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    const QPointer<ORTaskWindow> self(this);
    askToStopAllJobs(this, [self] {
        if (self)
            self->hide();
    });
}
