// Pictures of the browser in the main window: empty, a listed archive with previews of
// an image, a text and a PDF, the password panel, and changing an archive (its buttons,
// a drop onto a folder row, the delete question, the offer to update an opened entry). Offscreen
// under ctest (into <build>/screenshots-offscreen); from real windows under Xvfb with the target
// ui_browser_screenshots (into <build>/screenshots).
#include "../BrowserFixtures.h"
#include "browser/ORArchiveContentsViewController.h"
#include "browser/ORArchiveOutlineView.h"
#include "common/ScreenshotTexts.h"
#include "mainwindow/ORTabbedWindowController.h"
#include "shared/ORPrefsDefault.h"
#include "shared/ORPreviewWindow.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace browsertest;

namespace {

void save(QWidget *window, const QString &name)
{
    expectButtonsWhole(window, name);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
    QImage image;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QGuiApplication::sync();
        image = window->screen()->grabWindow(window->winId()).toImage();
    } else {
        image = window->grab().toImage();
    }
    ASSERT_FALSE(image.isNull());
    const QString path = screenshotsFolder() + "/" + name + ".png";
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
}

class BrowserScreenshots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(installScreenshotTexts());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        ORPrefsDefault::setListArchive(true);
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tarnvale.svg")));
        pane = new ORArchiveContentsViewController;
        window.addPane(pane);
        window.resize(760, 520);
        window.move(40, 40);
        window.showWindow();
    }

    void listed(const QString &archive)
    {
        pane->getArchiveContainerWithPath(archive);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return pane->state() == ORArchiveContentsViewController::Listed; }, 20000));
    }

    QTemporaryDir config, runtime, dir;
    ORTabbedWindowController window;
    ORArchiveContentsViewController *pane = nullptr;
};

} // namespace

TEST_F(BrowserScreenshots, EmptyListedPreviewsAndPassword)
{
    save(&window, "browser-empty");

    QImage image(320, 200, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        QLinearGradient sky(0, 0, 0, 200);
        sky.setColorAt(0, QColor(90, 150, 220));
        sky.setColorAt(1, QColor(250, 210, 140));
        painter.fillRect(image.rect(), sky);
        painter.setBrush(QColor(40, 110, 60));
        painter.drawEllipse(QPoint(160, 260), 260, 120);
    }
    QDir().mkpath(dir.filePath("src/Holiday 2024"));
    ASSERT_TRUE(image.save(dir.filePath("src/Holiday 2024/beach.png")));
    writeFile(dir.filePath("src/Holiday 2024/itinerary.txt"),
              "Day 1: arrive in the afternoon, walk along the harbour.\n"
              "Day 2: boat trip to the islands; bring sun cream.\n"
              "Day 3: market in the morning, train home at 17:40.\n");
    {
        QPdfWriter pdf(dir.filePath("src/Holiday 2024/tickets.pdf"));
        QPainter painter(&pdf);
        QFont font = painter.font();
        font.setPointSize(28);
        painter.setFont(font);
        painter.drawText(400, 1200, "Train tickets");
        font.setPointSize(14);
        painter.setFont(font);
        painter.drawText(400, 2000, "Coach 7, seats 41 and 42");
    }
    for (int i = 1; i <= 12; ++i)
        writeFile(dir.filePath(QString("src/Holiday 2024/photos/img_%1.jpg").arg(i)),
                  QByteArray(i * 1000, 'p'));
    writeFile(dir.filePath("src/readme.md"), "# Holiday\n");
    const QString archive = zipOf(dir.path(), "holiday.zip", {"Holiday 2024", "readme.md"});
    listed(archive);
    pane->outlineView()->expandAll();
    save(&window, "browser-listed");

    ORPreviewWindow *preview = ORPreviewWindow::shared();
    preview->resize(560, 420);
    preview->move(820, 40);
    struct Shot
    {
        const char *name;
        const char *picture;
    };
    for (const Shot &shot :
         {Shot{"beach.png", "browser-preview-image"}, Shot{"itinerary.txt", "browser-preview-text"},
          Shot{"tickets.pdf", "browser-preview-pdf"}}) {
        QAbstractItemModel *model = pane->outlineView()->model();
        const QModelIndexList found =
            model->match(model->index(0, 0), Qt::DisplayRole, QString(shot.name), 1,
                         Qt::MatchRecursive | Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << shot.name;
        pane->outlineView()->setCurrentIndex(found.first());
        QSignalSpy shown(pane, &ORArchiveContentsViewController::previewShown);
        pane->togglePreview();
        ASSERT_TRUE(shown.wait(20000)) << shot.name;
        save(preview, shot.picture);
    }
    preview->close();

    writeFile(dir.filePath("src/secret/plan.txt"), "top secret");
    const QString locked =
        zipOf(dir.path(), "locked.zip", {"secret"}, QStringLiteral("correct horse"));
    pane->getArchiveContainerWithPath(locked);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pane->state() == ORArchiveContentsViewController::AskingPassword; }, 20000));
    pane->findChild<QLineEdit *>("passwordField")->setText("correct");
    save(&window, "browser-password");
}

TEST_F(BrowserScreenshots, ChangingAnArchive)
{
    RecordingDesktop desktop;
    ORDesktop::setInstance(&desktop);
    writeFile(dir.filePath("src/Report/summary.txt"), "Quarterly summary\n");
    writeFile(dir.filePath("src/Report/figures/sales.csv"), "month,sales\njan,10\n");
    writeFile(dir.filePath("src/Report/figures/costs.csv"), "month,costs\njan,4\n");
    writeFile(dir.filePath("src/notes.txt"), "remember the meeting\n");
    const QString archive = zipOf(dir.path(), "report.zip", {"Report", "notes.txt"});
    listed(archive);
    ORArchiveOutlineView *view = pane->outlineView();
    view->expandAll();
    QAbstractItemModel *model = view->model();
    const auto find = [&](const char *name) {
        const QModelIndexList found =
            model->match(model->index(0, 0), Qt::DisplayRole, QString(name), 1,
                         Qt::MatchRecursive | Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1) << name;
        return found.value(0);
    };
    view->selectionModel()->setCurrentIndex(find("sales.csv"), QItemSelectionModel::ClearAndSelect |
                                                                   QItemSelectionModel::Rows);
    save(&window, "browser-change-actions");

    // Files dragged over a folder row: the row that takes them is framed.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dir.filePath("src/notes.txt"))});
    const QPoint over = view->visualRect(find("figures")).center();
    QDragEnterEvent enter(over, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &enter);
    QDragMoveEvent move(over, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    save(&window, "browser-drop-onto-folder");
    QDragLeaveEvent leave;
    QApplication::sendEvent(view->viewport(), &leave);

    QItemSelectionModel *selection = view->selectionModel();
    selection->setCurrentIndex(find("costs.csv"),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selection->select(find("notes.txt"), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    pane->findChild<QPushButton *>("btnDelete")->click();
    QMessageBox *box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        box = window.findChild<QMessageBox *>("deleteConfirmation");
        return box && box->isVisible();
    }));
    save(box, "browser-delete-confirmation");
    QTest::keyClick(box, Qt::Key_Escape);

    // An opened entry saved in another program.
    selection->setCurrentIndex(find("summary.txt"),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop.files.size() == 1; }, 20000));
    writeFile(desktop.files.constFirst(), "Quarterly summary, revised\n");
    QWidget *bar = pane->findChild<QWidget *>("updateBar");
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }, 10000));
    save(&window, "browser-update-offer");
    ORDesktop::setInstance(nullptr);
}
