#include "extraction/ORTaskWaitView.h"

#include "extraction/ORArchiveTaskView.h"
#include "extraction/ORTaskRowLayout.h"
#include "ui_WaitView.h"

#include <QFileInfo>

ORTaskWaitView::ORTaskWaitView() = default;
ORTaskWaitView::~ORTaskWaitView() = default;

QWidget *ORTaskWaitView::load(ORArchiveTaskView *row)
{
    if (m_view)
        return m_view;
    m_view = new QWidget;
    ui = std::make_unique<Ui::WaitView>();
    ui->setupUi(m_view);
    ORTaskRowLayout::keepBaseHeight(m_view);
    QObject::connect(ui->waitCancelButton, &QAbstractButton::clicked, row,
                     &ORArchiveTaskView::cancelWait);
    return m_view;
}

void ORTaskWaitView::setup(const QString &archivePath, const QStringList &volumes)
{
    update(archivePath, volumes);
    ORTaskRowLayout::setArchiveIcon(ui->waiticon, archivePath);
}

void ORTaskWaitView::update(const QString &archivePath, const QStringList &volumes)
{
    const QString name = QFileInfo(archivePath).fileName();
    if (volumes.size() > 1)
        ui->waitfield->setTextWithName(tr("%1 (+%n more)", nullptr, int(volumes.size() - 1)), name);
    else
        ui->waitfield->setText(name);
}

QAbstractButton *ORTaskWaitView::cancelButton() const
{
    return ui ? ui->waitCancelButton : nullptr;
}
