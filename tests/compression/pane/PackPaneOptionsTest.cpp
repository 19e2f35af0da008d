// The kind and password area, the archive's name, and the options with their settings.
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

TEST_F(PackPane, TheKindDecidesThePasswordAreaAndTheName)
{
    pane.obtainFilesPath({photos, report});
    settle();
    auto *kind = child<QComboBox>(&pane, "btnKindPopButton");
    auto *name = child<QLineEdit>(&pane, "archiveNameField");
    auto *encrypt = child<QWidget>(&pane, "encryptView");

    // zip: one archive per folder and one for the files, so no single name to edit.
    kind->setCurrentText(QStringLiteral("zip"));
    EXPECT_TRUE(encrypt->isVisible());
    EXPECT_FALSE(name->isEnabled());
    EXPECT_EQ(name->text(), QStringLiteral("Photos, report"));

    kind->setCurrentText(QStringLiteral("tar.xz"));
    EXPECT_EQ(pane.archiveExtension(), QStringLiteral("tar.xz"));
    EXPECT_FALSE(encrypt->isVisible());
    EXPECT_TRUE(name->isEnabled());
    EXPECT_EQ(name->text(), QStringLiteral("Photos"));
    EXPECT_EQ(child<QLabel>(&pane, "archiveSuffixLabel")->text(), QStringLiteral(".tar.xz"));

    kind->setCurrentText(QStringLiteral("7z"));
    EXPECT_TRUE(encrypt->isVisible());
    // A name the user typed stays while the kind changes.
    name->clear();
    QTest::keyClicks(name, QStringLiteral("Holiday"));
    kind->setCurrentText(QStringLiteral("tar"));
    EXPECT_EQ(name->text(), QStringLiteral("Holiday"));
    // A name with a slash is no name.
    QTest::keyClicks(name, QStringLiteral("/x"));
    EXPECT_FALSE(child<QPushButton>(&pane, "btnExtract")->isEnabled());
}

TEST_F(PackPane, ANewPasswordMustBeTypedTwiceUnlessShown)
{
    pane.obtainFilesPath({report});
    settle();
    auto *password = child<QLineEdit>(&pane, "passwordTextField");
    auto *confirm = child<QLineEdit>(&pane, "confirmPasswordField");
    auto *show = child<QCheckBox>(&pane, "showPasswordCheck");
    auto *compress = child<QPushButton>(&pane, "btnExtract");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(compress->isEnabled());

    QTest::keyClicks(password, QStringLiteral("s3cret"));
    EXPECT_FALSE(compress->isEnabled());
    QTest::keyClicks(confirm, QStringLiteral("s3cre"));
    EXPECT_FALSE(compress->isEnabled());
    EXPECT_FALSE(child<QLabel>(&pane, "passwordHintLabel")->text().isEmpty());
    QTest::keyClicks(confirm, QStringLiteral("t"));
    EXPECT_TRUE(compress->isEnabled());
    EXPECT_TRUE(child<QLabel>(&pane, "passwordHintLabel")->text().isEmpty());

    confirm->clear();
    EXPECT_FALSE(compress->isEnabled());
    show->setChecked(true);
    EXPECT_EQ(password->echoMode(), QLineEdit::Normal);
    EXPECT_FALSE(confirm->isVisible());
    EXPECT_TRUE(compress->isEnabled());
}

TEST_F(PackPane, ANameTypedWithTheKindsExtensionLosesIt)
{
    pane.obtainFilesPath({report});
    settle();
    QLineEdit *name = child<QLineEdit>(&pane, "archiveNameField");
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Summary.zip"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(name->text(), QStringLiteral("Summary"));
    compressInto(dest);
    EXPECT_EQ(pane.lastResult().archives, QStringList{dest + QStringLiteral("/Summary.zip")});
}

// The level pop-up's items that can be chosen, by title.
QStringList enabledLevels(QComboBox *levels)
{
    QStringList titles;
    auto *items = qobject_cast<QStandardItemModel *>(levels->model());
    for (int row = 0; row < levels->count(); ++row)
        if (items->item(row)->isEnabled())
            titles << levels->itemText(row);
    return titles;
}

TEST_F(PackPane, OptionsStartAtWhatWasAlwaysWrittenAndFollowTheKind)
{
    pane.obtainFilesPath({photos, report});
    settle();
    auto *kind = child<QComboBox>(&pane, "btnKindPopButton");
    auto *levels = child<QComboBox>(&pane, "levelPopButton");
    auto *solid = child<QCheckBox>(&pane, "solidCheck");
    auto *names = child<QCheckBox>(&pane, "encryptNamesCheck");
    auto *split = child<QCheckBox>(&pane, "splitCheck");
    auto *leaveOut = child<QCheckBox>(&pane, "leaveOutCheck");
    auto *leftOut = child<QLineEdit>(&pane, "leaveOutField");
    EXPECT_TRUE(child<QWidget>(&pane, "compressOptionsView")->isVisible());
    const struct
    {
        const char *kind;
        const char *level;
        QStringList offered;
        bool sevenZip, splits;
    } cases[] = {
        {"zip", "Normal", {"Store", "Fast", "Normal", "Best"}, false, true},
        {"7z", "Best", {"Store", "Fast", "Normal", "Best"}, true, true},
        {"tar.gz", "Normal", {"Fast", "Normal", "Best"}, false, false},
        {"tar.bz2", "Best", {"Fast", "Normal", "Best"}, false, false},
        {"tar", "Store", {}, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        kind->setCurrentText(QString::fromLatin1(c.kind));
        EXPECT_EQ(levels->currentText(), QString::fromLatin1(c.level));
        EXPECT_EQ(enabledLevels(levels), c.offered);
        EXPECT_EQ(levels->isEnabled(), !c.offered.isEmpty());
        EXPECT_EQ(solid->isVisible(), c.sevenZip);
        EXPECT_EQ(names->isVisible(), c.sevenZip);
        EXPECT_EQ(split->isVisible(), c.splits);
        EXPECT_TRUE(leaveOut->isVisible());
        const ORCompressionOptions options = pane.compressionOptions();
        EXPECT_EQ(options.level.has_value(), !c.offered.isEmpty());
        EXPECT_EQ(options.volumeSize, 0);
        EXPECT_TRUE(options.excluded.isEmpty());
    }
    // 7z as before: solid, and with a password the names encrypted too.
    kind->setCurrentText(QStringLiteral("7z"));
    EXPECT_TRUE(solid->isChecked());
    EXPECT_TRUE(names->isChecked());
    EXPECT_FALSE(names->isEnabled());
    child<QLineEdit>(&pane, "passwordTextField")->insert(QStringLiteral("pw"));
    EXPECT_TRUE(names->isEnabled());
    // The usual clutter is offered, but nothing is left out until asked.
    EXPECT_EQ(leftOut->text(), QStringLiteral(".DS_Store, __MACOSX, Thumbs.db, desktop.ini"));
    EXPECT_FALSE(leaveOut->isChecked());
    EXPECT_FALSE(leftOut->isEnabled());
    EXPECT_FALSE(child<QSpinBox>(&pane, "volumeSizeSpin")->isEnabled());
}

TEST_F(PackPane, ChoicesAreRememberedForTheNextPane)
{
    pane.obtainFilesPath({photos});
    settle();
    auto *kind = child<QComboBox>(&pane, "btnKindPopButton");
    auto *levels = child<QComboBox>(&pane, "levelPopButton");
    // Chosen with the keyboard, as a user would.
    levels->setFocus();
    kind->setCurrentText(QStringLiteral("zip"));
    QTest::keyClick(levels, Qt::Key_Up); // Normal -> Fast
    EXPECT_EQ(levels->currentText(), QStringLiteral("Fast"));
    kind->setCurrentText(QStringLiteral("7z"));
    EXPECT_EQ(levels->currentText(), QStringLiteral("Best")); // 7z keeps its own
    QTest::keyClick(child<QCheckBox>(&pane, "solidCheck"), Qt::Key_Space);
    QTest::keyClick(child<QCheckBox>(&pane, "splitCheck"), Qt::Key_Space);
    auto *size = child<QSpinBox>(&pane, "volumeSizeSpin");
    EXPECT_TRUE(size->isEnabled());
    size->setValue(5);
    QTest::keyClick(child<QCheckBox>(&pane, "leaveOutCheck"), Qt::Key_Space);
    QLineEdit *leftOut = child<QLineEdit>(&pane, "leaveOutField");
    leftOut->setText(QStringLiteral(" *.tmp,, Thumbs.db , *.tmp"));
    emit leftOut->editingFinished();
    EXPECT_EQ(leftOut->text(), QStringLiteral("*.tmp, Thumbs.db"));

    const ORCompressionOptions options = pane.compressionOptions();
    EXPECT_EQ(options.level, ORCompressionLevel::Best);
    EXPECT_FALSE(options.solid);
    EXPECT_EQ(options.volumeSize, qint64(5) << 20);
    EXPECT_EQ(options.excluded, QStringList({"*.tmp", "Thumbs.db"}));

    EXPECT_EQ(ORPrefsDefault::compressionLevel(QStringLiteral("zip")),
              int(ORCompressionLevel::Fast));
    EXPECT_EQ(ORPrefsDefault::compressionLevel(QStringLiteral("7z")), -1);
    ORPackViewController again;
    again.obtainFilesPath({photos});
    again.show();
    settle();
    child<QComboBox>(&again, "btnKindPopButton")->setCurrentText(QStringLiteral("zip"));
    EXPECT_EQ(child<QComboBox>(&again, "levelPopButton")->currentText(), QStringLiteral("Fast"));
    EXPECT_FALSE(child<QCheckBox>(&again, "solidCheck")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(&again, "splitCheck")->isChecked());
    EXPECT_EQ(child<QSpinBox>(&again, "volumeSizeSpin")->value(), 5);
    EXPECT_TRUE(child<QCheckBox>(&again, "leaveOutCheck")->isChecked());
    EXPECT_EQ(child<QLineEdit>(&again, "leaveOutField")->text(),
              QStringLiteral("*.tmp, Thumbs.db"));
}

TEST_F(PackPane, TheOptionsAreReachedWithTheTabKeyInOrder)
{
    pane.obtainFilesPath({photos});
    settle();
    child<QComboBox>(&pane, "btnKindPopButton")->setCurrentText(QStringLiteral("7z"));
    QTest::keyClick(child<QCheckBox>(&pane, "splitCheck"), Qt::Key_Space);
    QTest::keyClick(child<QCheckBox>(&pane, "leaveOutCheck"), Qt::Key_Space);
    QApplication::setActiveWindow(&pane);
    child<QLineEdit>(&pane, "archiveNameField")->setFocus();
    QStringList order;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // A spin box's focus rests in its line edit.
        while (focus && focus->objectName().isEmpty())
            focus = focus->parentWidget();
        order << (focus ? focus->objectName() : QString());
    }
    EXPECT_EQ(order, QStringList({"levelPopButton", "solidCheck", "splitCheck", "volumeSizeSpin",
                                  "leaveOutCheck", "leaveOutField"}));
}

} // namespace
