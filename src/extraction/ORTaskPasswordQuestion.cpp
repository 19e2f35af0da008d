#include "extraction/ORTaskPasswordQuestion.h"

#include "extraction/ORArchiveTaskView.h"
#include "extraction/ORTaskRowLayout.h"
#include "shared/OREncodePopButton.h"
#include "shared/ORNameElision.h"
#include "ui_ORPasswordView.h"

#include <QFileInfo>

ORTaskPasswordQuestion::ORTaskPasswordQuestion() = default;
ORTaskPasswordQuestion::~ORTaskPasswordQuestion() = default;

QWidget *ORTaskPasswordQuestion::load(ORArchiveTaskView *row)
{
    if (m_view)
        return m_view;
    m_view = new QWidget;
    ui = std::make_unique<Ui::ORPasswordView>();
    ui->setupUi(m_view);
    ui->passwordmessagefield->setWordWrap(true);
    ORTaskRowLayout::keepBaseHeight(m_view);
    QObject::connect(ui->passwordStopButton, &QAbstractButton::clicked, row,
                     &ORArchiveTaskView::stopAfterPassword);
    QObject::connect(ui->passwordContinueButton, &QAbstractButton::clicked, row,
                     &ORArchiveTaskView::continueAfterPassword);
    return m_view;
}

void ORTaskPasswordQuestion::setup(const QString &archivePath, bool afterWrongPassword,
                                   bool encodingMatters)
{
    ui->passwordmessagefield->setText(
        tr("Enter a PASSWORD to open the archive \"%1\".")
            .arg(ORNameElision::elideMiddle(QFileInfo(archivePath).fileName())));
    ui->passwordwrongfield->setVisible(afterWrongPassword);
    ORTaskRowLayout::setArchiveIcon(ui->passwordicon, archivePath);
    ui->passwordfield->clear();
    if (encodingMatters) {
        m_view->resize(m_view->width(), ORArchiveTaskView::PasswordViewWithEncodingHeight);
        ui->passwordpopup->buildEncodingListWithDefaultEncoding();
        ui->passwordpopup->selectItemWithTag(0);
    } else {
        m_view->resize(m_view->width(), ORArchiveTaskView::PasswordViewHeight);
    }
    ui->passwordpopuplabel->setVisible(encodingMatters);
    ui->passwordpopup->setVisible(encodingMatters);
    ORTaskRowLayout::setBaseHeight(m_view, m_view->height());
}

QAbstractButton *ORTaskPasswordQuestion::stopButton() const
{
    return ui->passwordStopButton;
}

QAbstractButton *ORTaskPasswordQuestion::continueButton() const
{
    return ui->passwordContinueButton;
}

QWidget *ORTaskPasswordQuestion::field() const
{
    return ui->passwordfield;
}

QString ORTaskPasswordQuestion::password() const
{
    QString text = ui->passwordfield->text();
    if (text.isNull())
        text = QLatin1String("");
    return text;
}

bool ORTaskPasswordQuestion::applyToAll() const
{
    return ui->passwordapplyallcheck->isChecked();
}

quint32 ORTaskPasswordQuestion::encoding() const
{
    return ui->passwordpopup->isVisibleTo(m_view) ? quint32(ui->passwordpopup->selectedTag()) : 0;
}
