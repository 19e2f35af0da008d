#include "extraction/ORTaskProgressView.h"

#include "extraction/ORArchiveTaskView.h"
#include "extraction/ORExtractionProgress.h"
#include "extraction/ORTaskRowLayout.h"
#include "ui_ProgressView.h"

#include <QFileInfo>

ORTaskProgressView::ORTaskProgressView() = default;
ORTaskProgressView::~ORTaskProgressView() = default;

QWidget *ORTaskProgressView::load(ORArchiveTaskView *row)
{
    if (m_view)
        return m_view;
    m_view = new QWidget;
    ui = std::make_unique<Ui::ProgressView>();
    ui->setupUi(m_view);
    ORTaskRowLayout::keepBaseHeight(m_view);
    // The figures wrap in a narrow window rather than lose their end.
    ui->progressdetailfield->setWordWrap(true);
    QObject::connect(ui->progressCancelButton, &QAbstractButton::clicked, row,
                     &ORArchiveTaskView::cancelExtraction);
    return m_view;
}

void ORTaskProgressView::setupPreparing(const QString &archivePath, bool testing)
{
    ui->actionfield->setTextWithName(testing ? tr("Preparing to test \"%1\"")
                                             : tr("Preparing to extract \"%1\""),
                                     QFileInfo(archivePath).fileName());
    ui->namefield->setText(QString());
    ui->progressdetailfield->clear();
    m_view->resize(m_view->width(), ORTaskRowLayout::baseHeight(m_view));
    ORTaskRowLayout::setArchiveIcon(ui->progressicon, archivePath);
    // A range of 0 to 0 is Qt's busy (indeterminate, animated) bar.
    ui->progressindicator->setRange(0, 0);
    ui->progressindicator->setValue(-1);
}

void ORTaskProgressView::setFraction(double fraction, const QString &archivePath, bool testing)
{
    QProgressBar *bar = ui->progressindicator;
    if (bar->maximum() == 0) {
        // The first report of the job: the bar stops being busy and starts counting.
        ui->actionfield->setTextWithName(testing ? tr("Testing \"%1\"") : tr("Extracting \"%1\""),
                                         QFileInfo(archivePath).fileName());
        bar->setRange(0, 10000);
        bar->setValue(0);
    }
    bar->setValue(int(qBound(0.0, fraction, 1.0) * 10000.0 + 0.5));
}

void ORTaskProgressView::setReport(const ORExtractionProgress &progress, const QString &archivePath,
                                   bool testing)
{
    if (progress.fraction >= 0)
        setFraction(progress.fraction, archivePath, testing);
    ui->progressdetailfield->setText(ORExtractionProgress::text(progress));
}

void ORTaskProgressView::setEntryName(const QString &name)
{
    ui->namefield->setText(name);
}

QAbstractButton *ORTaskProgressView::cancelButton() const
{
    return ui ? ui->progressCancelButton : nullptr;
}
