#include "extraction/ORTaskNotice.h"

#include "extraction/ORArchiveTaskView.h"
#include "extraction/ORTaskRowLayout.h"
#include "ui_ORReadErrorView.h"

ORTaskNotice::ORTaskNotice() = default;
ORTaskNotice::~ORTaskNotice() = default;

QWidget *ORTaskNotice::load(ORArchiveTaskView *row)
{
    if (m_view)
        return m_view;
    m_view = new QWidget;
    ui = std::make_unique<Ui::ORReadErrorView>();
    ui->setupUi(m_view);
    ui->openerrorfield->setWordWrap(true);
    ORTaskRowLayout::keepBaseHeight(m_view);
    QObject::connect(ui->openErrorOkButton, &QAbstractButton::clicked, row,
                     &ORArchiveTaskView::okAfterOpenError);
    return m_view;
}

void ORTaskNotice::setup(const QString &message)
{
    ui->openerrorfield->setText(message);
    ORTaskRowLayout::setStandardIcon(ui->openerroricon, QStyle::SP_MessageBoxCritical);
}

void ORTaskNotice::markGood()
{
    ORTaskRowLayout::setStandardIcon(ui->openerroricon, QStyle::SP_DialogApplyButton);
}

QAbstractButton *ORTaskNotice::okButton() const
{
    return ui->openErrorOkButton;
}
