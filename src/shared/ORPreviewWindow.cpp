#include "shared/ORPreviewWindow.h"

#include "platform/ORFileIcons.h"
#include "shared/ORScreenFit.h"
#include "ui_ORPreviewWindow.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPdfDocument>
#include <QPdfView>
#include <QPixmap>
#include <QPointer>

ORPreviewWindow *ORPreviewWindow::shared()
{
    static QPointer<ORPreviewWindow> window;
    if (!window)
        window = new ORPreviewWindow;
    return window;
}

ORPreviewWindow::ORPreviewWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::ORPreviewWindow>()),
      document(new QPdfDocument(this))
{
    ui->setupUi(this);
    setAttribute(Qt::WA_QuitOnClose, false);
    ui->qtPdfView->setDocument(document);
    ui->qtPdfView->setPageMode(QPdfView::PageMode::MultiPage);
    ui->qtPdfView->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    ui->truncatedNote->hide();
    // Shown over the window that asked for the preview, and always within the screen.
    ORScreenFit::keepOnScreen(this, true);
    connect(ui->btnSingleExtract, &QPushButton::clicked, this, &ORPreviewWindow::openFile);
    connect(ui->iconOpenButton, &QPushButton::clicked, this, &ORPreviewWindow::openFile);
}

ORPreviewWindow::~ORPreviewWindow() = default;

void ORPreviewWindow::showContent(const ORPreviewContent &content, std::function<void()> open)
{
    shown = content;
    openAction = std::move(open);
    // The title bar shows the name without its extension (the picture tells the kind).
    QString title = content.title;
    const qsizetype dot = title.lastIndexOf(QLatin1Char('.'));
    if (dot > 0 && !QFileInfo(content.filePath).isDir())
        title.truncate(dot);
    ui->titleBarLabel->setText(title);
    setWindowTitle(title);
    ui->btnSingleExtract->setVisible(bool(openAction));
    ui->iconOpenButton->setVisible(bool(openAction));
    ui->truncatedNote->setVisible(content.kind == ORPreviewContent::Text && content.truncated);
    document->close();
    ui->qtTextView->clear();
    ui->qtImageView->clear();

    switch (content.kind) {
    case ORPreviewContent::Image:
        ui->previewPages->setCurrentIndex(ImagePage);
        showImage();
        break;
    case ORPreviewContent::Text:
        ui->qtTextView->setPlainText(content.text);
        ui->previewPages->setCurrentIndex(TextPage);
        break;
    case ORPreviewContent::Pdf:
        if (document->load(content.filePath) == QPdfDocument::Error::None) {
            ui->previewPages->setCurrentIndex(PdfPage);
            break;
        }
        shown.kind = ORPreviewContent::Icon;
        shown.message = tr("This PDF document cannot be read.");
        [[fallthrough]];
    case ORPreviewContent::Icon:
        ui->qtIconView->setPixmap(ORFileIcons::pixmapForPath(content.filePath, QSize(200, 200)));
        ui->iconMessage->setText(shown.message);
        ui->iconMessage->setVisible(!shown.message.isEmpty());
        ui->previewPages->setCurrentIndex(IconPage);
        break;
    }
    show();
    raise();
    activateWindow();
}

ORPreviewWindow::Page ORPreviewWindow::currentPage() const
{
    return Page(ui->previewPages->currentIndex());
}

QString ORPreviewWindow::title() const
{
    return ui->titleBarLabel->text();
}

void ORPreviewWindow::showImage()
{
    if (shown.image.isNull())
        return;
    // Large pictures are scaled down to the window; small ones keep their size.
    const QSize room = ui->imageQTView->viewport()->size() - QSize(4, 4);
    QImage image = shown.image;
    if (image.width() > room.width() || image.height() > room.height())
        image = image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    ui->qtImageView->setPixmap(QPixmap::fromImage(image));
}

void ORPreviewWindow::openFile()
{
    if (openAction)
        openAction();
}

void ORPreviewWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ORPreviewWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit closed();
}

void ORPreviewWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (currentPage() == ImagePage)
        showImage();
}
