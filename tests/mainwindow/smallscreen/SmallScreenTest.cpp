// Windows on a small screen (1024x700, as on a netbook): each one stays within the
// screen's available area wherever it was before, and what it holds stays reachable.
#include "app/ORPrefsDefault.h"
#include "app/ORPrefsWindow.h"
#include "mainwindow/ORPreviewLoader.h"
#include "mainwindow/ORPreviewWindow.h"
#include "mainwindow/ORScreenFit.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QRect smallScreen(0, 0, 1024, 700);

class SmallScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        ORPrefsDefault::writeLaunchValues();
        ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), smallScreen);
        // The window it is opened from, low on the screen.
        opener.resize(500, 300);
        opener.move(500, 380);
        opener.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&opener));
    }

    static void expectOnScreen(QWidget *window, const char *what)
    {
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(smallScreen.contains(frame)) << what << ": " << frame.x() << "," << frame.y()
                                                 << " " << frame.width() << "x" << frame.height();
    }

    QTemporaryDir config;
    QTemporaryDir dir;
    QWidget opener;
};

TEST_F(SmallScreen, PreferencesFitAndTheirCloseButtonIsOnScreen)
{
    ORPrefsWindow prefs;
    // Where a window manager might have put it before.
    prefs.move(0, 450);
    opener.activateWindow();
    prefs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prefs));
    expectOnScreen(&prefs, "preferences");
    auto *buttons = prefs.findChild<QDialogButtonBox *>("closeButtons");
    ASSERT_NE(buttons, nullptr);
    QPushButton *close = buttons->button(QDialogButtonBox::Close);
    ASSERT_NE(close, nullptr);
    const QRect onScreen(close->mapToGlobal(QPoint(0, 0)), close->size());
    EXPECT_TRUE(smallScreen.contains(onScreen));

    // Shown again after the user dragged it half off the screen.
    prefs.hide();
    prefs.move(700, 600);
    prefs.show();
    expectOnScreen(&prefs, "preferences shown again");
}

TEST_F(SmallScreen, PreviewFitsForEveryKind)
{
    QImage big(2400, 1800, QImage::Format_RGB32);
    big.fill(Qt::darkCyan);
    const QString image = dir.filePath("photo.png");
    ASSERT_TRUE(big.save(image, "PNG"));
    QFile text(dir.filePath("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray("a line of text\n").repeated(2000));
    text.close();

    ORPreviewWindow preview;
    // Made larger than the screen, low on it, as a window of a bigger screen would be.
    preview.resize(1100, 760);
    preview.move(300, 450);
    for (const QString &path : {image, text.fileName(), dir.filePath("missing.bin")}) {
        opener.activateWindow();
        preview.showContent(ORPreviewLoader::load(path, QFileInfo(path).fileName()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
        expectOnScreen(&preview, qPrintable(path));
        preview.close();
    }
}

TEST(ScreenFit, AFrameIsMovedAndShrunkIntoTheAvailableArea)
{
    const QRect available(0, 30, 1024, 670); // a panel along the top
    const struct
    {
        QRect frame, fitted;
    } cases[] = {
        {{100, 100, 400, 300}, {100, 100, 400, 300}}, // fits: unchanged
        {{100, 500, 400, 300}, {100, 400, 400, 300}}, // past the bottom: moved up
        {{900, 100, 400, 300}, {624, 100, 400, 300}}, // past the right: moved left
        {{-50, 0, 400, 300}, {0, 30, 400, 300}},      // above and left: moved in
        {{200, 300, 740, 800}, {200, 30, 740, 670}},  // taller than the area: shrunk
        {{0, 0, 1500, 900}, {0, 30, 1024, 670}},
    };
    for (const auto &c : cases) {
        const QRect fitted = ORScreenFit::fittedFrame(c.frame, available);
        EXPECT_EQ(fitted, c.fitted) << c.frame.x() << "," << c.frame.y() << " " << c.frame.width()
                                    << "x" << c.frame.height();
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform with one small screen.
    QTemporaryDir config;
    QFile screens(config.filePath("screens.json"));
    if (!screens.open(QIODevice::WriteOnly))
        return 2;
    screens.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024,
                      "height": 700, "logicalDpi": 96}]})");
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
