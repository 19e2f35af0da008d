#include "shared/CustomePanel.h"
#include "shared/ORAlert.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QPushButton *buttonNamed(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == text)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

TEST(Alert, SheetHasTheCommonFormAndAnswersByButtonOrder)
{
    QWidget window;
    window.show();
    const struct
    {
        QStringList buttons;
        QString click;
        int answer;
    } cases[] = {
        {{}, "OK", 1000},
        {{"Replace", "Cancel"}, "Replace", 1000},
        {{"Replace", "Cancel"}, "Cancel", 1001},
        {{"One", "Two", "Three"}, "Three", 1002},
    };
    for (const auto &c : cases) {
        int answer = -1;
        QPointer<QMessageBox> box = ORAlert::beginSheet(&window, "The text", c.buttons,
                                                        [&answer](int code) { answer = code; });
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        EXPECT_EQ(box->text(), "Information");
        EXPECT_EQ(box->informativeText(), "The text");
        EXPECT_EQ(box->buttons().size(), c.buttons.isEmpty() ? 1 : c.buttons.size());
        EXPECT_EQ(answer, -1) << "the sheet does not wait";
        QPushButton *button = buttonNamed(box, c.click);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(answer, c.answer) << c.click.toStdString();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(box.isNull()) << "the alert goes away after its answer";
    }
}

// The box is as wide as its title needs beside the window manager's buttons (it was cut
// to "Infor… nvale"), and its text wraps inside it with every line shown.
TEST(Alerts, BoxesFitTheirTitleAndTheirWholeText)
{
    QGuiApplication::setApplicationDisplayName("Tarnvale");
    QWidget window;
    window.resize(600, 400);
    window.show();
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance("Information \u2014 Tarnvale");
    const QString texts[] = {
        "Done.",
        "This archive cannot be shown before it is extracted. Turn off \u201cList an opened "
        "archive\u2019s contents instead of extracting it\u201d in Preferences to extract it "
        "directly.",
        QString("A very long sentence that goes on and on. ").repeated(12),
    };
    for (const QString &text : texts) {
        QPointer<QMessageBox> box = ORAlert::beginSheet(&window, text);
        ASSERT_TRUE(box);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        EXPECT_GE(box->width(), titleWidth + 100) << text.toStdString();
        EXPECT_LE(box->width(), box->screen()->availableGeometry().width());
        QLabel *label = nullptr;
        for (QLabel *each : box->findChildren<QLabel *>()) {
            if (each->text() == text)
                label = each;
        }
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << text.toStdString();
        EXPECT_LE(label->geometry().right(), box->contentsRect().right());
        box->done(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(Panels, DestinationPanelChoosesOneFolderAndStartsWhereAsked)
{
    QTemporaryDir dir;
    QWidget window;
    std::unique_ptr<QFileDialog> panel(CustomePanel::openPanelWithTitleMessage(
        "Please select the extracted destination", "Extract", false, false, true, true, dir.path(),
        {}, &window));
    EXPECT_EQ(panel->fileMode(), QFileDialog::Directory);
    EXPECT_TRUE(panel->testOption(QFileDialog::ShowDirsOnly));
    EXPECT_FALSE(panel->testOption(QFileDialog::ReadOnly)) << "folders may be created";
    EXPECT_EQ(panel->labelText(QFileDialog::Accept), "Extract");
    EXPECT_EQ(QDir(panel->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
    EXPECT_EQ(panel->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(panel->isVisible());
}

TEST(Panels, ArchivePanelChoosesSeveralFilesOfTheGivenTypes)
{
    std::unique_ptr<QFileDialog> panel(
        CustomePanel::openPanelWithTitleMessage("Select archives to extract", "Extract", true, true,
                                                false, false, QString(), {"zip", "rar", "7z"}));
    EXPECT_EQ(panel->fileMode(), QFileDialog::ExistingFiles);
    EXPECT_TRUE(panel->testOption(QFileDialog::ReadOnly)) << "no folder creation";
    ASSERT_EQ(panel->nameFilters().size(), 1);
    EXPECT_TRUE(panel->nameFilters().first().contains("*.zip *.rar *.7z"));
}

TEST(Panels, SavePanelProposesTheName)
{
    QTemporaryDir dir;
    std::unique_ptr<QFileDialog> panel(CustomePanel::savePanelWithTitleMessage(
        "Save the attachments", "Save", "Save", "MailBody.rtf", true, false, dir.path(), {}));
    EXPECT_EQ(panel->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(panel->windowTitle(), "Save");
    EXPECT_EQ(panel->labelText(QFileDialog::Accept), "Save");
}

} // namespace
