// Compressing from the pane: the destination panel, the progress overlay and its text,
// the result and its failures.
#include "PackPaneTestSupport.h"
#include "app/ORTranslations.h"
#include "compression/ORCompressionJob.h"
#include "compression/ORPackFilesModel.h"
#include "compression/ORPackViewController.h"
#include "compression/ORTableCellView.h"
#include "compression/ORTransferText.h"
#include "compression/job/CompressionTestSupport.h"
#include "platform/ORDesktop.h"
#include "platform/ORNotifier.h"
#include "shared/ORPrefsDefault.h"
#include "shared/ORPreviewWindow.h"
#include "shared/ORProgressOverlay.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUrl>
#include <gtest/gtest.h>

using namespace CompressionTest;

namespace {

TEST_F(PackPane, CompressesIntoTheChosenFolderAndShowsTheArchive)
{
    writeFile(dest + QStringLiteral("/Photos.7z"), "already here");
    pane.obtainFilesPath({photos, report});
    settle();
    child<QComboBox>(&pane, "btnKindPopButton")->setCurrentText(QStringLiteral("7z"));
    // Typed as text is typed (QTest cannot press keys for non-ASCII letters).
    child<QLineEdit>(&pane, "passwordTextField")->insert(QStringLiteral("pässwort"));
    child<QLineEdit>(&pane, "confirmPasswordField")->insert(QStringLiteral("pässwort"));
    compressInto(dest);

    const ORCompressionResult &result = pane.lastResult();
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(result.archives, QStringList(dest + QStringLiteral("/Photos 2.7z")));
    const Output test = run(QStringLiteral("7zz"), {QStringLiteral("t"), result.archives[0]},
                            QByteArray("pässwort\n"));
    EXPECT_EQ(test.code, 0) << test.out.toStdString();
    EXPECT_FALSE(pane.progressOverlay()->isVisible());
    // The list, the kind and the password stay for another run.
    EXPECT_EQ(pane.filesArray().size(), 2);
    EXPECT_EQ(child<QLineEdit>(&pane, "passwordTextField")->text(), QStringLiteral("pässwort"));

    auto *label = child<QLabel>(&pane, "resultLabel");
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(label->text().contains(QStringLiteral("Photos 2.7z")));
    QTest::mouseClick(child<QPushButton>(&pane, "btnShowInFolder"), Qt::LeftButton);
    EXPECT_EQ(desktop.revealed, result.archives);
    // And a notification that opens the folder.
    ASSERT_EQ(notifier.notes.size(), 1);
    EXPECT_TRUE(notifier.notes[0][1].contains(QStringLiteral("Photos 2.7z")));
    EXPECT_EQ(notifier.notes[0][2], dest);
}

TEST_F(PackPane, ACancelledPanelWritesNothing)
{
    pane.obtainFilesPath({report});
    settle();
    QTest::mouseClick(child<QPushButton>(&pane, "btnExtract"), Qt::LeftButton);
    ASSERT_NE(pane.destinationPanel(), nullptr);
    pane.destinationPanel()->reject();
    settle();
    EXPECT_EQ(pane.progressOverlay(), nullptr);
    EXPECT_EQ(folderContents(dir.filePath(QStringLiteral("items"))),
              QStringList({"Photos", "report.txt"}));
    EXPECT_EQ(pane.filesArray(), QStringList(report));
}

TEST_F(PackPane, AFailureIsShownWithTheItemAndTheCause)
{
    pane.obtainFilesPath({photos, report});
    settle();
    child<QComboBox>(&pane, "btnKindPopButton")->setCurrentText(QStringLiteral("tar.gz"));
    // The file goes away after it was listed.
    QFile::remove(report);
    compressInto(dest);
    EXPECT_EQ(pane.lastResult().status, ORWriteResult::Failed);
    QMessageBox *box = openAlert();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->informativeText().contains(report)) << box->informativeText().toStdString();
    EXPECT_TRUE(box->informativeText().contains(QStringLiteral("No such file or directory")));
    box->close();
    EXPECT_EQ(folderContents(dest), QStringList());
    EXPECT_FALSE(child<QWidget>(&pane, "resultView")->isVisible());
    EXPECT_TRUE(notifier.notes.isEmpty());
}

TEST_F(PackPane, TheOverlayShowsBytesAndCancelOrEscapeStopsTheRun)
{
    QByteArray data(32 << 20, '\0');
    quint32 x = 99;
    for (qsizetype i = 0; i < data.size(); ++i) {
        x = x * 1103515245u + 12345u;
        data[i] = char(x >> 24);
    }
    const QString big = dir.filePath(QStringLiteral("items/big.bin"));
    writeFile(big, data);
    pane.obtainFilesPath({big});
    settle();
    child<QComboBox>(&pane, "btnKindPopButton")->setCurrentText(QStringLiteral("7z"));

    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        QTest::mouseClick(child<QPushButton>(&pane, "btnExtract"), Qt::LeftButton);
        pane.destinationPanel()->setDirectory(dest);
        pane.destinationPanel()->selectFile(dest);
        QSignalSpy finished(&pane, &ORPackViewController::compressionFinished);
        static_cast<QDialog *>(pane.destinationPanel())->accept();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return pane.progressOverlay() && pane.progressOverlay()->isVisible(); }, 30000));
        auto *detail = pane.progressOverlay()->findChild<QLabel *>(QStringLiteral("progressCount"));
        ASSERT_NE(detail, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return detail->text().contains(QStringLiteral("of 32.00 MB")); }, 30000));
        if (escape) {
            // The panel had the focus; the pane's window has it again.
            pane.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&pane));
            QTest::keyClick(&pane, Qt::Key_Escape);
        } else
            QTest::mouseClick(pane.progressOverlay()->findChild<QPushButton *>(
                                  QStringLiteral("progressCancelButton")),
                              Qt::LeftButton);
        ASSERT_TRUE(finished.wait(60000));
        EXPECT_EQ(pane.lastResult().status, ORWriteResult::Cancelled);
        EXPECT_EQ(folderContents(dest), QStringList());
        EXPECT_EQ(openAlert(), nullptr);
    }
}

TEST_F(PackPane, CompressesWithTheChosenLevelVolumesAndNamesLeftOut)
{
    // Noise that does not shrink: three parts of 1 MB and the last.
    writeFile(photos + QStringLiteral("/big.raw"), noise(3500000, 9));
    writeFile(photos + QStringLiteral("/Thumbs.db"), "thumbs");
    writeFile(photos + QStringLiteral("/deep/.DS_Store"), "finder");
    pane.obtainFilesPath({photos});
    settle();
    child<QComboBox>(&pane, "levelPopButton")->setCurrentText(QStringLiteral("Store"));
    emit child<QComboBox>(&pane, "levelPopButton")->activated(0);
    child<QCheckBox>(&pane, "splitCheck")->setChecked(true);
    child<QSpinBox>(&pane, "volumeSizeSpin")->setValue(1);
    child<QCheckBox>(&pane, "leaveOutCheck")->setChecked(true);
    compressInto(dest);

    const ORCompressionResult &result = pane.lastResult();
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    QStringList parts;
    for (const char *name : {"Photos.z01", "Photos.z02", "Photos.z03", "Photos.zip"})
        parts << dest + QLatin1Char('/') + QLatin1String(name);
    EXPECT_EQ(result.archives, parts);
    const Output list =
        run(QStringLiteral("7zz"), {QStringLiteral("l"), QStringLiteral("-slt"), parts.last()});
    EXPECT_EQ(list.code, 0) << list.out.toStdString();
    EXPECT_TRUE(list.out.contains("Path = big.raw"));
    EXPECT_TRUE(list.out.contains("Path = deep/b.jpg"));
    EXPECT_FALSE(list.out.contains("Thumbs.db"));
    EXPECT_FALSE(list.out.contains(".DS_Store"));
    EXPECT_FALSE(list.out.contains("Method = Deflate"));
    EXPECT_TRUE(child<QLabel>(&pane, "resultLabel")
                    ->text()
                    .contains(QStringLiteral("4 files, “Photos.z01” to “Photos.zip”")));
}

TEST(TransferText, ShowsBytesThenSpeedAndTimeLeft)
{
    // The sentences people read: the English table's, with their singular and plural.
    const std::unique_ptr<QTranslator> english(ORTranslations::install(
        QCoreApplication::instance(), QLocale(QLocale::English, QLocale::UnitedStates)));
    ASSERT_NE(english, nullptr);
    const struct
    {
        qint64 done, total, ms;
        const char *text;
    } cases[] = {
        {0, 2048, 0, "0 B of 2.00 KB"},
        {1048576 * 2, 1048576 * 10, 500, "2.00 MB of 10.00 MB"},
        {1048576 * 2, 1048576 * 10, 2000,
         "2.00 MB of 10.00 MB · 1024.00 KB/s · About 8 seconds left"},
        {1048576, 1048576 * 121, 1000,
         "1024.00 KB of 121.00 MB · 1024.00 KB/s · About 2 minutes left"},
        {1048576, qint64(1048576) * 3601, 1000,
         "1024.00 KB of 3.52 GB · 1024.00 KB/s · About 1 hour left"},
        {1048576 * 10, 1048576 * 10, 4000, "10.00 MB of 10.00 MB · 2.50 MB/s"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ORTransferText::describe(c.done, c.total, c.ms), QString::fromUtf8(c.text));
    EXPECT_EQ(ORTransferText::timeLeft(1), QStringLiteral("About 1 second left"));
}

} // namespace
