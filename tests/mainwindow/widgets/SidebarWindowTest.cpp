// The sidebar window on real panes: its function list, switching panes with their state
// kept, and its colours following the desktop's appearance.
#include "browser/ORArchiveContentsViewController.h"
#include "compression/ORPackViewController.h"
#include "mainwindow/ORMainTableCellView.h"
#include "mainwindow/ORMainWinController.h"
#include "platform/ORAppearance.h"
#include "shared/ORColorView.h"
#include "winmail/ORWinmailViewController.h"

#include <QDBusVariant>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void setScheme(uint scheme)
{
    ORAppearance::instance()->settingChanged(QStringLiteral("org.freedesktop.appearance"),
                                             QStringLiteral("color-scheme"),
                                             QDBusVariant(QVariant::fromValue(scheme)));
}

QPoint rowCentre(QListWidget *list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

class SidebarWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setScheme(2);
        window.resize(820, 540);
        window.showWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { setScheme(2); }

    void click(int row)
    {
        QListWidget *list = window.functionList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, row));
    }

    ORMainWinController window;
};

TEST_F(SidebarWindow, OpensWithThreeFunctionsOnTheExtractPane)
{
    QListWidget *list = window.functionList();
    ASSERT_EQ(list->count(), 3);
    const char *const titles[] = {"Extract", "Compress", "Winmail"};
    for (int row = 0; row < 3; ++row) {
        auto *cell = qobject_cast<ORMainTableCellView *>(list->itemWidget(list->item(row)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->groupNameField()->text(), titles[row]);
        EXPECT_FALSE(cell->imageIcon()->pixmap().isNull()) << titles[row];
    }
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(window.currentPane(), window.unarchiveViewController());
    // The pane fills the container edge to edge.
    EXPECT_EQ(window.currentPane()->geometry(), window.baseView()->rect());
    EXPECT_EQ(window.unarchiveViewController()->delegate(), &window);
}

TEST_F(SidebarWindow, ClicksSwitchPanesThatKeepTheirState)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile item(dir.filePath("kept.txt"));
    ASSERT_TRUE(item.open(QIODevice::WriteOnly));
    item.close();

    click(1);
    EXPECT_EQ(window.currentPane(), window.archiveViewController());
    EXPECT_TRUE(window.archiveViewController()->isVisible());
    EXPECT_FALSE(window.unarchiveViewController()->isVisible());
    window.archiveViewController()->obtainFilesPath({item.fileName()});

    click(2);
    EXPECT_EQ(window.currentPane(), window.winmailViewController());
    EXPECT_FALSE(window.archiveViewController()->isVisible());
    EXPECT_EQ(window.currentPane()->geometry(), window.baseView()->rect());

    click(1);
    EXPECT_EQ(window.currentPane(), window.archiveViewController());
    EXPECT_EQ(window.archiveViewController()->filesArray(), QStringList{item.fileName()});

    // Below the last row there is nothing to click.
    QListWidget *list = window.functionList();
    const QPoint below =
        rowCentre(list, 2) + QPoint(0, list->visualItemRect(list->item(2)).height() * 2);
    ASSERT_LT(below.y(), list->viewport()->height());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(window.currentPane(), window.archiveViewController());
    EXPECT_EQ(list->currentRow(), 1);

    // The keyboard moves the selection and the pane with it.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(window.currentPane(), window.unarchiveViewController());

    // next() with an index that names no pane changes nothing.
    window.next(3);
    window.next(-1);
    EXPECT_EQ(window.currentPane(), window.unarchiveViewController());
}

TEST_F(SidebarWindow, FollowsTheAppearanceWithoutPolling)
{
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::white));
    setScheme(1);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(50, 59, 63));
    EXPECT_EQ(window.functionList()->palette().color(QPalette::Text), QColor(Qt::white));
    setScheme(2);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(window.functionList()->palette().color(QPalette::Text), QColor(Qt::black));
}

} // namespace
