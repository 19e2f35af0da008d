// The preferences window driven through its real controls, with the settings in a
// private configuration folder.
#include "app/ORPrefsWindow.h"
#include "shared/OREncodePopButton.h"
#include "shared/ORPrefsDefault.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

class PrefsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        ORPrefsDefault::writeLaunchValues(); // the first start
        window = std::make_unique<ORPrefsWindow>();
        window->show();
    }

    template <typename T> T *child(const char *name)
    {
        T *widget = window->findChild<T *>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QTemporaryDir config;
    std::unique_ptr<ORPrefsWindow> window;
};

TEST_F(PrefsWindow, ShowsTheFirstStartValues)
{
    EXPECT_TRUE(child<QRadioButton>("destinationAsk")->isChecked());
    EXPECT_EQ(child<QComboBox>("createFolderBox")->currentIndex(), 0);
    EXPECT_FALSE(child<QCheckBox>("modifiedDateBox")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("removeArchiveBox")->isChecked());
    EXPECT_EQ(child<QSpinBox>("thresholdBox")->value(), 80);
    EXPECT_EQ(child<OREncodePopButton>("encodingButton")->selectedTag(), 0);
    EXPECT_FALSE(child<QCheckBox>("changeViewModeBox")->isChecked());
}

TEST_F(PrefsWindow, EachControlWritesItsSettingAtOnce)
{
    const struct
    {
        const char *name;
        std::function<void()> act;
        std::function<bool()> written;
    } cases[] = {
        {"next to the archive", [&] { child<QRadioButton>("destinationNextToArchive")->click(); },
         [] { return ORPrefsDefault::extractToFolder() == 1; }},
        {"the folder", [&] { child<QRadioButton>("destinationFolder")->click(); },
         [] { return ORPrefsDefault::extractToFolder() == 2; }},
        {"ask", [&] { child<QRadioButton>("destinationAsk")->click(); },
         [] { return ORPrefsDefault::extractToFolder() == 3; }},
        {"always a folder", [&] { child<QComboBox>("createFolderBox")->setCurrentIndex(1); },
         [] { return ORPrefsDefault::creatFolder() == 2; }},
        {"never a folder", [&] { child<QComboBox>("createFolderBox")->setCurrentIndex(2); },
         [] { return ORPrefsDefault::creatFolder() == 3; }},
        {"folder dated", [&] { child<QCheckBox>("modifiedDateBox")->click(); },
         [] { return ORPrefsDefault::modifiedDate() == 2; }},
        {"single item dated", [&] { child<QCheckBox>("changeDateBox")->click(); },
         [] { return ORPrefsDefault::changeDate(); }},
        {"to the Trash", [&] { child<QCheckBox>("removeArchiveBox")->click(); },
         [] { return ORPrefsDefault::removeArchive(); }},
        {"show the result", [&] { child<QCheckBox>("openFolderBox")->click(); },
         [] { return ORPrefsDefault::openFolder(); }},
        {"list archives", [&] { child<QCheckBox>("listArchiveBox")->click(); },
         [] { return ORPrefsDefault::listArchive(); }},
        {"threshold", [&] { child<QSpinBox>("thresholdBox")->setValue(65); },
         [] { return ORPrefsDefault::autoThreshold() == 65; }},
        {"encoding",
         [&] {
             auto *button = child<OREncodePopButton>("encodingButton");
             const int index = button->findData(8, OREncodePopButton::TagRole);
             ASSERT_GE(index, 0);
             button->setCurrentIndex(index);
             emit button->activated(index); // as a choice in the pop-up does
         },
         [] { return ORPrefsDefault::fileEncode() == 8; }},
        {"date off again", [&] { child<QCheckBox>("modifiedDateBox")->click(); },
         [] { return ORPrefsDefault::modifiedDate() == 1; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.written());
        c.act();
        EXPECT_TRUE(c.written());
    }

    // Everything lasts: a new window after a new start shows the choices.
    window.reset();
    ORPrefsDefault::writeLaunchValues();
    ORPrefsWindow next;
    next.show();
    const auto box = [&next](const char *name) { return next.findChild<QCheckBox *>(name); };
    EXPECT_TRUE(next.findChild<QRadioButton *>("destinationAsk")->isChecked());
    EXPECT_EQ(next.findChild<QComboBox *>("createFolderBox")->currentIndex(), 2);
    EXPECT_FALSE(box("modifiedDateBox")->isChecked());
    EXPECT_TRUE(box("changeDateBox")->isChecked());
    EXPECT_TRUE(box("removeArchiveBox")->isChecked());
    EXPECT_TRUE(box("openFolderBox")->isChecked());
    EXPECT_TRUE(box("listArchiveBox")->isChecked());
    EXPECT_EQ(next.findChild<QSpinBox *>("thresholdBox")->value(), 65);
    EXPECT_EQ(next.findChild<OREncodePopButton *>("encodingButton")->selectedTag(), 8);
}

TEST_F(PrefsWindow, ChoosingAFolderMakesItTheDestination)
{
    QTemporaryDir chosen;
    QTest::mouseClick(child<QPushButton>("chooseFolderButton"), Qt::LeftButton);
    QFileDialog *panel = window->folderPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->fileMode(), QFileDialog::Directory);
    panel->setDirectory(chosen.path());
    QMetaObject::invokeMethod(panel, "accept");
    EXPECT_EQ(ORPrefsDefault::desktop(), chosen.path());
    EXPECT_EQ(ORPrefsDefault::extractToFolder(), 2);
    EXPECT_TRUE(child<QRadioButton>("destinationFolder")->isChecked());
    EXPECT_EQ(child<QLabel>("desktopFolderLabel")->text(), chosen.path());

    // Cancelled: nothing changes.
    const QString before = ORPrefsDefault::desktop();
    QTest::mouseClick(child<QPushButton>("chooseFolderButton"), Qt::LeftButton);
    ASSERT_NE(window->folderPanel(), nullptr);
    window->folderPanel()->reject();
    EXPECT_EQ(ORPrefsDefault::desktop(), before);
}

TEST_F(PrefsWindow, TheFormSwitchIsWrittenAndAnnounced)
{
    QSignalSpy switched(window.get(), &ORPrefsWindow::viewModeChanged);
    child<QCheckBox>("changeViewModeBox")->click();
    EXPECT_TRUE(ORPrefsDefault::changeViewMode());
    child<QCheckBox>("changeViewModeBox")->click();
    EXPECT_FALSE(ORPrefsDefault::changeViewMode());
    ASSERT_EQ(switched.count(), 2);
    EXPECT_TRUE(switched.at(0).at(0).toBool());
    EXPECT_FALSE(switched.at(1).at(0).toBool());

    // A value changed elsewhere shows when the window is shown again.
    window->hide();
    ORPrefsDefault::setAutoThreshold(42);
    window->show();
    EXPECT_EQ(child<QSpinBox>("thresholdBox")->value(), 42);
}

// Settings apply as they change, so closing is the only thing left to do: with the
// Close button, or with Escape wherever the focus is.
TEST_F(PrefsWindow, EscapeAndTheCloseButtonCloseTheWindow)
{
    const char *const focused[] = {"thresholdBox", "listArchiveBox", "encodingButton"};
    for (const char *name : focused) {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QWidget *control = child<QWidget>(name);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << name;
    }

    window->show();
    QPushButton *close = nullptr;
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->text() == "Close")
            close = button;
    }
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    // Nothing was written by closing.
    EXPECT_EQ(ORPrefsDefault::autoThreshold(), 80);
}

} // namespace
