#pragma once

#include "shared/ORPreviewLoader.h"

#include <QWidget>
#include <functional>
#include <memory>

class QPdfDocument;
namespace Ui {
class ORPreviewWindow;
}

// The program's one preview window (shared by the panes): an image, the beginning of
// a text, a PDF fitted to the width, or else the file's icon with an "Open" button.
// Space or Escape closes it, as in file managers.
class ORPreviewWindow : public QWidget
{
    Q_OBJECT
public:
    enum Page { ImagePage, TextPage, PdfPage, IconPage };

    static ORPreviewWindow *shared();

    explicit ORPreviewWindow(QWidget *parent = nullptr);
    ~ORPreviewWindow() override;

    // Shows content and brings the window to the front. open: what "Open" does (opening
    // the file with the desktop's application); without it the button is hidden.
    void showContent(const ORPreviewContent &content, std::function<void()> open = {});
    Page currentPage() const;
    QString title() const;
    const ORPreviewContent &content() const { return shown; }
    QPdfDocument *pdfDocument() const { return document; }

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showImage();
    void openFile();

    std::unique_ptr<Ui::ORPreviewWindow> ui;
    QPdfDocument *document;
    ORPreviewContent shown;
    std::function<void()> openAction;
};
