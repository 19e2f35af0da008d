// The browser pane driven as a user drives it, on real archives: the listing, its
// comment and properties, the search and the rows' columns.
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

// Drives the browser pane through its own widgets and checks what a listing leaves on screen:
// rows, status line, comment, properties, search filter, sort order and the preview button. Apart
// from the checksum test, which builds the properties window directly, each test writes a file to
// the fixture's folder, hands its path to the pane and waits, because a listing finishes only
// after the call has returned. Widgets are found by object name, so renaming one in the pane
// breaks the lookups here. The fixture's callbacks record the jobs the pane would start, and the
// tests compare those records.
TEST_F(Pane, ListsAnArchiveAndClearsItAgain)
{
    EXPECT_EQ(pane->state(), ORArchiveContentsViewController::Empty);
    EXPECT_TRUE(child<QWidget>("dropColorView")->isVisible());
    EXPECT_FALSE(child<QPushButton>("btnExtract")->isEnabled());

    const QString archive = docsZip();
    pane->getArchiveContainerWithPath(archive);
    // No events run between the call and this check, so the pane has to enter Busy inside the call
    // itself.
    EXPECT_EQ(pane->state(), ORArchiveContentsViewController::Busy);
    EXPECT_TRUE(pane->progressOverlay()->isVisible());
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
    EXPECT_FALSE(pane->progressOverlay()->isVisible());
    EXPECT_FALSE(child<QWidget>("dropColorView")->isVisible());
    EXPECT_TRUE(child<QPushButton>("btnExtract")->isEnabled());
    // An empty path stands for the archive's own row at the top of the tree.
    EXPECT_EQ(row({}).data().toString(), "docs.zip");
    EXPECT_EQ(row({"docs", "sub", "b.txt"}).data().toString(), "b.txt");
    const QString status = child<QLabel>("statusLine")->text();
    // The five entries are a.txt, b.txt and top.txt plus the folders docs and docs/sub.
    EXPECT_TRUE(status.contains("5 entries")) << status.toStdString();
    // "alpha", "beta" and "top" make 5 + 4 + 3 = 12 bytes; the folders add nothing.
    EXPECT_TRUE(status.contains("12 B")) << status.toStdString();

    // The search field filters by name.
    child<QLineEdit>("searchField")->setText("b.t");
    // Index (0, 0) is the archive's row. Only b.txt matches, two folders down, so top.txt goes and
    // docs stays as the one child, because a match needs its parent rows to be reachable.
    QAbstractItemModel *view = pane->outlineView()->model();
    EXPECT_EQ(view->rowCount(view->index(0, 0)), 1);

    pane->toggleClearAll();
    ASSERT_TRUE(QTest::qWaitFor([] { return !openMessages().isEmpty(); }));
    EXPECT_EQ(openMessages(), QStringList{"Are you sure to remove all files?"});
    // The button is found by its label. If the label changes, nothing is clicked and the wait for
    // Empty below times out.
    for (QMessageBox *box : window.findChildren<QMessageBox *>()) {
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == "Yes")
                button->click();
        }
    }
    EXPECT_TRUE(waitFor(ORArchiveContentsViewController::Empty));
    EXPECT_EQ(pane->outlineView()->model()->rowCount(), 0);
    EXPECT_TRUE(child<QWidget>("dropColorView")->isVisible());
}

TEST_F(Pane, TheTestButtonHandsTheListedArchiveToATestJob)
{
    EXPECT_FALSE(child<QPushButton>("btnTest")->isEnabled());
    const QString archive = docsZip();
    listed(archive);
    QPushButton *test = child<QPushButton>("btnTest");
    ASSERT_TRUE(test->isEnabled());
    QTest::mouseClick(test, Qt::LeftButton);
    // The fixture's callback for test jobs fills this list, so equality with one path also shows
    // that the click started a single job.
    EXPECT_EQ(tested, QStringList{archive});
    EXPECT_TRUE(whole.isEmpty()) << "nothing is extracted";
    EXPECT_TRUE(child<QLabel>("noteLine")->text().contains("docs.zip"));
}

// The archive's comment shows above the tree; Properties show what the listing counted, what
// the headers say, and the file's SHA-256 as sha256sum computes it. Escape closes.
TEST_F(Pane, TheCommentShowsAboveTheTreeAndPropertiesTellTheArchive)
{
    const QString archive = docsZip();
    QProcess zip;
    zip.start("zip", {"-q", "-z", archive});
    zip.write("Release notes\nline two\nline three\nline four\n");
    // zip -z reads the comment from standard input up to its end, so the channel must be closed
    // before waiting for the tool.
    zip.closeWriteChannel();
    ASSERT_TRUE(zip.waitForFinished(30000));
    listed(archive);
    QLabel *comment = child<QLabel>("commentLine");
    // listed() returns at the Listed state, when the comment may still be on its way, so it gets a
    // wait of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return comment->isVisible(); }, 20000));
    // Of four lines the label shows three and then a line with an ellipsis; the tooltip keeps all
    // four, without the last newline.
    EXPECT_EQ(comment->text(), "Release notes\nline two\nline three\n\u2026");
    EXPECT_EQ(comment->toolTip(), "Release notes\nline two\nline three\nline four");

    QTest::mouseClick(child<QPushButton>("btnProperties"), Qt::LeftButton);
    auto *properties = qobject_cast<ORArchivePropertiesWindow *>(pane->propertiesWindow());
    ASSERT_TRUE(properties);
    // The window exists as soon as the click returns, but its values are read only after finished.
    // The spy must be in place before events run again, or the signal could be missed.
    QSignalSpy done(properties, &ORArchivePropertiesWindow::finished);
    ASSERT_TRUE(done.wait(20000));
    const auto value = [properties](const char *name) {
        return properties->findChild<QLabel *>(QString::fromLatin1(name))->text();
    };
    EXPECT_EQ(value("formatValue"), "Zip");
    EXPECT_EQ(value("methodsValue"), "Stored") << "zip stores what deflate cannot shrink";
    EXPECT_EQ(value("contentsValue"), "3 files, 2 folders");
    EXPECT_EQ(value("encryptedValue"), "No");
    EXPECT_EQ(value("volumesValue"), "One file");
    // What follows the prefix depends on the installed zip tool, so only the start is compared.
    EXPECT_TRUE(value("creatorValue").startsWith("Unix, zip "))
        << value("creatorValue").toStdString();
    EXPECT_EQ(properties->findChild<QPlainTextEdit *>("commentValue")->toPlainText(),
              comment->toolTip());
    QProcess sum;
    sum.start("sha256sum", {archive});
    ASSERT_TRUE(sum.waitForFinished(30000));
    // sha256sum prints 64 hex digits and then the file name; only the digits are compared.
    EXPECT_EQ(value("shaValue"), QString::fromLatin1(sum.readAllStandardOutput().left(64)));

    // The default button has the focus; Escape closes the window.
    auto *close =
        properties->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Close);
    EXPECT_TRUE(close->isDefault());
    EXPECT_TRUE(QTest::qWaitFor([&] { return close->hasFocus(); }, 5000));
    QTest::keyClick(properties, Qt::Key_Escape);
    // The pane must drop its pointer once the window is closed. The pointers properties and close
    // are not used past this point.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pane->propertiesWindow(); }, 5000));

    // Another archive has a comment of its own, or none.
    listed(zipOf(dir.path(), "plain.zip", {"top.txt"}));
    EXPECT_FALSE(comment->isVisible());
}

TEST_F(Pane, PropertiesStopTheChecksumOfALargeArchive)
{
    // A sparse file of 8 GiB: its checksum takes long enough to be stopped.
    const QString large = dir.filePath("large.data");
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The cast makes the shift 64 bits wide: 8 * 1,073,741,824 = 8,589,934,592 bytes, too many
        // for a 32-bit int.
        ASSERT_TRUE(file.resize(qint64(8) << 30));
    }
    ORArchivePropertiesWindow::Listing listing;
    listing.path = large;
    ORArchivePropertiesWindow window(listing);
    window.show();
    auto *stop = window.findChild<QPushButton *>("shaStopButton");
    auto *progress = window.findChild<QProgressBar *>("shaProgress");
    // Progress above zero shows that the checksum is really running before it is stopped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->value() > 0; }, 20000));
    QSignalSpy done(&window, &ORArchivePropertiesWindow::finished);
    QTest::mouseClick(stop, Qt::LeftButton);
    // wait() counts only signals that arrive while it waits, so finished has to come through the
    // event loop after the click.
    ASSERT_TRUE(done.wait(20000));
    EXPECT_EQ(window.findChild<QLabel *>("shaValue")->text(), "Stopped");
    EXPECT_TRUE(window.sha256().isEmpty());
    // The format is still filled in after the stop. The hole in the sparse file reads as zeros,
    // which match no archive format.
    EXPECT_EQ(window.findChild<QLabel *>("formatValue")->text(), "Unknown");
}

TEST_F(Pane, WithListingOffAnArchiveGoesToAnExtractionJob)
{
    ORPrefsDefault::setListArchive(false);
    const QString archive = docsZip();
    // This route obeys the preference, while the second argument of getArchiveContainerWithPath
    // below overrides it.
    pane->obtainFilesPath(archive);
    EXPECT_EQ(whole, QStringList{archive});
    EXPECT_EQ(pane->state(), ORArchiveContentsViewController::Empty);
    // A listing asked for explicitly (--list) lists all the same.
    pane->getArchiveContainerWithPath(archive, true);
    EXPECT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
}

TEST_F(Pane, AnArchiveWithoutEntriesSaysSo)
{
    writeFile(dir.filePath("broken.zip"), "no archive at all");
    pane->getArchiveContainerWithPath(dir.filePath("broken.zip"));
    ASSERT_TRUE(QTest::qWaitFor([] { return !openMessages().isEmpty(); }));
    EXPECT_EQ(pane->state(), ORArchiveContentsViewController::Empty);
    // The outcome is read from a static method and stays readable after the pane has gone back to
    // Empty.
    EXPECT_EQ(ORArchiveContentsViewController::listingState(),
              ORArchiveContentsViewController::NoEntries);
}

TEST_F(Pane, ClearingTheSearchRestoresTheSortOrder)
{
    // Natural order differs from the order of the bytes: "a" before "B", "b2" before "b10".
    for (const char *name : {"B.txt", "a.txt", "b10.txt", "b2.txt"})
        writeFile(dir.filePath(QStringLiteral("src/") + name), QByteArray(name));
    writeFile(dir.filePath("src/zdir/x.txt"), "x");
    // The other files at this level hold their own names, 5 to 7 bytes, so big.txt is clearly the
    // largest.
    writeFile(dir.filePath("src/big.txt"), QByteArray(5000, 'b'));
    // The names are passed in mixed order, so the archive's own order cannot pass for a sorted
    // one.
    listed(
        zipOf(dir.path(), "order.zip", {"b2.txt", "big.txt", "B.txt", "zdir", "b10.txt", "a.txt"}));
    // Reads the rows directly below the archive's row in the order the view shows them, after
    // filter and sorting.
    auto names = [&] {
        QAbstractItemModel *view = pane->outlineView()->model();
        QStringList shown;
        for (int r = 0; r < view->rowCount(view->index(0, 0)); ++r)
            shown << view->index(r, 0, view->index(0, 0)).data().toString();
        return shown;
    };
    // The folder comes first although its name starts with z. "b10" precedes "big" because a digit
    // sorts before a letter.
    const QStringList byName{"zdir", "a.txt", "B.txt", "b2.txt", "b10.txt", "big.txt"};
    EXPECT_EQ(names(), byName);
    auto *search = child<QLineEdit>("searchField");
    // The text is typed key by key, so the filter runs for "b" and then for "b1".
    QTest::keyClicks(search, "b1");
    EXPECT_EQ(names(), QStringList{"b10.txt"});
    search->clear();
    EXPECT_EQ(names(), byName);

    // A header's order holds too: the largest file first (folders before files).
    pane->outlineView()->sortByColumn(ORArchiveTreeModel::SizeColumn, Qt::DescendingOrder);
    const QStringList bySize = names();
    // Position 0 belongs to the folder zdir, so the first file is at 1.
    EXPECT_EQ(bySize.at(1), "big.txt");
    // Every file name here contains a "t", so no file is hidden; the check is that filtering and
    // clearing keep the order chosen by the header.
    QTest::keyClicks(search, "t");
    search->clear();
    EXPECT_EQ(names(), bySize);
}

TEST_F(Pane, FileRowsHaveAPreviewButtonFolderRowsNeitherDateNorButton)
{
    listed(docsZip());
    QTreeView *tree = pane->outlineView();
    const QModelIndex folder = row({"docs"});
    const QModelIndex file = row({"top.txt"});
    EXPECT_TRUE(
        folder.siblingAtColumn(ORArchiveTreeModel::ModifiedColumn).data().toString().isEmpty());
    EXPECT_TRUE(folder.siblingAtColumn(ORArchiveTreeModel::SizeColumn).data().toString().isEmpty());
    EXPECT_FALSE(
        file.siblingAtColumn(ORArchiveTreeModel::ModifiedColumn).data().toString().isEmpty());

    auto clickButtonOf = [&](const QModelIndex &index) {
        // The click aims at the place of the button in the date column, for folder rows too.
        // visualRect() gives viewport coordinates, so the click goes to the viewport and not to
        // the tree.
        const QRect cell =
            tree->visualRect(index.siblingAtColumn(ORArchiveTreeModel::ModifiedColumn));
        ASSERT_FALSE(cell.isEmpty());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          ORPreviewButtonDelegate::buttonRect(cell).center());
    };
    QSignalSpy shown(pane, &ORArchiveContentsViewController::previewShown);
    clickButtonOf(folder);
    // Nothing can be waited for when no preview is expected, so events run for a short while
    // before the count is read.
    QTest::qWait(50);
    EXPECT_EQ(shown.count(), 0) << "a folder row has no preview button";

    clickButtonOf(file);
    // The signal may come during the click or later. wait() sees only new signals, so the count is
    // looked at first.
    ASSERT_TRUE(shown.count() > 0 || shown.wait(20000));
    ORPreviewWindow *preview = ORPreviewWindow::shared();
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->title(), "top");
    EXPECT_EQ(preview->content().text, "top");
    EXPECT_EQ(pane->selectedNodes().size(), 1);
    // The same button again closes it.
    clickButtonOf(file);
    // There is no wait here: the window has to close within the click.
    EXPECT_FALSE(preview->isVisible());
}
