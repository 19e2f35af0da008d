#include "extraction/ORTaskErrorQuestion.h"

#include "extraction/ORArchiveTaskView.h"
#include "extraction/ORTaskRowLayout.h"
#include "ui_ORUnarchiveErrorView.h"

ORTaskErrorQuestion::ORTaskErrorQuestion() = default;
ORTaskErrorQuestion::~ORTaskErrorQuestion() = default;

QWidget *ORTaskErrorQuestion::load(ORArchiveTaskView *row)
{
    if (m_view)
        return m_view;
    m_view = new QWidget;
    ui = std::make_unique<Ui::ORUnarchiveErrorView>();
    ui->setupUi(m_view);
    ui->errorfield->setWordWrap(true);
    ORTaskRowLayout::keepBaseHeight(m_view);
    QObject::connect(ui->errorStopButton, &QAbstractButton::clicked, row,
                     &ORArchiveTaskView::stopAfterError);
    QObject::connect(ui->errorContinueButton, &QAbstractButton::clicked, row,
                     &ORArchiveTaskView::continueAfterError);
    return m_view;
}

void ORTaskErrorQuestion::setMessage(const QString &message)
{
    ui->errorfield->setText(message);
    ORTaskRowLayout::setStandardIcon(ui->erroricon, QStyle::SP_MessageBoxWarning);
}

void ORTaskErrorQuestion::setupError(const QString &message)
{
    setMessage(message);
    ui->errorapplyallcheck->setVisible(true);
    ui->errorStopButton->setText(tr("Stop"));
    ui->errorContinueButton->setText(tr("Continue"));
    ui->errorStopButton->setDefault(false);
    ui->errorContinueButton->setDefault(true);
}

void ORTaskErrorQuestion::setupExpansion(const QString &message)
{
    setMessage(message);
    ui->errorapplyallcheck->setChecked(false);
    ui->errorapplyallcheck->setVisible(false);
    ui->errorStopButton->setText(tr("Stop"));
    ui->errorContinueButton->setText(tr("Keep going"));
    ui->errorContinueButton->setDefault(false);
    ui->errorStopButton->setDefault(true);
}

QAbstractButton *ORTaskErrorQuestion::stopButton() const
{
    return ui->errorStopButton;
}

QAbstractButton *ORTaskErrorQuestion::continueButton() const
{
    return ui->errorContinueButton;
}

bool ORTaskErrorQuestion::ignoreAll() const
{
    return ui && ui->errorapplyallcheck->isChecked();
}
