#include "shared/ORProgressOverlay.h"

#include "ui_ORProgressOverlay.h"

#include <QPointer>

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <limits>

ORProgressOverlay::ORProgressOverlay(QWidget *pane)
    : QWidget(pane), ui(std::make_unique<Ui::ORProgressOverlay>()), countTimer(new QTimer(this))
{
    ui->setupUi(this);
    label = ui->progressLabel;
    countLabel = ui->progressCount;
    busy = ui->progressBar;
    cancelButton = ui->progressCancelButton;
    label->hide();
    countLabel->hide();

    countTimer->setInterval(100);
    connect(countTimer, &QTimer::timeout, this, &ORProgressOverlay::showCount);
    connect(cancelButton, &QPushButton::clicked, this, &ORProgressOverlay::cancel);
    // Escape in the pane's window presses Cancel while the work runs.
    escape = new QShortcut(QKeySequence(Qt::Key_Escape), pane, this, &ORProgressOverlay::cancel,
                           Qt::WindowShortcut);
    escape->setEnabled(false);
    connect(&watcher, &QFutureWatcher<void>::finished, this, &ORProgressOverlay::workFinished);

    pane->installEventFilter(this);
    setGeometry(pane->rect());
    hide();
}

ORProgressOverlay::~ORProgressOverlay()
{
    if (running) {
        progress->cancelled = true;
        watcher.waitForFinished();
    }
}

void ORProgressOverlay::setLabel(const QString &text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

void ORProgressOverlay::setCountText(std::function<QString(int)> text)
{
    countText = std::move(text);
    countLabel->setVisible(false);
}

void ORProgressOverlay::setCancellable(bool cancellable)
{
    cancelButton->setVisible(cancellable);
    escape->setEnabled(running && cancellable);
}

void ORProgressOverlay::setProgress(qint64 done, qint64 total, const QString &detail)
{
    if (total > 0) {
        busy->setRange(0, 1000);
        busy->setValue(int(qBound(qint64(0), done * 1000 / total, qint64(1000))));
    } else {
        busy->setRange(0, 0);
    }
    countText = nullptr;
    countLabel->setText(detail);
    countLabel->setVisible(!detail.isEmpty());
}

void ORProgressOverlay::run(std::function<void(Progress &)> work, std::function<void(bool)> done)
{
    Q_ASSERT(!running);
    running = true;
    progress = std::make_shared<Progress>();
    completion = std::move(done);
    cancelButton->setEnabled(true);
    escape->setEnabled(!cancelButton->isHidden());
    busy->setRange(0, 0);
    countLabel->clear();
    countLabel->hide();
    setGeometry(parentWidget()->rect());
    raise();
    show();
    countTimer->start();
    std::shared_ptr<Progress> shared = progress;
    watcher.setFuture(QtConcurrent::run([shared, work = std::move(work)] { work(*shared); }));
}

void ORProgressOverlay::cancel()
{
    if (!running)
        return;
    progress->cancelled = true;
    cancelButton->setEnabled(false);
    escape->setEnabled(false);
    emit cancelRequested();
}

void ORProgressOverlay::waitForFinished()
{
    watcher.waitForFinished();
}

void ORProgressOverlay::showCount()
{
    if (!countText || !progress)
        return;
    const qint64 count = progress->count.load(std::memory_order_relaxed);
    if (count < 0)
        return;
    countLabel->setText(countText(int(qMin<qint64>(count, std::numeric_limits<int>::max()))));
    countLabel->show();
}

void ORProgressOverlay::workFinished()
{
    if (!running)
        return;
    countTimer->stop();
    running = false;
    escape->setEnabled(false);
    const bool cancelled = progress->isCancelled();
    hide();
    std::function<void(bool)> done = std::move(completion);
    completion = {};
    // The completion may replace this overlay and delete it.
    const QPointer<ORProgressOverlay> self(this);
    if (done)
        done(cancelled);
    if (self)
        emit finished(cancelled);
}

bool ORProgressOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void ORProgressOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor veil = palette().color(QPalette::Window);
    veil.setAlpha(200);
    painter.fillRect(rect(), veil);
}
