// The pane's questions while it lists: the password, and the encoding of names it
// cannot tell, with live samples.
#include "PaneTestSupport.h"
#include "archive/names/OREncodings.h"
#include "browser/ORArchiveContentsViewController.h"
#include "browser/ORArchiveDrop.h"
#include "browser/ORArchiveOutlineView.h"
#include "browser/ORArchivePropertiesWindow.h"
#include "browser/ORArchiveSortProxy.h"
#include "browser/ORArchiveTree.h"
#include "browser/ORArchiveTreeModel.h"
#include "browser/ORDropArchiveImageView.h"
#include "browser/ORDropArchiveView.h"
#include "browser/ORUnarchiveWrapper.h"
#include "mainwindow/ORTabbedWindowController.h"
#include "platform/ORDesktop.h"
#include "platform/ORNotifier.h"
#include "shared/OREncodePopButton.h"
#include "shared/ORExtractionSession.h"
#include "shared/ORPrefsDefault.h"
#include "shared/ORPreviewButtonDelegate.h"
#include "shared/ORPreviewWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace browsertest;

// Follows the pane through the two questions that can interrupt a listing, the password and the
// encoding of the names. A listing goes from Busy to AskingPassword or AskingEncoding, and the
// answer leads on to Listed, back to the question, or to Empty when it is cancelled. The questions
// sit in bars of the pane, so the tests type into their fields and also check that no message box
// opens. An accepted password lands in the shared ORExtractionSession, which outlives the pane and
// so has to be cleared between tests.
TEST_F(Pane, AWrongPasswordIsRefusedAndTheRightOneLists)
{
    const QString archive = docsZip("secret");
    pane->getArchiveContainerWithPath(archive);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::AskingPassword));
    EXPECT_TRUE(child<QWidget>("passWdPanel")->isVisible());
    // Zip encryption leaves the names readable, yet the pane withholds the tree until the password
    // is accepted.
    EXPECT_EQ(pane->outlineView()->model()->rowCount(), 0) << "no tree before the password";

    // A wrong password keeps the archive: the bar asks again, no message box.
    auto *field = child<QLineEdit>("passwordField");
    field->setText("wrong");
    child<QPushButton>("passwordOkButton")->click();
    // The change to Busy within the click matters for the next line: without it the wait would be
    // satisfied by the first question, which is still standing.
    EXPECT_EQ(pane->state(), ORArchiveContentsViewController::Busy);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::AskingPassword));
    EXPECT_EQ(child<QLabel>("passwordMessage")->text(), "Wrong password, try again");
    EXPECT_TRUE(openMessages().isEmpty());
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(pane->archiveWrapper()->archivePath(), archive);
    EXPECT_EQ(ORArchiveContentsViewController::listingState(),
              ORArchiveContentsViewController::PasswordRefused);
    // A refused password must not reach the session. isNull() asks for more than an empty string:
    // none has been set.
    EXPECT_TRUE(ORExtractionSession::shared().globalPassword().isNull());

    // Return presses OK.
    QTest::keyClicks(field, "secret");
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
    EXPECT_EQ(ORExtractionSession::shared().globalPassword(), "secret");
    EXPECT_EQ(ORArchiveContentsViewController::listingState(),
              ORArchiveContentsViewController::PasswordAccepted);
    EXPECT_TRUE(row({"docs", "a.txt"}).isValid());
    EXPECT_TRUE(field->text().isEmpty());

    // Cancel, and Escape, leave the pane empty; the next question starts afresh.
    pane->getArchiveContainerWithPath(archive);
    // The session still holds the accepted password from above, but a new listing of the same
    // archive asks again.
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::AskingPassword));
    // The wording is that of a first question again, not the one left from the refusal.
    EXPECT_EQ(child<QLabel>("passwordMessage")->text(), "This archive is encrypted. Password:");
    child<QPushButton>("passwordCancelButton")->click();
    EXPECT_EQ(pane->state(), ORArchiveContentsViewController::Empty);
    pane->getArchiveContainerWithPath(archive);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::AskingPassword));
    QTest::keyClicks(field, "half");
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(pane->state(), ORArchiveContentsViewController::Empty);
    // The half-typed password must not be waiting in the field when the next question opens.
    EXPECT_TRUE(field->text().isEmpty());
}

TEST_F(Pane, EncryptedNamesAreListedOnlyAfterThePassword)
{
    // A 7z whose names are encrypted too: nothing can be listed before the password.
    writeFile(dir.filePath("src/docs/a.txt"), "alpha");
    writeFile(dir.filePath("src/top.txt"), "top");
    const QString archive = dir.filePath("hidden.7z");
    QProcess sevenZip;
    sevenZip.setWorkingDirectory(dir.filePath("src"));
    // -mhe=on encrypts the header with the names as well, and -bd turns off the progress display.
    // The tool runs inside src, so the entries are docs and top.txt without a leading folder.
    sevenZip.start("7zz", {"a", "-bd", "-mhe=on", "-pSECRET", archive, "docs", "top.txt"});
    ASSERT_TRUE(sevenZip.waitForFinished(60000));
    // waitForFinished() is also true for a tool that ended with an error, so the exit code is
    // checked as well.
    ASSERT_EQ(sevenZip.exitCode(), 0);

    pane->getArchiveContainerWithPath(archive);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::AskingPassword));
    EXPECT_TRUE(child<QWidget>("passWdPanel")->isVisible());
    EXPECT_TRUE(openMessages().isEmpty());
    EXPECT_EQ(pane->outlineView()->model()->rowCount(), 0);

    child<QLineEdit>("passwordField")->setText("wrong");
    child<QPushButton>("passwordOkButton")->click();
    // The state alone could still be that of the first question. Waiting for the message as well
    // makes sure that the answer to "wrong" has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return pane->state() == ORArchiveContentsViewController::AskingPassword &&
               child<QLabel>("passwordMessage")->text() == "Wrong password, try again";
    }));
    EXPECT_TRUE(openMessages().isEmpty());
    EXPECT_TRUE(ORExtractionSession::shared().globalPassword().isNull());

    // The second try in the same bar, on the same archive.
    child<QLineEdit>("passwordField")->setText("SECRET");
    QTest::keyClick(child<QLineEdit>("passwordField"), Qt::Key_Return);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
    EXPECT_EQ(ORExtractionSession::shared().globalPassword(), "SECRET");
    EXPECT_TRUE(row({"docs", "a.txt"}).isValid());
    EXPECT_TRUE(row({"top.txt"}).isValid());
    // The listed entries' data comes with the same password.
    const QString status = child<QLabel>("statusLine")->text();
    // The three entries are docs, docs/a.txt and top.txt.
    EXPECT_TRUE(status.contains("3 entries")) << status.toStdString();
}

TEST_F(Pane, NamesOfUnknownEncodingAreAskedForWithLiveSamples)
{
    const QString japanese = QStringLiteral("日本語の資料.txt");
    // The name is stored as bare Shift-JIS bytes, so the pane has to find out the encoding for
    // itself.
    const QByteArray raw = OREncodings::encode(japanese, OREncodings::ShiftJIS);
    const QString archive = rawNameZip(dir.path(), "sjis.zip", raw);
    ORPrefsDefault::setFileEncode(0);
    ORPrefsDefault::setAutoThreshold(101); // no detection is sure enough
    pane->getArchiveContainerWithPath(archive);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::AskingEncoding));
    auto *popup = child<OREncodePopButton>("btnEncodePopButton");
    ASSERT_TRUE(popup->selectItemWithTag(OREncodings::ShiftJIS));
    // The sample follows the popup at once, before the listing is confirmed.
    EXPECT_EQ(child<QLabel>("encodingSamples")->text(), japanese);
    child<QPushButton>("encodingListButton")->click();
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
    // The rows have to be decoded with the encoding chosen in the popup, or this name would not be
    // found.
    EXPECT_TRUE(row({japanese}).isValid());
}

TEST_F(Pane, EscapeCancelsTheEncodingBarReturnListsAndTheChoiceIsOfferedFirstAgain)
{
    const QString japanese = QStringLiteral("日本語の資料.txt");
    const QByteArray raw = OREncodings::encode(japanese, OREncodings::ShiftJIS);
    const QString archive = rawNameZip(dir.path(), "names.zip", raw);
    ORPrefsDefault::setFileEncode(0);
    ORPrefsDefault::setAutoThreshold(101); // no detection is sure enough
    auto *popup = child<OREncodePopButton>("btnEncodePopButton");

    pane->getArchiveContainerWithPath(archive);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::AskingEncoding));
    // The keys below are sent to the popup, so a user can press them only if it has the focus when
    // the bar opens.
    EXPECT_TRUE(popup->hasFocus());
    const qint64 offered = popup->selectedTag();
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_EQ(pane->state(), ORArchiveContentsViewController::Empty);

    // Nothing chosen yet: the same first offer. Another one chosen, Return lists.
    pane->getArchiveContainerWithPath(archive);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::AskingEncoding));
    // A cancelled question counts as no choice, so the offer must not have moved.
    EXPECT_EQ(popup->selectedTag(), offered);
    qint64 other = 0;
    // Searches from the end for an entry that is neither a separator, nor tagged 0, nor the one
    // offered. The loop stops at the first hit, because other is then no longer 0.
    for (int i = popup->count() - 1; i >= 0 && other == 0; --i) {
        if (!popup->isSeparatorAt(i) && popup->tagAt(i) != offered && popup->tagAt(i) != 0)
            other = popup->tagAt(i);
    }
    ASSERT_NE(other, 0);
    // An index above 0 means that the entry exists and is not first yet. Otherwise the check for
    // first place further down would prove nothing.
    ASSERT_GT(popup->findData(other, OREncodePopButton::TagRole), 0);
    ASSERT_TRUE(popup->selectItemWithTag(other));
    // The other encoding may turn the bytes into quite different characters, so the label's text
    // is taken as the name to expect in the tree.
    const QString sample = child<QLabel>("encodingSamples")->text();
    QTest::keyClick(popup, Qt::Key_Return);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
    EXPECT_TRUE(row({sample}).isValid());

    // Listed again in this run: that choice comes first and is selected.
    pane->getArchiveContainerWithPath(archive);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::AskingEncoding));
    // The choice has moved from further down the list to the top, and it is also the selected
    // entry.
    EXPECT_EQ(popup->tagAt(0), other);
    EXPECT_EQ(popup->selectedTag(), other);
    EXPECT_EQ(child<QLabel>("encodingSamples")->text(), sample);
    child<QPushButton>("encodingListButton")->click();
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
    EXPECT_TRUE(row({sample}).isValid());
}
