// Windows on a small screen (1024x700, as on a netbook): each one stays within the
// screen's available area wherever it was before, and what it holds stays reachable.
#include "app/AppDelegate.h"
#include "app/ORPrefsWindow.h"
#include "app/ORTaskWindow.h"
#include "extraction/ORArchiveTaskView.h"
#include "extraction/ORTaskListsView.h"
#include "shared/ORPrefsDefault.h"
#include "shared/ORPreviewLoader.h"
#include "shared/ORPreviewWindow.h"
#include "shared/ORScreenFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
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

// The task window with 12 and with 30 jobs waiting (for the destination folder the
// first one asks for): as high as the screen allows, then it scrolls, and every row's
// cancel button can be reached and clicked, the last one too.
TEST_F(SmallScreen, TaskWindowScrollsItsRowsWithinTheScreen)
{
    QFile file(dir.filePath("one.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("one\n");
    file.close();
    QProcess zip;
    zip.setWorkingDirectory(dir.path());
    zip.start("zip", {"-q", "waiting.zip", "one.txt"});
    ASSERT_TRUE(zip.waitForFinished(30000) && zip.exitCode() == 0);

    for (const int jobs : {12, 30}) {
        SCOPED_TRACE(jobs);
        AppDelegate delegate;
        delegate.awakeFromNib();
        ORTaskWindow *window = delegate.taskWindow();
        // Until the first job has been set up, the same archive can be queued again.
        for (int i = 0; i < jobs; ++i)
            delegate.createArchiveForPath(dir.filePath("waiting.zip"), AppDelegate::AskUser);
        ASSERT_TRUE(QTest::qWaitFor([&] { return delegate.destinationPanel() != nullptr; }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        expectOnScreen(window, "task window");
        const QList<ORArchiveTaskView *> rows = window->jobRows();
        ASSERT_EQ(rows.size(), jobs);
        const int listHeight = window->taskListsView()->totalHeight();
        if (jobs == 30) {
            EXPECT_GT(listHeight, smallScreen.height()) << "more rows than the screen holds";
        }
        const int frame = window->frameGeometry().height() - window->height();
        const int room = smallScreen.height() - frame;
        const bool scrolls = listHeight > room;
        EXPECT_EQ(window->height(), std::min(listHeight, room))
            << "as high as its rows, at most as high as the screen allows";
        QScrollArea *area = window->scrollArea();
        EXPECT_EQ(area->verticalScrollBar()->isVisible(), scrolls);
        if (scrolls) {
            EXPECT_EQ(area->verticalScrollBar()->maximum(),
                      listHeight - area->viewport()->height());
        }

        // The last row first, then every other: each is scrolled to and its cancel button
        // lies within the window, clear of the scroll bar.
        for (qsizetype i = rows.size() - 1; i >= 0; --i) {
            ORArchiveTaskView *row = rows.at(i);
            auto *cancel = row->findChild<QAbstractButton *>("waitCancelButton");
            ASSERT_NE(cancel, nullptr);
            area->ensureWidgetVisible(cancel, 0, 0);
            const QRect inViewport(cancel->mapTo(area->viewport(), QPoint(0, 0)), cancel->size());
            EXPECT_TRUE(area->viewport()->rect().contains(inViewport)) << "row " << i;
        }
        auto *last = rows.last()->findChild<QAbstractButton *>("waitCancelButton");
        area->ensureWidgetVisible(last, 0, 0);
        QTest::mouseClick(last, Qt::LeftButton);
        EXPECT_EQ(window->jobRows().size(), jobs - 1) << "the last row's cancel button works";
        // The waiting jobs are cancelled; the one being set up asks for its folder: no.
        window->stopAllJobs();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (QFileDialog *panel = delegate.destinationPanel())
                    panel->reject();
                return !delegate.isRunning();
            },
            20000));
        QCoreApplication::processEvents();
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
