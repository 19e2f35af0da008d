// The browser pane driven as a user drives it: listing, password, extraction routes,
// opening, preview, drag-out and the drop targets, on real archives.
#include "../BrowserFixtures.h"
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

namespace {

// Holds one browser pane in a tabbed window for each test and drives it from listing to
// extraction, drag-out, opening and preview. The desktop, the notifier and the application's
// callbacks are replaced by recorders, so a test reads what the pane handed over and no real job
// starts. Archives are built in temporary folders from files below src, and the pane's work is
// followed by waiting for a state or a signal, since results arrive through the event loop. SetUp
// and TearDown must stay paired: the desktop, notifier, preview window and session password are
// shared by the whole process.
class Pane : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the pane is built, so that what it looks up through these variables lies in
        // folders of this test.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        // Some tests switch listing off; each one has to start with it on.
        ORPrefsDefault::setListArchive(true);
        // The recorders are members of this fixture, so TearDown has to take the pointers back
        // before they are destroyed.
        ORDesktop::setInstance(&desktop);
        ORNotifier::setInstance(&notifier);
        window.resize(700, 500);
        pane = new ORArchiveContentsViewController;
        pane->setTemporaryFolder(dir.filePath("program"));
        QDir().mkpath(dir.filePath("program"));
        // The four callbacks stand in this order: extract a whole archive, extract chosen entries,
        // open Preferences, test an archive. They only record, so no job runs behind a test.
        pane->setApplication({[this](const QString &path) { whole << path; },
                              [this](const QString &path, const QList<int> &indexes) {
                                  selected << qMakePair(path, indexes);
                              },
                              [this] { ++preferences; },
                              [this](const QString &path) { tested << path; }});
        window.addPane(pane);
        // isVisible() is true only while all parents are shown as well, so the visibility checks
        // need the window on screen.
        window.show();
    }
    void TearDown() override
    {
        // openMessages() is not told which window to look at, so a box left open here could be
        // counted by the next test.
        closeMessages();
        // The preview window is shared and outlives the fixture; left open, it would still be
        // visible when the next test starts.
        ORPreviewWindow::shared()->close();
        ORDesktop::setInstance(nullptr);
        ORNotifier::setInstance(nullptr);
        // The accepted password lives in the shared session, and tests rely on it being null until
        // they enter one.
        ORExtractionSession::shared().clearGlobalPassword();
    }

    // Runs the event loop until the pane reaches the state, or gives false after 20 seconds. It
    // returns at once if the state is already there, so it cannot tell a new Listed from an old
    // one by itself.
    bool waitFor(ORArchiveContentsViewController::State state)
    {
        return QTest::qWaitFor([&] { return pane->state() == state; }, 20000);
    }
    // Works for a second archive too, because the pane leaves Listed for Busy inside the call. A
    // failed ASSERT_ leaves only this helper: the failure is recorded and the calling test goes
    // on.
    void listed(const QString &archive)
    {
        pane->getArchiveContainerWithPath(archive);
        ASSERT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
    }
    // The view's row of a path of names below the archive's row.
    QModelIndex row(const QStringList &names) { return rowOf(pane->outlineView(), names); }
    // Each inner list is one row, given by its names from the top: {"docs", "a.txt"} is the file
    // a.txt in docs.
    void select(const QList<QStringList> &paths) { selectRows(pane->outlineView(), paths); }
    // Searches all levels below the pane. Both name and type must fit, otherwise the result is
    // null, which the callers mostly use without a check.
    template <typename T> T *child(const char *name)
    {
        return pane->findChild<T *>(QString::fromLatin1(name));
    }
    // Three files with 5, 4 and 3 bytes in two folders; the counts and sizes expected in the tests
    // come from here. With a password the archive gets another name, so a plain and a locked one
    // can lie side by side.
    QString docsZip(const QString &password = QString())
    {
        writeFile(dir.filePath("src/docs/a.txt"), "alpha");
        writeFile(dir.filePath("src/docs/sub/b.txt"), "beta");
        writeFile(dir.filePath("src/top.txt"), "top");
        return zipOf(dir.path(), password.isEmpty() ? "docs.zip" : "locked.zip",
                     {"docs", "top.txt"}, password);
    }

    // Members are destroyed in reverse order, so the window goes before the recorders and the
    // folders it may still use.
    QTemporaryDir config, runtime, dir;
    RecordingDesktop desktop;
    RecordingNotifier notifier;
    ORTabbedWindowController window;
    ORArchiveContentsViewController *pane = nullptr;
    QStringList whole;
    QStringList tested;
    // Each record is the archive's path with the chosen entries as positions in
    // archiveIndexContents().
    QList<QPair<QString, QList<int>>> selected;
    int preferences = 0;
};

} // namespace

TEST_F(Pane, ListsAnArchiveAndClearsItAgain)
{
    EXPECT_EQ(pane->state(), ORArchiveContentsViewController::Empty);
    EXPECT_TRUE(child<QWidget>("dropColorView")->isVisible());
    EXPECT_FALSE(child<QPushButton>("btnExtract")->isEnabled());

    const QString archive = docsZip();
    pane->getArchiveContainerWithPath(archive);
    // Checked without running events: Busy has to be set by the call, and the other tests' waits
    // depend on that.
    EXPECT_EQ(pane->state(), ORArchiveContentsViewController::Busy);
    EXPECT_TRUE(pane->progressOverlay()->isVisible());
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
    EXPECT_FALSE(pane->progressOverlay()->isVisible());
    EXPECT_FALSE(child<QWidget>("dropColorView")->isVisible());
    EXPECT_TRUE(child<QPushButton>("btnExtract")->isEnabled());
    // The row is named after the file, without its folder.
    EXPECT_EQ(row({}).data().toString(), "docs.zip");
    EXPECT_EQ(row({"docs", "sub", "b.txt"}).data().toString(), "b.txt");
    const QString status = child<QLabel>("statusLine")->text();
    // Folders count as entries: three files and two folders.
    EXPECT_TRUE(status.contains("5 entries")) << status.toStdString();
    // The sum of the unpacked sizes, 5 + 4 + 3.
    EXPECT_TRUE(status.contains("12 B")) << status.toStdString();

    // The search field filters by name.
    child<QLineEdit>("searchField")->setText("b.t");
    QAbstractItemModel *view = pane->outlineView()->model();
    // The count is that of the rows directly below the archive. The hit lies in docs/sub, so docs
    // remains and top.txt disappears.
    EXPECT_EQ(view->rowCount(view->index(0, 0)), 1);

    pane->toggleClearAll();
    ASSERT_TRUE(QTest::qWaitFor([] { return !openMessages().isEmpty(); }));
    // One question and no other box; the pane is cleared only after it is answered.
    EXPECT_EQ(openMessages(), QStringList{"Are you sure to remove all files?"});
    for (QMessageBox *box : window.findChildren<QMessageBox *>()) {
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == "Yes")
                button->click();
        }
    }
    EXPECT_TRUE(waitFor(ORArchiveContentsViewController::Empty));
    EXPECT_EQ(pane->outlineView()->model()->rowCount(), 0);
    // The drop area hidden by the listing has to come back, since it is where the empty pane takes
    // the next archive.
    EXPECT_TRUE(child<QWidget>("dropColorView")->isVisible());
}

TEST_F(Pane, TheTestButtonHandsTheListedArchiveToATestJob)
{
    // Without a listed archive there is nothing to hand over, so the button starts disabled.
    EXPECT_FALSE(child<QPushButton>("btnTest")->isEnabled());
    const QString archive = docsZip();
    listed(archive);
    QPushButton *test = child<QPushButton>("btnTest");
    ASSERT_TRUE(test->isEnabled());
    QTest::mouseClick(test, Qt::LeftButton);
    EXPECT_EQ(tested, QStringList{archive});
    EXPECT_TRUE(whole.isEmpty()) << "nothing is extracted";
    // The note names the archive, so that the click has a visible effect in the pane although the
    // job runs elsewhere.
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
    // The end of input is what tells zip that the comment is complete.
    zip.closeWriteChannel();
    ASSERT_TRUE(zip.waitForFinished(30000));
    listed(archive);
    QLabel *comment = child<QLabel>("commentLine");
    ASSERT_TRUE(QTest::qWaitFor([&] { return comment->isVisible(); }, 20000));
    // The cut comes after the third line, so the fourth one is replaced by the ellipsis in the
    // label and appears only in the tooltip.
    EXPECT_EQ(comment->text(), "Release notes\nline two\nline three\n\u2026");
    EXPECT_EQ(comment->toolTip(), "Release notes\nline two\nline three\nline four");

    QTest::mouseClick(child<QPushButton>("btnProperties"), Qt::LeftButton);
    auto *properties = qobject_cast<ORArchivePropertiesWindow *>(pane->propertiesWindow());
    ASSERT_TRUE(properties);
    QSignalSpy done(properties, &ORArchivePropertiesWindow::finished);
    // The labels are read after finished, because the checksum among them takes time to compute.
    ASSERT_TRUE(done.wait(20000));
    const auto value = [properties](const char *name) {
        return properties->findChild<QLabel *>(QString::fromLatin1(name))->text();
    };
    EXPECT_EQ(value("formatValue"), "Zip");
    // With 3 to 5 bytes per file deflate gains nothing, so Stored is the one method in the list.
    EXPECT_EQ(value("methodsValue"), "Stored") << "zip stores what deflate cannot shrink";
    EXPECT_EQ(value("contentsValue"), "3 files, 2 folders");
    EXPECT_EQ(value("encryptedValue"), "No");
    EXPECT_EQ(value("volumesValue"), "One file");
    EXPECT_TRUE(value("creatorValue").startsWith("Unix, zip "))
        << value("creatorValue").toStdString();
    // The window shows the comment in full, like the tooltip and unlike the cut label.
    EXPECT_EQ(properties->findChild<QPlainTextEdit *>("commentValue")->toPlainText(),
              comment->toolTip());
    QProcess sum;
    sum.start("sha256sum", {archive});
    ASSERT_TRUE(sum.waitForFinished(30000));
    // The digest is compared with an independent tool's, over the archive as it is after the
    // comment was added.
    EXPECT_EQ(value("shaValue"), QString::fromLatin1(sum.readAllStandardOutput().left(64)));

    // The default button has the focus; Escape closes the window.
    auto *close =
        properties->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Close);
    EXPECT_TRUE(close->isDefault());
    // Focus is given through events, so it is waited for and not read at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return close->hasFocus(); }, 5000));
    QTest::keyClick(properties, Qt::Key_Escape);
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
        // The inner block closes the file before the window starts to read it.
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // resize() writes no data, so the file reaches 8,589,934,592 bytes without filling the
        // disk where the file system supports holes.
        ASSERT_TRUE(file.resize(qint64(8) << 30));
    }
    ORArchivePropertiesWindow::Listing listing;
    listing.path = large;
    ORArchivePropertiesWindow window(listing);
    window.show();
    auto *stop = window.findChild<QPushButton *>("shaStopButton");
    auto *progress = window.findChild<QProgressBar *>("shaProgress");
    // Stopping before the first progress would not show that a running checksum can be
    // interrupted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->value() > 0; }, 20000));
    QSignalSpy done(&window, &ORArchivePropertiesWindow::finished);
    QTest::mouseClick(stop, Qt::LeftButton);
    ASSERT_TRUE(done.wait(20000));
    EXPECT_EQ(window.findChild<QLabel *>("shaValue")->text(), "Stopped");
    // A digest over a part of the file would be misleading, so a stopped one has to leave nothing.
    EXPECT_TRUE(window.sha256().isEmpty());
    EXPECT_EQ(window.findChild<QLabel *>("formatValue")->text(), "Unknown");
}

TEST_F(Pane, WithListingOffAnArchiveGoesToAnExtractionJob)
{
    ORPrefsDefault::setListArchive(false);
    const QString archive = docsZip();
    pane->obtainFilesPath(archive);
    // The path has gone to the callback for whole archives by the time the call returns.
    EXPECT_EQ(whole, QStringList{archive});
    // Nothing is listed on this route, so the pane stays as it was.
    EXPECT_EQ(pane->state(), ORArchiveContentsViewController::Empty);
    // A listing asked for explicitly (--list) lists all the same.
    pane->getArchiveContainerWithPath(archive, true);
    EXPECT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
}

TEST_F(Pane, AnArchiveWithoutEntriesSaysSo)
{
    // The ending is that of a zip, but the bytes are plain text, so the failure comes from reading
    // the file and not from its name.
    writeFile(dir.filePath("broken.zip"), "no archive at all");
    pane->getArchiveContainerWithPath(dir.filePath("broken.zip"));
    ASSERT_TRUE(QTest::qWaitFor([] { return !openMessages().isEmpty(); }));
    EXPECT_EQ(pane->state(), ORArchiveContentsViewController::Empty);
    EXPECT_EQ(ORArchiveContentsViewController::listingState(),
              ORArchiveContentsViewController::NoEntries);
}

TEST_F(Pane, AWrongPasswordIsRefusedAndTheRightOneLists)
{
    const QString archive = docsZip("secret");
    pane->getArchiveContainerWithPath(archive);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::AskingPassword));
    EXPECT_TRUE(child<QWidget>("passWdPanel")->isVisible());
    // The archive's row is missing as well, not only the entries below it.
    EXPECT_EQ(pane->outlineView()->model()->rowCount(), 0) << "no tree before the password";

    // A wrong password keeps the archive: the bar asks again, no message box.
    auto *field = child<QLineEdit>("passwordField");
    field->setText("wrong");
    child<QPushButton>("passwordOkButton")->click();
    // Pressing OK moves the pane to Busy at once; the wait that follows therefore ends at the
    // second question and not at the first.
    EXPECT_EQ(pane->state(), ORArchiveContentsViewController::Busy);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::AskingPassword));
    EXPECT_EQ(child<QLabel>("passwordMessage")->text(), "Wrong password, try again");
    EXPECT_TRUE(openMessages().isEmpty());
    EXPECT_TRUE(field->text().isEmpty());
    // An empty field with the focus lets the user type the next try without a click, as the keys
    // below do.
    EXPECT_TRUE(field->hasFocus());
    // The second try needs no new path, because the wrapper still holds the archive.
    EXPECT_EQ(pane->archiveWrapper()->archivePath(), archive);
    EXPECT_EQ(ORArchiveContentsViewController::listingState(),
              ORArchiveContentsViewController::PasswordRefused);
    EXPECT_TRUE(ORExtractionSession::shared().globalPassword().isNull());

    // Return presses OK.
    QTest::keyClicks(field, "secret");
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
    // Only the accepted password is put into the session, and here it replaces a null one.
    EXPECT_EQ(ORExtractionSession::shared().globalPassword(), "secret");
    EXPECT_EQ(ORArchiveContentsViewController::listingState(),
              ORArchiveContentsViewController::PasswordAccepted);
    EXPECT_TRUE(row({"docs", "a.txt"}).isValid());
    EXPECT_TRUE(field->text().isEmpty());

    // Cancel, and Escape, leave the pane empty; the next question starts afresh.
    pane->getArchiveContainerWithPath(archive);
    // The listing asks again although the session holds the right password by now.
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::AskingPassword));
    EXPECT_EQ(child<QLabel>("passwordMessage")->text(), "This archive is encrypted. Password:");
    child<QPushButton>("passwordCancelButton")->click();
    EXPECT_EQ(pane->state(), ORArchiveContentsViewController::Empty);
    pane->getArchiveContainerWithPath(archive);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::AskingPassword));
    QTest::keyClicks(field, "half");
    // Escape has to work from inside the field and also throw away what was typed.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(pane->state(), ORArchiveContentsViewController::Empty);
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
    // With -mhe=on the list of names is encrypted too, unlike in a zip, so the pane cannot even
    // count the entries before the password.
    sevenZip.start("7zz", {"a", "-bd", "-mhe=on", "-pSECRET", archive, "docs", "top.txt"});
    ASSERT_TRUE(sevenZip.waitForFinished(60000));
    // A tool that fails still finishes, so its exit code is checked before the archive is used.
    ASSERT_EQ(sevenZip.exitCode(), 0);

    pane->getArchiveContainerWithPath(archive);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::AskingPassword));
    EXPECT_TRUE(child<QWidget>("passWdPanel")->isVisible());
    EXPECT_TRUE(openMessages().isEmpty());
    EXPECT_EQ(pane->outlineView()->model()->rowCount(), 0);

    child<QLineEdit>("passwordField")->setText("wrong");
    child<QPushButton>("passwordOkButton")->click();
    // Both conditions together can hold only after the first answer was refused: the first
    // question has the state but not this message.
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
    EXPECT_TRUE(status.contains("3 entries")) << status.toStdString();
}

// Covers the three routes in turn: no selection gives a job for the whole archive, a selection in
// a tar gives a job with entry indexes, and a selection in a zip is written by the pane itself.
TEST_F(Pane, ExtractionTakesTheRouteOfTheSelection)
{
    // Nothing selected: the whole archive, as a job.
    const QString zip = docsZip();
    listed(zip);
    // Cleared explicitly, so the test does not depend on whether a new listing selects a row.
    pane->outlineView()->selectionModel()->clearSelection();
    child<QPushButton>("btnExtractSelected")->click();
    EXPECT_EQ(whole, QStringList{zip});
    child<QPushButton>("btnExtract")->click();
    // Both buttons end at the same callback here, so the same path is recorded twice.
    EXPECT_EQ(whole, (QStringList{zip, zip}));

    // Another kind of archive: a job restricted to the files below the selection.
    const QString tar = dir.filePath("docs.tar");
    // bsdtar runs inside src, which keeps the stored names relative: docs/a.txt and not a full
    // path.
    runTool(dir.filePath("src"), "bsdtar", {"-cf", tar, "docs", "top.txt"});
    listed(tar);
    select({{"docs"}});
    child<QPushButton>("btnExtractSelected")->click();
    // Must hold before first() is called below, since that needs a list with an element.
    ASSERT_EQ(selected.size(), 1);
    QStringList names;
    // The indexes are turned back into names through the wrapper's list, while the tar is still
    // the listed archive.
    for (int index : selected.first().second)
        names << pane->archiveWrapper()->archiveIndexContents().at(index);
    names.sort();
    // The folder docs stands for the files at every depth below it. The entries for the folders
    // themselves are left out, and so is top.txt.
    EXPECT_EQ(names, (QStringList{"docs/a.txt", "docs/sub/b.txt"}));

    // A zip: the pane asks where and writes the selected rows itself, keeping their
    // folders and never replacing a file.
    listed(zip);
    select({{"docs"}, {"top.txt"}});
    child<QPushButton>("btnExtractSelected")->click();
    QFileDialog *panel = nullptr;
    // The panel is looked up again on each round until it is there and visible.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        panel = window.findChild<QFileDialog *>("destinationPanel");
        return panel && panel->isVisible();
    }));
    // Only the question itself is tested here. The destination is then given to extractBeing()
    // directly, which works on the rows that are still selected.
    panel->reject();
    const QString destination = dir.filePath("out");
    // A file and an empty folder with the names of the selected rows are put in the way.
    writeFile(destination + "/top.txt", "mine");
    QDir().mkpath(destination + "/docs");
    QSignalSpy finished(pane, &ORArchiveContentsViewController::extractionFinished);
    pane->extractBeing(destination);
    ASSERT_TRUE(finished.wait(20000));
    // The signal's first argument lists the failures, so an empty list means that both rows were
    // written.
    EXPECT_TRUE(finished.first().first().toStringList().isEmpty());
    EXPECT_EQ(contents(destination + "/top.txt"), "mine");
    // The number goes before the extension: top.txt is taken, so the next name is "top 2.txt".
    EXPECT_EQ(contents(destination + "/top 2.txt"), "top")
        << QDir(destination).entryList().join(",").toStdString();
    // The folder gets a new name as a whole, and the paths inside it stay the same. Nothing is
    // merged into the existing docs, even though that one is empty.
    EXPECT_EQ(contents(destination + "/docs 2/a.txt"), "alpha");
    EXPECT_EQ(contents(destination + "/docs 2/sub/b.txt"), "beta");
    EXPECT_TRUE(QDir(destination + "/docs").isEmpty());
}

// Extracts into a path that is a file, so that each write fails, and checks that the failures
// reach both the signal and a message.
TEST_F(Pane, TheOwnExtractionReportsWhatCouldNotBeWritten)
{
    listed(docsZip());
    select({{"docs"}, {"top.txt"}});
    // A file where the folder should be: nothing can be written there.
    const QString destination = dir.filePath("not-a-folder");
    writeFile(destination, "file");
    QSignalSpy finished(pane, &ORArchiveContentsViewController::extractionFinished);
    pane->extractBeing(destination);
    ASSERT_TRUE(finished.wait(20000));
    const QStringList failures = finished.first().first().toStringList();
    // There is one failure for each selected row, docs and top.txt, and not one for each of the
    // three files.
    EXPECT_EQ(failures.size(), 2);
    ASSERT_TRUE(QTest::qWaitFor([] { return !openMessages().isEmpty(); }));
    EXPECT_TRUE(openMessages().first().contains("top.txt"));
}

// Runs a drag without a mouse: performDrag is replaced by a function that takes the URLs and
// reports a cancelled drag.
TEST_F(Pane, DragOutCarriesRealFilesAndACancelledDragDoesNothing)
{
    listed(docsZip());
    select({{"docs"}, {"top.txt"}});
    QList<QUrl> urls;
    // Called from within beginDrag(). The URLs are copied out, because the test needs them after
    // the call has ended.
    pane->outlineView()->performDrag = [&](QMimeData *data) {
        urls = data->urls();
        return Qt::IgnoreAction; // the user cancels
    };
    pane->outlineView()->beginDrag();
    // One URL for each selected row: docs goes as a folder, and its files are not listed singly.
    ASSERT_EQ(urls.size(), 2);
    QStringList names;
    for (const QUrl &url : urls) {
        ASSERT_TRUE(url.isLocalFile());
        names << QFileInfo(url.toLocalFile()).fileName();
        // Staged privately, never in a folder of the user's.
        EXPECT_TRUE(url.toLocalFile().startsWith(runtime.path() + "/tarnvale/"));
    }
    names.sort();
    EXPECT_EQ(names, (QStringList{"docs", "top.txt"}));
    // Read after the drag has ended, so the staged files hold full contents and are still there
    // after a cancelled drag.
    for (const QUrl &url : urls) {
        if (url.fileName() == "docs")
            EXPECT_EQ(contents(url.toLocalFile() + "/sub/b.txt"), "beta");
        else
            EXPECT_EQ(contents(url.toLocalFile()), "top");
    }
    // The cancelled drag started no job and wrote nothing anywhere else.
    EXPECT_TRUE(whole.isEmpty());
    EXPECT_TRUE(selected.isEmpty());
    EXPECT_EQ(pane->state(), ORArchiveContentsViewController::Listed);
    // The tree takes no drops of what it staged: the drag dropped back onto it does nothing.
    const QByteArray before = contents(dir.filePath("docs.zip"));
    QMimeData back;
    back.setUrls(urls);
    QWidget *viewport = pane->outlineView()->viewport();
    // The middle of a row that exists, in viewport coordinates, so a refusal is not due to an
    // empty spot.
    const QPoint at = pane->outlineView()->visualRect(row({"docs"})).center();
    QDragEnterEvent enter(at, Qt::CopyAction, &back, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    EXPECT_FALSE(enter.isAccepted());
    // The drop is sent although the enter was refused, so the tree has to refuse it by itself as
    // well. sendEvent() delivers at once, and the answer can be read from the event right after
    // it.
    QDropEvent drop(at, Qt::CopyAction, &back, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(pane->state(), ORArchiveContentsViewController::Listed);
    EXPECT_EQ(contents(dir.filePath("docs.zip")), before);
}

TEST_F(Pane, OpeningAFileHandsARealCopyToTheDesktop)
{
    listed(docsZip());
    QSignalSpy opened(pane, &ORArchiveContentsViewController::itemOpened);
    select({{"docs", "a.txt"}});
    // Return on the selected row opens it; no button is involved.
    QTest::keyClick(pane->outlineView(), Qt::Key_Return);
    ASSERT_TRUE(opened.wait(20000));
    ASSERT_EQ(desktop.files.size(), 1);
    // The file is read back from the path given to the desktop, so it must be complete by the time
    // it is handed over.
    EXPECT_EQ(contents(desktop.files.first()), "alpha");
    // The copy lies below the runtime folder and not next to the archive.
    EXPECT_TRUE(desktop.files.first().startsWith(runtime.path() + "/tarnvale/"));
}

TEST_F(Pane, PreviewShowsEachKindAndOffersOpenAboveTheLimit)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::green);
    // QImage::save() creates no folders, so src has to exist first.
    QDir().mkpath(dir.filePath("src"));
    ASSERT_TRUE(image.save(dir.filePath("src/photo.png")));
    writeFile(dir.filePath("src/notes.txt"), "hello preview");
    {
        // The painter is destroyed before the writer, and both before the block ends, so the PDF
        // is complete when it is zipped.
        QPdfWriter pdf(dir.filePath("src/manual.pdf"));
        QPainter painter(&pdf);
        painter.drawText(100, 100, "manual");
    }
    {
        QFile big(dir.filePath("src/big.log"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // 64 * 1,048,576 + 1 = 67,108,865 bytes, one byte more than 64 MiB, so the file lies just
        // above the limit.
        ASSERT_TRUE(big.resize((qint64(64) << 20) + 1));
    }
    listed(zipOf(dir.path(), "kinds.zip", {"photo.png", "notes.txt", "manual.pdf", "big.log"}));
    // This local hides the fixture's window of the same name; within this test, window means the
    // preview.
    ORPreviewWindow *window = ORPreviewWindow::shared();
    struct Case
    {
        const char *name;
        ORPreviewWindow::Page page;
    };
    // The preview stays open from one case to the next. Space on another row has to show that row,
    // while Space on the same row closes the window, as checked after the loop.
    for (const Case &c : {Case{"photo.png", ORPreviewWindow::ImagePage},
                          Case{"notes.txt", ORPreviewWindow::TextPage},
                          Case{"manual.pdf", ORPreviewWindow::PdfPage},
                          Case{"big.log", ORPreviewWindow::IconPage}}) {
        select({{c.name}});
        // A new spy in each round starts at zero, so the preview of the case before cannot be
        // counted.
        QSignalSpy shown(pane, &ORArchiveContentsViewController::previewShown);
        QTest::keyClick(pane->outlineView(), Qt::Key_Space);
        ASSERT_TRUE(shown.count() > 0 || shown.wait(20000)) << c.name;
        EXPECT_EQ(window->currentPage(), c.page) << c.name;
        // The title bar shows the name without its extension.
        EXPECT_EQ(window->title(), QString(c.name).section('.', 0, 0));
    }
    // big.log was the last case, so the window still holds its content: a message in place of
    // text.
    EXPECT_EQ(window->content().text, QString()) << "nothing read above the limit";
    EXPECT_FALSE(window->content().message.isEmpty());
    // Space again on the same row closes the preview.
    QTest::keyClick(pane->outlineView(), Qt::Key_Space);
    EXPECT_FALSE(window->isVisible());

    select({{"notes.txt"}});
    QSignalSpy shown(pane, &ORArchiveContentsViewController::previewShown);
    // Does the same as Space, and opens the window again after it was closed above.
    pane->togglePreview();
    ASSERT_TRUE(shown.wait(20000));
    EXPECT_EQ(window->content().text, "hello preview");
}

TEST_F(Pane, DropTargetsTakeOneSupportedArchiveInAnyLetterCase)
{
    // Builds the data of a file drop. The caller owns the result, which is why it is put into a
    // unique_ptr below.
    auto urls = [&](const QStringList &names) {
        auto *data = new QMimeData;
        QList<QUrl> list;
        for (const QString &name : names)
            list << QUrl::fromLocalFile(dir.filePath(name));
        data->setUrls(list);
        return data;
    };
    // The folder is created for real, so that its refusal is tested on a folder and not on a
    // missing path. The other names of the table are not created, so their verdicts cannot depend
    // on contents.
    QDir().mkpath(dir.filePath("photos"));
    struct Case
    {
        QStringList names;
        ORArchiveDrop::Verdict verdict;
    };
    // Upper case counts like lower case. The numbered endings are not all alike: r05 is taken and
    // r09 is refused. With two files the count decides, although a.zip alone would be accepted.
    for (const Case &c :
         {Case{{"a.zip"}, ORArchiveDrop::Accepted}, Case{{"DATA.ZIP"}, ORArchiveDrop::Accepted},
          Case{{"backup.r05"}, ORArchiveDrop::Accepted},
          Case{{"backup.r09"}, ORArchiveDrop::NotAnArchive},
          Case{{"notes.txt"}, ORArchiveDrop::NotAnArchive},
          Case{{"photos"}, ORArchiveDrop::NotAnArchive},
          Case{{"a.zip", "b.rar"}, ORArchiveDrop::SeveralFiles}}) {
        std::unique_ptr<QMimeData> data(urls(c.names));
        EXPECT_EQ(ORArchiveDrop::evaluate(data.get(), nullptr), c.verdict)
            << c.names.join(",").toStdString();
    }
    QMimeData text;
    text.setText("just text");
    // Text without URLs has a verdict of its own, apart from files that are no archive.
    EXPECT_EQ(ORArchiveDrop::evaluate(&text, nullptr), ORArchiveDrop::NotFiles);

    // A real drop on the pane's drop area lists the archive; a refused one says why.
    const QString archive = docsZip();
    auto *target = child<ORDropArchiveView>("dropView");
    ASSERT_NE(target, nullptr);
    std::unique_ptr<QMimeData> two(urls({"a.zip", "b.rar"}));
    // A refusal shows in the return value and in a message that is open as soon as the call
    // returns.
    EXPECT_FALSE(target->performDrop(two.get()));
    EXPECT_EQ(openMessages(), QStringList{"ONLY preview one archive at a time"});
    // The box is closed, so that it does not stand over the drop that follows.
    closeMessages();
    QMimeData one;
    one.setUrls({QUrl::fromLocalFile(archive)});
    // True says only that the drop was taken; the listing itself follows through the event loop.
    EXPECT_TRUE(target->performDrop(&one));
    EXPECT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
}

// The picture is a drop target of its own, so it is tested with one refused and one accepted drop
// like the area around it.
TEST_F(Pane, TheDropAreasPictureTakesAnArchiveToo)
{
    auto *picture = child<ORDropArchiveImageView>("dropImageView");
    ASSERT_NE(picture, nullptr);
    QMimeData text;
    text.setText("just text");
    EXPECT_FALSE(picture->performDrop(&text));
    // Closes what the refusal may have opened; which message it is does not matter here.
    closeMessages();
    QMimeData one;
    one.setUrls({QUrl::fromLocalFile(docsZip())});
    EXPECT_TRUE(picture->performDrop(&one));
    EXPECT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
}

TEST_F(Pane, TheTabbedWindowHoldsTheBrowserAsItsExtractTab)
{
    // Checked first because the lines below use tab 0.
    ASSERT_EQ(window.panes().size(), 1);
    EXPECT_EQ(window.currentPane(), pane);
    EXPECT_EQ(window.tabAction(0)->text(), "Extract");
    EXPECT_TRUE(window.tabAction(0)->isChecked());
    // The help window is asked for through the pane, and it must be there and visible when the
    // call returns.
    pane->toggleHowToUse();
    ASSERT_NE(pane->howtousWindow(), nullptr);
    EXPECT_TRUE(pane->howtousWindow()->isVisible());
    EXPECT_FALSE(pane->howtousWindow()->findChild<QLabel *>()->text().isEmpty());
}

TEST_F(Pane, NamesOfUnknownEncodingAreAskedForWithLiveSamples)
{
    const QString japanese = QStringLiteral("日本語の資料.txt");
    const QByteArray raw = OREncodings::encode(japanese, OREncodings::ShiftJIS);
    // Python's zipfile would encode the name itself and mark it as UTF-8. The subclass hands back
    // the raw bytes and leaves the flags as they are, so nothing in the archive tells the
    // encoding. The bytes travel as hex digits, which keeps the script plain ASCII.
    const QString archive = pythonArchive(dir.path(), "sjis.zip",
                                          QString(R"(
import zipfile
raw = bytes.fromhex('%1')
class RawName(zipfile.ZipInfo):
    __slots__ = ()
    def _encodeFilenameFlags(self):
        return raw, self.flag_bits
with zipfile.ZipFile('{out}', 'w') as z:
    z.writestr(RawName('placeholder'), b'hello')
)")
                                              .arg(QString::fromLatin1(raw.toHex())));
    ORPrefsDefault::setFileEncode(0);
    ORPrefsDefault::setAutoThreshold(101); // no detection is sure enough
    pane->getArchiveContainerWithPath(archive);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::AskingEncoding));
    auto *popup = child<OREncodePopButton>("btnEncodePopButton");
    // Choosing an entry is enough to renew the sample; the button below is needed only to list.
    ASSERT_TRUE(popup->selectItemWithTag(OREncodings::ShiftJIS));
    EXPECT_EQ(child<QLabel>("encodingSamples")->text(), japanese);
    child<QPushButton>("encodingListButton")->click();
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
    // The full name comes back from the bytes, so the choice in the popup also reached the tree.
    EXPECT_TRUE(row({japanese}).isValid());
}

TEST_F(Pane, EscapeCancelsTheEncodingBarReturnListsAndTheChoiceIsOfferedFirstAgain)
{
    const QString japanese = QStringLiteral("日本語の資料.txt");
    const QByteArray raw = OREncodings::encode(japanese, OREncodings::ShiftJIS);
    const QString archive = pythonArchive(dir.path(), "names.zip",
                                          QString(R"(
import zipfile
raw = bytes.fromhex('%1')
class RawName(zipfile.ZipInfo):
    __slots__ = ()
    def _encodeFilenameFlags(self):
        return raw, self.flag_bits
with zipfile.ZipFile('{out}', 'w') as z:
    z.writestr(RawName('placeholder'), b'hello')
)")
                                              .arg(QString::fromLatin1(raw.toHex())));
    ORPrefsDefault::setFileEncode(0);
    ORPrefsDefault::setAutoThreshold(101); // no detection is sure enough
    auto *popup = child<OREncodePopButton>("btnEncodePopButton");

    pane->getArchiveContainerWithPath(archive);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::AskingEncoding));
    EXPECT_TRUE(popup->hasFocus());
    // Kept to compare with the offers after a cancelled and after a confirmed question.
    const qint64 offered = popup->selectedTag();
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_EQ(pane->state(), ORArchiveContentsViewController::Empty);

    // Nothing chosen yet: the same first offer. Another one chosen, Return lists.
    pane->getArchiveContainerWithPath(archive);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::AskingEncoding));
    // Escape saves no choice, so the second question starts from the same entry.
    EXPECT_EQ(popup->selectedTag(), offered);
    qint64 other = 0;
    // Going from the end favours an entry far from the top, so that its later move to first place
    // is a real change. Separators, tag 0 and the offered entry are passed over.
    for (int i = popup->count() - 1; i >= 0 && other == 0; --i) {
        if (!popup->isSeparatorAt(i) && popup->tagAt(i) != offered && popup->tagAt(i) != 0)
            other = popup->tagAt(i);
    }
    ASSERT_NE(other, 0);
    // findData() gives -1 for a missing entry and 0 for the first, so a value above 0 rules out
    // both.
    ASSERT_GT(popup->findData(other, OREncodePopButton::TagRole), 0);
    ASSERT_TRUE(popup->selectItemWithTag(other));
    // The chosen encoding need not be the right one for these bytes. What counts is that the tree
    // shows the very text the sample promised.
    const QString sample = child<QLabel>("encodingSamples")->text();
    QTest::keyClick(popup, Qt::Key_Return);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
    EXPECT_TRUE(row({sample}).isValid());

    // Listed again in this run: that choice comes first and is selected.
    pane->getArchiveContainerWithPath(archive);
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::AskingEncoding));
    // Compare with the index above 0 before: the confirmed choice was moved to the top, and the
    // next line shows that it is selected too.
    EXPECT_EQ(popup->tagAt(0), other);
    EXPECT_EQ(popup->selectedTag(), other);
    EXPECT_EQ(child<QLabel>("encodingSamples")->text(), sample);
    child<QPushButton>("encodingListButton")->click();
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
    EXPECT_TRUE(row({sample}).isValid());
}

TEST_F(Pane, ClearingTheSearchRestoresTheSortOrder)
{
    // Natural order differs from the order of the bytes: "a" before "B", "b2" before "b10".
    for (const char *name : {"B.txt", "a.txt", "b10.txt", "b2.txt"})
        writeFile(dir.filePath(QStringLiteral("src/") + name), QByteArray(name));
    writeFile(dir.filePath("src/zdir/x.txt"), "x");
    // 5000 bytes against 5 to 7 in the other files at this level, so the order by size has one
    // clear first file.
    writeFile(dir.filePath("src/big.txt"), QByteArray(5000, 'b'));
    listed(
        zipOf(dir.path(), "order.zip", {"b2.txt", "big.txt", "B.txt", "zdir", "b10.txt", "a.txt"}));
    // Asks the model anew on each call, so the same helper shows the rows before, during and after
    // a search.
    auto names = [&] {
        QAbstractItemModel *view = pane->outlineView()->model();
        QStringList shown;
        for (int r = 0; r < view->rowCount(view->index(0, 0)); ++r)
            shown << view->index(r, 0, view->index(0, 0)).data().toString();
        return shown;
    };
    // Shows each sorting rule once: the folder first, "a" before "B" whatever the case, 2 before
    // 10 as numbers, and digits before letters in "b10" and "big".
    const QStringList byName{"zdir", "a.txt", "B.txt", "b2.txt", "b10.txt", "big.txt"};
    EXPECT_EQ(names(), byName);
    auto *search = child<QLineEdit>("searchField");
    QTest::keyClicks(search, "b1");
    EXPECT_EQ(names(), QStringList{"b10.txt"});
    // An emptied filter must bring the rows back in sorted order and not in the order of the
    // archive.
    search->clear();
    EXPECT_EQ(names(), byName);

    // A header's order holds too: the largest file first (folders before files).
    pane->outlineView()->sortByColumn(ORArchiveTreeModel::SizeColumn, Qt::DescendingOrder);
    const QStringList bySize = names();
    // zdir keeps position 0 even in descending order, so the largest file stands at 1.
    EXPECT_EQ(bySize.at(1), "big.txt");
    // The filter changes but hides no file, as each name ends in .txt. The order chosen by the
    // header has to survive both the typing and the clearing.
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
    // A folder's date and size cells stay empty; the file below shows that the date column is
    // otherwise filled.
    EXPECT_TRUE(
        folder.siblingAtColumn(ORArchiveTreeModel::ModifiedColumn).data().toString().isEmpty());
    EXPECT_TRUE(folder.siblingAtColumn(ORArchiveTreeModel::SizeColumn).data().toString().isEmpty());
    EXPECT_FALSE(
        file.siblingAtColumn(ORArchiveTreeModel::ModifiedColumn).data().toString().isEmpty());

    // Clicks where the delegate places its button in the date cell. The same spot is used for a
    // folder, to show that nothing reacts there. A failed ASSERT_ in the lambda ends only the
    // lambda.
    auto clickButtonOf = [&](const QModelIndex &index) {
        const QRect cell =
            tree->visualRect(index.siblingAtColumn(ORArchiveTreeModel::ModifiedColumn));
        ASSERT_FALSE(cell.isEmpty());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          ORPreviewButtonDelegate::buttonRect(cell).center());
    };
    QSignalSpy shown(pane, &ORArchiveContentsViewController::previewShown);
    clickButtonOf(folder);
    // Gives a preview that was started by mistake some time to report itself.
    QTest::qWait(50);
    EXPECT_EQ(shown.count(), 0) << "a folder row has no preview button";

    clickButtonOf(file);
    // Either the signal came during the click, or it is waited for; wait() alone would miss the
    // first case.
    ASSERT_TRUE(shown.count() > 0 || shown.wait(20000));
    ORPreviewWindow *preview = ORPreviewWindow::shared();
    EXPECT_TRUE(preview->isVisible());
    // The title is the name without .txt, while the text checked on the next line is the file's
    // content; both happen to be "top".
    EXPECT_EQ(preview->title(), "top");
    EXPECT_EQ(preview->content().text, "top");
    // The click on the button also has to leave its row as the only selected one.
    EXPECT_EQ(pane->selectedNodes().size(), 1);
    // The same button again closes it.
    clickButtonOf(file);
    EXPECT_FALSE(preview->isVisible());
}

// Both ways end at the same callback, so the counter goes from 1 to 2.
TEST_F(Pane, TheSettingsButtonAndTheCannotBeShownMessageOpenPreferences)
{
    QTest::mouseClick(child<QToolButton>("btnSettings"), Qt::LeftButton);
    EXPECT_EQ(preferences, 1);

    writeFile(dir.filePath("broken.zip"), "no archive at all");
    pane->getArchiveContainerWithPath(dir.filePath("broken.zip"));
    ASSERT_TRUE(QTest::qWaitFor([] { return !openMessages().isEmpty(); }));
    QMessageBox *box = window.findChild<QMessageBox *>();
    ASSERT_NE(box, nullptr);
    // Relies on the order of buttons(): the first one has to be the one that opens Preferences.
    QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
    EXPECT_EQ(preferences, 2);
}

TEST_F(Pane, TheEmptyPaneSaysWhatADropDoesAndOffersOpenArchive)
{
    // Listing on: a drop lists. Off: a drop extracts, Open Archive… still lists.
    auto *text = child<QLabel>("dropView");
    EXPECT_EQ(text->text(), "Drop an archive here to see what it holds");
    pane->toggleHowToUse();
    // The pointer is used again after the second toggle, so the pane has to keep this window and
    // renew its text.
    auto *help = pane->howtousWindow()->findChild<QLabel *>("howToUseText");
    EXPECT_TRUE(help->text().startsWith("Drop an archive on this pane to see what it holds"))
        << help->text().toStdString();

    const QString archive = docsZip();
    // Changed in Preferences while the pane is shown: it says so when shown again.
    ORPrefsDefault::setListArchive(false);
    // The label is renewed when the pane is shown, so hiding and showing stands for coming back
    // from Preferences.
    window.hide();
    window.show();
    EXPECT_EQ(text->text(),
              "Drop an archive here to extract it at once, or open one to see what it holds");
    pane->toggleHowToUse();
    EXPECT_TRUE(help->text().startsWith("An archive dropped on this pane is extracted at once"))
        << help->text().toStdString();

    auto *open = child<QPushButton>("btnOpenArchive");
    ASSERT_TRUE(open->isVisible());
    QTest::mouseClick(open, Qt::LeftButton);
    QFileDialog *panel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        panel = window.findChild<QFileDialog *>("openArchivePanel");
        return panel && panel->isVisible();
    }));
    panel->selectFile(archive);
    // accept() is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(panel, "accept");
    ASSERT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
    // Listing is still off here, so a dropped archive would be extracted; one opened by the button
    // is listed regardless.
    EXPECT_TRUE(whole.isEmpty()) << "opened to be listed, not extracted";
    EXPECT_TRUE(row({"docs", "a.txt"}).isValid());
}

TEST_F(Pane, ExtractionsAndOpeningSayWhatHappened)
{
    auto *note = child<QLabel>("noteLine");
    const QString tar = dir.filePath("docs.tar");
    writeFile(dir.filePath("src/docs/a.txt"), "alpha");
    writeFile(dir.filePath("src/docs/sub/b.txt"), "beta");
    // A folder without files, for the case where a selection leads to nothing.
    QDir().mkpath(dir.filePath("src/empty"));
    runTool(dir.filePath("src"), "bsdtar", {"-cf", tar, "docs", "empty"});
    listed(tar);
    EXPECT_TRUE(note->text().isEmpty());
    select({{"docs"}});
    child<QPushButton>("btnExtractSelected")->click();
    // The count is of files: a.txt and sub/b.txt, while the folder sub is not counted.
    EXPECT_EQ(note->text(), "Extracting 2 file(s): the task window shows the job.");
    select({{"empty"}});
    child<QPushButton>("btnExtractSelected")->click();
    // Still the one job from the step before: with no file below the selection the callback is not
    // called at all.
    EXPECT_EQ(selected.size(), 1) << "nothing to extract in an empty folder";
    EXPECT_EQ(note->text(), "Nothing to extract: the selected folders hold no files.");
    child<QPushButton>("btnExtract")->click();
    EXPECT_EQ(note->text(), "Extracting the whole archive: the task window shows the job.");

    // The pane's own extraction (zip) says where it wrote, in the pane and on the desktop.
    listed(docsZip());
    EXPECT_TRUE(note->text().isEmpty()) << "a new listing starts without a note";
    select({{"docs"}, {"top.txt"}});
    const QString destination = dir.filePath("out");
    QDir().mkpath(destination);
    QSignalSpy finished(pane, &ORArchiveContentsViewController::extractionFinished);
    pane->extractBeing(destination);
    ASSERT_TRUE(finished.wait(20000));
    // Here the count is of selected rows, docs and top.txt, although three files were written.
    EXPECT_EQ(note->text(), QString("Extracted 2 item(s) into \"%1\".").arg(destination));
    ASSERT_EQ(notifier.notes.size(), 1);
    // The notification carries the destination as its third part.
    EXPECT_EQ(notifier.notes.first().at(2), destination);

    // Opening a file of a type no application takes says so and hands nothing over.
    desktop.openable = false;
    select({{"top.txt"}});
    QTest::keyClick(pane->outlineView(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([] { return !openMessages().isEmpty(); }, 20000));
    EXPECT_TRUE(openMessages().first().startsWith("No application is set up to open \"top.txt\""))
        << openMessages().first().toStdString();
    // The refusal has to come before the file is handed over, so the recorder's list stays empty.
    EXPECT_TRUE(desktop.files.isEmpty());
    // The same text stays in the pane, so it can still be read after the box is closed.
    EXPECT_EQ(note->text(), openMessages().first());
}
