// The "Compress" pane's list as the user fills it: drops, the Add panel, the sizes, the
// rows' buttons and keys, the preview, and clearing.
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

TEST_F(PackPane, StartsEmptyWithTheDropAreaAndNoControls)
{
    EXPECT_EQ(pane.identifier(), QStringLiteral("Compress"));
    EXPECT_EQ(pane.toolbarItemLabel(), QStringLiteral("Compress"));
    EXPECT_FALSE(pane.toolbarItemImage().isNull());
    EXPECT_TRUE(child<QWidget>(&pane, "dropColorView")->isVisible());
    EXPECT_FALSE(child<QWidget>(&pane, "contentsView")->isVisible());
    EXPECT_FALSE(child<QWidget>(&pane, "encryptView")->isVisible());
    EXPECT_FALSE(child<QPushButton>(&pane, "btnExtract")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(&pane, "btnClear")->isEnabled());
    EXPECT_FALSE(child<QComboBox>(&pane, "btnKindPopButton")->isEnabled());
    EXPECT_EQ(child<QComboBox>(&pane, "btnKindPopButton")->count(),
              ORCompressionJob::kinds().size());
}

TEST_F(PackPane, DropsAddEachItemOnceInDragOrderWithItsSize)
{
    // Text alone is no file: refused by every drop target, nothing listed.
    auto *text = new QMimeData;
    text->setText(QStringLiteral("just words"));
    EXPECT_FALSE(drop(child<QWidget>(&pane, "dropView"), text));
    EXPECT_FALSE(drop(child<QWidget>(&pane, "arcDrogImageView"), text));
    delete text;
    EXPECT_TRUE(pane.filesArray().isEmpty());

    std::unique_ptr<QMimeData> first(uriList({photos, report}));
    EXPECT_TRUE(drop(child<QWidget>(&pane, "dropView"), first.get()));
    settle();
    EXPECT_EQ(pane.filesArray(), QStringList({photos, report}));
    EXPECT_TRUE(child<QWidget>(&pane, "contentsView")->isVisible());
    EXPECT_FALSE(child<QWidget>(&pane, "dropColorView")->isVisible());
    EXPECT_TRUE(child<QWidget>(&pane, "encryptView")->isVisible()); // zip by default
    EXPECT_EQ(pane.destArchivePath(), dir.filePath(QStringLiteral("items")));

    // Dropped again onto the list (the table passes drops to the view around it).
    std::unique_ptr<QMimeData> again(uriList({report, photos}));
    EXPECT_TRUE(drop(table()->viewport(), again.get()));
    settle();
    EXPECT_EQ(pane.filesArray(), QStringList({photos, report}));

    waitForSizes();
    // A folder's size is what it holds, its folder inside counted as the file system does.
    const qint64 folders = QFileInfo(photos + QStringLiteral("/deep")).size();
    EXPECT_EQ(model()->sizeOf(photos), 5000 + folders);
    EXPECT_EQ(model()->sizeOf(report), 1500);
    EXPECT_EQ(model()->index(1, ORPackFilesModel::SizeColumn).data().toString(),
              QStringLiteral("1.46 KB"));
    EXPECT_EQ(model()->index(1, ORPackFilesModel::NameColumn).data().toString(),
              QStringLiteral("report.txt"));
}

TEST_F(PackPane, RowsGoWithTheirButtonAndWithTheDeleteKey)
{
    const QString third = dir.filePath(QStringLiteral("items/third.txt"));
    writeFile(third, "3");
    pane.obtainFilesPath({photos, report, third});
    settle();
    ASSERT_EQ(model()->rowCount(), 3);

    // The remove button of the middle row.
    const QRect cell = table()->visualRect(model()->index(1, ORPackFilesModel::ButtonsColumn));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {},
                      ORTableCellView::buttonRect(cell, ORTableCellView::CloseButton).center());
    settle();
    EXPECT_EQ(pane.filesArray(), QStringList({photos, third}));

    table()->selectRow(0);
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_Delete);
    settle();
    EXPECT_EQ(pane.filesArray(), QStringList(third));

    table()->selectRow(0);
    QTest::keyClick(table(), Qt::Key_Delete);
    settle();
    EXPECT_TRUE(pane.filesArray().isEmpty());
    EXPECT_TRUE(child<QWidget>(&pane, "dropColorView")->isVisible());
    EXPECT_FALSE(child<QPushButton>(&pane, "btnExtract")->isEnabled());
}

TEST_F(PackPane, ThePreviewButtonShowsTheSharedPreviewWindow)
{
    pane.obtainFilesPath({report});
    settle();
    const QRect cell = table()->visualRect(model()->index(0, ORPackFilesModel::ButtonsColumn));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {},
                      ORTableCellView::buttonRect(cell, ORTableCellView::PreviewButton).center());
    ORPreviewWindow *preview = ORPreviewWindow::shared();
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->isVisible(); }, 30000));
    EXPECT_EQ(preview->title(), QStringLiteral("report"));
    EXPECT_EQ(preview->currentPage(), ORPreviewWindow::TextPage);
}

TEST_F(PackPane, ClearingAsksFirst)
{
    pane.obtainFilesPath({photos, report});
    settle();
    QTest::mouseClick(child<QPushButton>(&pane, "btnClear"), Qt::LeftButton);
    QMessageBox *box = openAlert();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->informativeText(), QStringLiteral("Are you sure to remove all files?"));
    box->buttons().at(1)->click(); // No
    settle();
    EXPECT_EQ(pane.filesArray().size(), 2);

    QTest::mouseClick(child<QPushButton>(&pane, "btnClear"), Qt::LeftButton);
    box = openAlert();
    ASSERT_NE(box, nullptr);
    for (QAbstractButton *button : box->buttons())
        if (button->text() == QStringLiteral("Yes"))
            button->click();
    settle();
    EXPECT_TRUE(pane.filesArray().isEmpty());
    EXPECT_TRUE(child<QWidget>(&pane, "dropColorView")->isVisible());
    EXPECT_FALSE(child<QWidget>(&pane, "encryptView")->isVisible());
    EXPECT_FALSE(child<QPushButton>(&pane, "btnClear")->isEnabled());
}

TEST_F(PackPane, AddTakesFilesAndFoldersFromOnePanel)
{
    // The empty pane offers it, and so does the row of buttons.
    QPushButton *add = child<QPushButton>(&pane, "btnAddItems");
    ASSERT_TRUE(add->isVisible());
    QTest::mouseClick(add, Qt::LeftButton);
    QFileDialog *panel = pane.destinationPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), QStringLiteral("addItemsPanel"));
    panel->setDirectory(dir.filePath(QStringLiteral("items")));
    panel->selectFile(photos);
    auto *buttons = panel->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    QPushButton *accept = buttons->button(QDialogButtonBox::Open);
    ASSERT_NE(accept, nullptr);
    // A selected folder keeps the prompt.
    EXPECT_TRUE(QTest::qWaitFor([&] { return accept->text() == QStringLiteral("Add"); }))
        << accept->text().toStdString();
    QTest::mouseClick(accept, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane.destinationPanel() == nullptr; }));
    EXPECT_EQ(pane.filesArray(), QStringList{photos});

    // A folder and a file together.
    QTest::mouseClick(child<QPushButton>(&pane, "btnAdd"), Qt::LeftButton);
    panel = pane.destinationPanel();
    ASSERT_NE(panel, nullptr);
    panel->setDirectory(dir.filePath(QStringLiteral("items")));
    panel->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
        ->setText(QStringLiteral("\"Photos\" \"report.txt\""));
    QTest::mouseClick(panel->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                          ->button(QDialogButtonBox::Open),
                      Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane.destinationPanel() == nullptr; }));
    EXPECT_EQ(pane.filesArray(), (QStringList{photos, report}));
}

} // namespace
