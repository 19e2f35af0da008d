// The preview: what is read for each kind of file, the limits, the text decoding, and
// the shared window's pages.
#include "archive/names/OREncodings.h"
#include "shared/ORPrefsDefault.h"
#include "shared/ORPreviewLoader.h"
#include "shared/ORPreviewWindow.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Preview : public ::testing::Test
{
protected:
    void SetUp() override { qputenv("XDG_CONFIG_HOME", config.path().toUtf8()); }

    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // A file of size bytes that takes no room (a hole).
    QString sparse(const QString &name, qint64 size)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(size));
        return file.fileName();
    }
    QString png(const QString &name)
    {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor(200, 30, 30));
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    QString pdf(const QString &name)
    {
        const QString path = dir.filePath(name);
        QPdfWriter writer(path);
        QPainter painter(&writer);
        painter.drawText(100, 100, QStringLiteral("Page one"));
        writer.newPage();
        painter.drawText(100, 100, QStringLiteral("Page two"));
        return path;
    }

    QTemporaryDir config;
    QTemporaryDir dir;
};

} // namespace

TEST_F(Preview, TextIsDecodedByMarksThenUtf8ThenTheNameRules)
{
    struct Case
    {
        const char *what;
        QByteArray bytes;
        QString text;
        bool cut = false;
    };
    const QString japanese = QStringLiteral("日本語のテキスト");
    const QList<Case> cases{
        {"UTF-8", "caf\xC3\xA9\n", QStringLiteral("café\n")},
        {"UTF-8 with its mark", "\xEF\xBB\xBFna\xC3\xAFve", QStringLiteral("naïve")},
        {"UTF-16 little-endian", QByteArray("\xFF\xFE", 2) + QByteArray("h\0i\0", 4),
         QStringLiteral("hi")},
        {"UTF-16 big-endian", QByteArray("\xFE\xFF", 2) + QByteArray("\0h\0i", 4),
         QStringLiteral("hi")},
        {"a UTF-8 sequence cut by the limit", "ab\xE6\x97", QStringLiteral("ab"), true},
        {"Latin 1 when nothing is detected", "caf\xE9", QStringLiteral("café")},
        {"binary",
         QByteArray("\x7F"
                    "ELF\0\0\x01",
                    7),
         QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ORPreviewLoader::decodeText(c.bytes, c.cut), c.text) << c.what;

    // Shift JIS by the filename-encoding setting.
    ORPrefsDefault::setFileEncode(OREncodings::ShiftJIS);
    EXPECT_EQ(ORPreviewLoader::decodeText(OREncodings::encode(japanese, OREncodings::ShiftJIS)),
              japanese);
    ORPrefsDefault::setFileEncode(0);
}

TEST_F(Preview, EachKindIsReadWithinItsLimit)
{
    const ORPreviewContent image = ORPreviewLoader::load(png("photo.PNG"), "photo");
    EXPECT_EQ(image.kind, ORPreviewContent::Image);
    EXPECT_EQ(image.image.size(), QSize(64, 48));

    const ORPreviewContent svg = ORPreviewLoader::load(
        write("drawing.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'>"
                             "<rect width='30' height='20' fill='blue'/></svg>"),
        "drawing");
    EXPECT_EQ(svg.kind, ORPreviewContent::Image);
    EXPECT_EQ(svg.image.size(), QSize(30, 20));

    const ORPreviewContent text = ORPreviewLoader::load(write("notes.txt", "hello"), "notes");
    EXPECT_EQ(text.kind, ORPreviewContent::Text);
    EXPECT_EQ(text.text, QStringLiteral("hello"));
    EXPECT_FALSE(text.truncated);

    // Only the first megabyte of a long text is read.
    const ORPreviewContent longText =
        ORPreviewLoader::load(write("long.log", QByteArray(3 << 20, 'a')), "long");
    EXPECT_EQ(longText.text.size(), ORPreviewLoader::TextShown);
    EXPECT_TRUE(longText.truncated);

    const ORPreviewContent document = ORPreviewLoader::load(pdf("manual.PDF"), "manual");
    EXPECT_EQ(document.kind, ORPreviewContent::Pdf);

    // Above the limit only the icon is shown, and nothing is read.
    const ORPreviewContent bigText =
        ORPreviewLoader::load(sparse("big.txt", ORPreviewLoader::TextAndImageLimit + 1), "big");
    EXPECT_EQ(bigText.kind, ORPreviewContent::Icon);
    EXPECT_FALSE(bigText.message.isEmpty());
    EXPECT_TRUE(bigText.text.isEmpty());
    EXPECT_TRUE(ORPreviewLoader::isTooLarge("a.png", ORPreviewLoader::TextAndImageLimit + 1));
    EXPECT_FALSE(ORPreviewLoader::isTooLarge("a.pdf", ORPreviewLoader::TextAndImageLimit + 1));
    EXPECT_TRUE(ORPreviewLoader::isTooLarge("a.pdf", ORPreviewLoader::PdfLimit + 1));

    const ORPreviewContent binary =
        ORPreviewLoader::load(write("tool.bin", QByteArray("\0\1\2\3", 4)), "tool");
    EXPECT_EQ(binary.kind, ORPreviewContent::Icon);
    const ORPreviewContent broken = ORPreviewLoader::load(write("broken.png", "not a png"), "x");
    EXPECT_EQ(broken.kind, ORPreviewContent::Icon);
}

TEST_F(Preview, TheWindowShowsThePageOfEachKindAndSpaceClosesIt)
{
    ORPreviewWindow window;
    int opened = 0;
    window.showContent(ORPreviewLoader::load(png("photo.png"), "photo"), [&] { ++opened; });
    EXPECT_EQ(window.currentPage(), ORPreviewWindow::ImagePage);
    EXPECT_EQ(window.title(), QStringLiteral("photo"));

    window.showContent(ORPreviewLoader::load(write("notes.txt", "hello"), "notes"));
    EXPECT_EQ(window.currentPage(), ORPreviewWindow::TextPage);

    window.showContent(ORPreviewLoader::load(pdf("manual.pdf"), "manual"));
    EXPECT_EQ(window.currentPage(), ORPreviewWindow::PdfPage);
    EXPECT_EQ(window.pdfDocument()->pageCount(), 2);

    window.showContent(ORPreviewLoader::iconContent(dir.filePath("big.iso"), "big", "too large"),
                       [&] { ++opened; });
    EXPECT_EQ(window.currentPage(), ORPreviewWindow::IconPage);
    auto *open = window.findChild<QPushButton *>(QStringLiteral("iconOpenButton"));
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->isVisibleTo(&window));
    open->click();
    EXPECT_EQ(opened, 1);

    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_FALSE(window.isVisible());
}
