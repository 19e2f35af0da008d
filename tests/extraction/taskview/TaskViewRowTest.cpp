// The job's row as it shows a job: the waiting row, the cancel buttons, the progress,
// a wrapped message, and the archive's icon.

#include "TaskViewTestSupport.h"

#include "archive/names/OREncodings.h"
#include "archive/names/ORRawName.h"
#include "extraction/ORArchiveManageController.h"
#include "extraction/ORArchiveTaskView.h"
#include "extraction/ORTaskListsView.h"
#include "platform/ORFileIcons.h"
#include "shared/OREncodePopButton.h"
#include "shared/ORExtractionSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Preparation is what finds the other volumes, so this test does without preparedJob(), which
// prepares at once and would hide the earlier text. The number in brackets leaves out the volume
// that is named: 4 volumes give "+3 more".
TEST_F(TaskView, WaitingRowNamesTheArchiveAndItsOtherVolumes)
{
    const QString base = QStringLiteral(TARNVALE_FIXTURES_DIR) + "/archives/rar/";
    // All four parts must lie side by side in the temporary directory, since the job is given only
    // part0001 and has to find the rest.
    for (int i = 1; i <= 4; ++i) {
        const QString name = QString("test_read_format_rar_multivolume.part000%1.rar").arg(i);
        ASSERT_TRUE(QFile::copy(base + name, dir.filePath(name)));
    }
    auto job = ORArchiveManageController::initWithFilename(
        dir.filePath("test_read_format_rar_multivolume.part0001.rar"));
    row->setArchiveController(job);
    listRow();
    auto *field = row->findChild<QLabel *>("waitfield");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "test_read_format_rar_multivolume.part0001.rar")
        << "before preparation the volumes are not known";
    // The row is as high as the sub-view it displays, and the list, holding one row, adds nothing
    // to that.
    EXPECT_EQ(row->height(), row->waitview()->height());
    EXPECT_EQ(list->totalHeight(), row->height());

    job->prepare();
    ASSERT_EQ(job->allFilenames().size(), 4);
    row->updateWaitView();
    EXPECT_EQ(field->text(), "test_read_format_rar_multivolume.part0001.rar (+3 more)");
}

TEST_F(TaskView, CancelButtonsDisableThemselvesAndCallTheActionIfAny)
{
    preparedJob(makeZip("a.zip"));
    listRow();

    // During setup there is no action: the click only disables the button.
    row->setCancelAction(QByteArray(), nullptr);
    // The waiting and the progress sub-view each have a cancel button of their own. Disabling this
    // one leaves the other enabled, which click() below depends on.
    auto *waitCancel = shown("waitCancelButton");
    QTest::mouseClick(waitCancel, Qt::LeftButton);
    EXPECT_FALSE(waitCancel->isEnabled());
    EXPECT_TRUE(receiver.cancels.isEmpty());

    // The action is a method name and its receiver. The row passes itself as the sender, so one
    // receiver can tell several rows apart.
    row->setCancelAction("cancelled", &receiver);
    row->setupProgressViewInPreparingMode();
    click("progressCancelButton");
    EXPECT_EQ(receiver.cancels, QList<QObject *>{row});
    EXPECT_FALSE(row->findChild<QAbstractButton *>("progressCancelButton")->isEnabled());
}

TEST_F(TaskView, FirstProgressReportMakesTheBarDeterminate)
{
    preparedJob(makeZip("photos.zip"));
    listRow();
    row->setupProgressViewInPreparingMode();
    auto *action = row->findChild<QLabel *>("actionfield");
    auto *bar = row->findChild<QProgressBar *>("progressindicator");
    auto *name = row->findChild<QLabel *>("namefield");
    EXPECT_EQ(action->text(), "Preparing to extract \"photos.zip\"");
    // A QProgressBar whose minimum and maximum are both 0 shows a moving busy indicator instead of
    // a share.
    EXPECT_EQ(bar->maximum(), 0) << "busy while preparing";
    EXPECT_TRUE(name->text().isEmpty());

    // The setters are called off the main thread, and the widgets may change only after the worker
    // has returned. Hence the waits for the last name and value after waitFor().
    auto done = onWorker([this] {
        row->setName("dir/first.jpg");
        row->setProgress(0.1);
        row->setName("dir/second.jpg");
        row->setProgress(0.25);
        return true;
    });
    waitFor(done);
    EXPECT_TRUE(QTest::qWaitFor([&] { return name->text() == "dir/second.jpg"; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == bar->maximum() / 4; }));
    EXPECT_EQ(action->text(), "Extracting \"photos.zip\"");
    // With a maximum still at 0, a quarter of it would be 0 too, so comparing the value alone
    // would not prove that the bar has left its busy state.
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum() / 4);
    EXPECT_EQ(name->text(), "dir/second.jpg");
}

TEST_F(TaskView, RowGrowsToShowAWrappedMessageWhole)
{
    preparedJob(makeZip("long.zip"));
    listRow();
    const QString message =
        "Could not extract “2023/quarterly/northern region/summary of the year.pdf” from "
        "“long.zip”. The archive is damaged or incomplete. The entries after it may be "
        "missing as well; the result is incomplete.";
    // displayError() holds its caller until a button is clicked, so it runs on a worker while this
    // thread goes on handling events.
    auto answer = onWorker([this, message] {
        bool ignoreAll = false;
        return row->displayError(message, &ignoreAll);
    });
    auto *field = shown<QLabel>("errorfield");
    ASSERT_NE(field, nullptr);
    const int wide = row->height();
    EXPECT_GE(field->height(), field->heightForWidth(field->width()));
    EXPECT_EQ(list->totalHeight(), wide);

    // A narrower window needs more lines: the row grows with it.
    window.resize(320, window.height());
    // The window starts 420 wide and its layout has no margins, so the row takes the full 320 once
    // the resize is handled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return row->width() == 320; }));
    EXPECT_GT(row->height(), wide);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return field->height() >= field->heightForWidth(field->width()); }));
    click("errorStopButton");
    EXPECT_FALSE(waitFor(answer));
}

TEST_F(TaskView, ProgressRowShowsBytesSpeedAndTimeLeft)
{
    preparedJob(makeZip("big.zip"));
    listRow();
    row->setupProgressViewInPreparingMode();
    // 30 MB of 100 MB, with 1 MB as 1048576 bytes: 31457280 / 104857600 gives the fraction 0.3.
    // The speed is 5.2 MB a second, so the remaining 70 MB take about 14 seconds.
    ORExtractionProgress progress;
    progress.done = 31457280;
    progress.total = 104857600;
    progress.fraction = 0.3;
    progress.bytesPerSecond = 5452595.2;
    progress.secondsLeft = 14;
    auto reported = onWorker([this, progress] {
        row->setProgressReport(progress);
        return true;
    });
    EXPECT_TRUE(waitFor(reported));
    auto *detail = row->findChild<QLabel *>("progressdetailfield");
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !detail->text().isEmpty(); }));
    EXPECT_EQ(detail->text(), ORExtractionProgress::text(progress));
    // No-break spaces become plain ones first, so that the search does not depend on which kind
    // the text uses.
    EXPECT_TRUE(QString(detail->text()).replace(QChar::Nbsp, ' ').contains("30.00 MB of 100.00 MB"))
        << detail->text().toStdString();
    auto *bar = row->findChild<QProgressBar *>("progressindicator");
    EXPECT_EQ(bar->value(), bar->maximum() * 3 / 10);
    EXPECT_FALSE(row->findChild<QLabel *>("progressicon")->pixmap().isNull());
}

// The archive's icon comes from the icon theme by its type, else it is the program's own.
TEST(ArchiveIcon, ThemeIconByTypeElseTheBundledOne)
{
    QTemporaryDir themes;
    const QString theme = themes.filePath("testicons");
    QDir().mkpath(theme + "/32x32/mimetypes");
    QFile index(theme + "/index.theme");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // The path listed under Directories needs a section of the same name that gives its size; the
    // icon lookup finds the directory through it.
    index.write("[Icon Theme]\nName=testicons\nDirectories=32x32/mimetypes\n\n"
                "[32x32/mimetypes]\nSize=32\nType=Fixed\n");
    index.close();
    QImage square(32, 32, QImage::Format_ARGB32);
    square.fill(Qt::red);
    ASSERT_TRUE(square.save(theme + "/32x32/mimetypes/application-zip.png"));

    // The theme settings hold for the whole process. They are put back before the next ASSERT,
    // which could leave the test early and let later tests run with this theme.
    const QStringList oldPaths = QIcon::themeSearchPaths();
    const QString oldTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName("testicons");
    // A theme icon follows the theme: it is looked at while the test theme is set.
    const QIcon zip = ORFileIcons::archiveIconForPath(themes.filePath("photos.zip"));
    const QString zipName = zip.name();
    const QImage zipImage = zip.pixmap(32).toImage();
    const QImage rarImage =
        ORFileIcons::archiveIconForPath(themes.filePath("photos.rar")).pixmap(32).toImage();
    QIcon::setThemeSearchPaths(oldPaths);
    QIcon::setThemeName(oldTheme);

    EXPECT_EQ(zipName, "application-zip");
    ASSERT_FALSE(zipImage.isNull());
    // The red centre shows that the picture was read from the test theme; the name alone would
    // not.
    EXPECT_EQ(zipImage.pixelColor(16, 16), QColor(Qt::red));
    // The theme has nothing for rar: the bundled archive icon.
    const QImage bundled = QIcon(":/icons/archive.svg").pixmap(32).toImage();
    ASSERT_FALSE(bundled.isNull());
    EXPECT_EQ(rarImage, bundled);
}

} // namespace
