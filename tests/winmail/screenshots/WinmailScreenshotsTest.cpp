// Pictures of the winmail pane: empty, and with a decoded message (attachments, an
// embedded message, the text) and the preview of an attachment.
#include "common/ScreenshotTexts.h"
#include "shared/ORPreviewWindow.h"
#include "winmail/ORWinmailTreeModel.h"
#include "winmail/ORWinmailViewController.h"
#include "winmail/decoder_test_support.h"
#include "winmail/message_builder.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace tnef_test;

namespace {

QImage picture(QWidget *window)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QGuiApplication::sync();
        return window->screen()->grabWindow(window->winId()).toImage();
    }
    return window->grab().toImage();
}

void save(QWidget *window, const QString &name)
{
    expectButtonsWhole(window, name);
    const QImage image = picture(window);
    ASSERT_FALSE(image.isNull()) << name.toStdString();
    const QString path = screenshotsFolder() + "/" + name + ".png";
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
}

Bytes pngBytes()
{
    QImage image(480, 320, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 320);
    sky.setColorAt(0, QColor(90, 150, 220));
    sky.setColorAt(1, QColor(200, 225, 250));
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(60, 140, 70));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(120, 420), 300, 180);
    painter.setBrush(QColor(250, 210, 60));
    painter.drawEllipse(QPoint(380, 80), 40, 40);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

Bytes pdfBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.drawText(200, 400, QStringLiteral("Quarterly figures, first quarter"));
    painter.end();
    return bytes.toStdString();
}

} // namespace

TEST(WinmailScreenshots, EmptyPaneAndDecodedMessageWithPreview)
{
    ASSERT_TRUE(installScreenshotTexts());
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    ORWinmailViewController pane;
    pane.setWindowTitle(QStringLiteral("Tarnvale — Winmail"));
    pane.resize(900, 560);
    pane.show();
    save(&pane, QStringLiteral("winmail-empty"));

    MessageParts inner;
    inner.subject = "Re: Budget 2024";
    inner.body = "The sheet is attached.";
    inner.files = {{"budget.xlsx", Bytes(18000, 'x')}};
    MessageParts m;
    m.subject = "Quarterly figures";
    m.sender_name = "Erika Mustermann";
    m.sender_address = "erika@example.org";
    m.body = "Hello J\xfcrgen,\r\n\r\nthe figures for the first quarter are attached, with the "
             "photo of the new office and my notes.\r\n\r\nBest regards,\r\nErika\r\n";
    m.files = {{"Quarterly figures.pdf", pdfBytes()},
               {"New office.png", pngBytes()},
               {"Notizen f\xfcr Montag.txt", "1. Budget\r\n2. Office\r\n"},
               {"Untitled Attachment", "first"},
               {"Untitled Attachment", "second"}};
    m.embedded = {message_stream(inner)};
    QTemporaryDir files;
    const QString dat = files.filePath(QStringLiteral("winmail.dat"));
    write_file(dat.toStdString(), message_stream(m));

    QSignalSpy finished(&pane, &ORWinmailViewController::decodeFinished);
    pane.getFilePath(dat);
    ASSERT_TRUE(finished.wait(20000));
    ASSERT_EQ(pane.state(), ORWinmailViewController::Listing);
    QTreeView *tree = pane.outlineView();
    tree->expandAll();
    const auto found = pane.model()->match(pane.model()->index(0, 0), Qt::DisplayRole,
                                           QStringLiteral("New office.png"), 1,
                                           Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty());
    tree->setCurrentIndex(found.first());
    save(&pane, QStringLiteral("winmail-message"));

    pane.togglePreviewPanel();
    ORPreviewWindow *preview = ORPreviewWindow::shared();
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->isVisible(); }));
    ASSERT_EQ(preview->currentPage(), ORPreviewWindow::ImagePage);
    preview->resize(560, 420);
    save(preview, QStringLiteral("winmail-preview"));
    preview->close();
}
