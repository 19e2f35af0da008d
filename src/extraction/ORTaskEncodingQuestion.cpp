#include "extraction/ORTaskEncodingQuestion.h"

#include "extraction/ORArchiveTaskView.h"
#include "extraction/ORTaskRowLayout.h"
#include "shared/OREncodePopButton.h"
#include "shared/ORNameElision.h"
#include "ui_OREncodeView.h"

#include <QFileInfo>

ORTaskEncodingQuestion::ORTaskEncodingQuestion() = default;
ORTaskEncodingQuestion::~ORTaskEncodingQuestion() = default;

QWidget *ORTaskEncodingQuestion::load(ORArchiveTaskView *row)
{
    if (m_view)
        return m_view;
    m_view = new QWidget;
    ui = std::make_unique<Ui::OREncodeView>();
    ui->setupUi(m_view);
    ui->encodingmessagefield->setWordWrap(true);
    ORTaskRowLayout::keepBaseHeight(m_view);
    QObject::connect(ui->encodingStopButton, &QAbstractButton::clicked, row,
                     &ORArchiveTaskView::stopAfterEncoding);
    QObject::connect(ui->encodingContinueButton, &QAbstractButton::clicked, row,
                     &ORArchiveTaskView::continueAfterEncoding);
    QObject::connect(ui->btnEncodePopButton, &QComboBox::currentIndexChanged, row,
                     &ORArchiveTaskView::selectEncoding);
    return m_view;
}

void ORTaskEncodingQuestion::setup(const QString &archivePath, const ORRawName &name)
{
    namestring = name;
    ORTaskRowLayout::setArchiveIcon(ui->encodingicon, archivePath);
    ui->encodingmessagefield->setText(
        tr("Choose the encoding of the file names in the archive \"%1\":")
            .arg(ORNameElision::elideMiddle(QFileInfo(archivePath).fileName())));
    OREncodePopButton *popup = ui->btnEncodePopButton;
    {
        const QSignalBlocker quiet(popup);
        popup->buildEncodingListMatchingRawName(&namestring);
        if (namestring.encoding() != 0 && !popup->selectItemWithTag(namestring.encoding()))
            popup->selectItemWithTag(5); // ISO Latin 1
    }
    showSample();
}

void ORTaskEncodingQuestion::showSample()
{
    if (!ui)
        return;
    const quint32 tag = selectedEncoding();
    ui->encodingfield->setText(
        namestring.canDecodeWithEncoding(tag) ? namestring.stringWithEncoding(tag) : QString());
}

QAbstractButton *ORTaskEncodingQuestion::stopButton() const
{
    return ui->encodingStopButton;
}

QAbstractButton *ORTaskEncodingQuestion::continueButton() const
{
    return ui->encodingContinueButton;
}

quint32 ORTaskEncodingQuestion::selectedEncoding() const
{
    return quint32(ui->btnEncodePopButton->selectedTag());
}
