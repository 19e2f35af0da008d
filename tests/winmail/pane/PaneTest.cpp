// The winmail pane with real decodes: its states, the message header and text, the
// outline, preview, opening, saving with free names and failures, clearing, and its
// private output folders.
#include "platform/ORDesktop.h"
#include "platform/ORTempFolder.h"
#include "shared/ORElidedLabel.h"
#include "shared/ORPreviewButtonDelegate.h"
#include "shared/ORPreviewWindow.h"
#include "shared/ORProgressOverlay.h"
#include "winmail/ORWinmailOutputFolder.h"
#include "winmail/ORWinmailTreeModel.h"
#include "winmail/ORWinmailViewController.h"
#include "winmail/decoder_test_support.h"
#include "winmail/mail_builder.h"
#include "winmail/message_builder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tnef_test;

namespace {

class OpenRecorder : public ORDesktop
{
public:
    bool moveToTrash(const QString &, const QStringList &) override { return false; }
    void openFolder(const QString &) override {}
    void revealItem(const QString &) override {}
    void openFile(const QString &path) override { opened << path; }
    bool canOpenFile(const QString &) override { return openable; }
    QStringList opened;
    bool openable = true;
};

class WinmailPane : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        ORDesktop::setInstance(&desktop);
        pane = std::make_unique<ORWinmailViewController>();
        pane->resize(900, 600);
        pane->show();
    }
    void TearDown() override
    {
        closeAlerts();
        if (ORPreviewWindow::shared()->isVisible())
            ORPreviewWindow::shared()->close();
        pane.reset();
        ORDesktop::setInstance(nullptr);
    }

    QString write(const QString &name, const Bytes &bytes)
    {
        const QString path = files.filePath(name);
        write_file(path.toStdString(), bytes);
        return path;
    }

    // Opens path as a drop does and waits for the decode.
    bool open(const QString &path)
    {
        QSignalSpy finished(pane.get(), &ORWinmailViewController::decodeFinished);
        pane->getFilePath(path);
        EXPECT_TRUE(finished.count() > 0 || finished.wait(20000));
        return finished.count() > 0 && finished.last().first().toBool();
    }

    QMessageBox *alert() const { return pane->window()->findChild<QMessageBox *>(); }
    void closeAlerts()
    {
        for (QMessageBox *box : pane->window()->findChildren<QMessageBox *>()) {
            box->done(0);
            delete box;
        }
    }
    void clickAlertButton(const QString &text)
    {
        QMessageBox *box = alert();
        ASSERT_NE(box, nullptr);
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == text) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no button " << text.toStdString();
    }
    // The items of the message: the rows below the top row.
    QStringList topNames() const
    {
        QStringList names;
        const QModelIndex top = pane->model()->index(0, 0);
        for (int row = 0; row < pane->model()->rowCount(top); ++row)
            names << pane->model()->index(row, 0, top).data().toString();
        return names;
    }
    QModelIndex rowNamed(const QString &name) const
    {
        const auto found = pane->model()->match(pane->model()->index(0, 0), Qt::DisplayRole, name,
                                                1, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? QModelIndex() : found.first();
    }
    template <typename T> T *child(const char *name) const
    {
        return pane->findChild<T *>(QString::fromLatin1(name));
    }
    // Answers the pane's open or save panel with path.
    void answerPanel(const QString &path)
    {
        QFileDialog *panel = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (panel = pane->window()->findChild<QFileDialog *>()) != nullptr; }));
        panel->selectFile(path);
        QMetaObject::invokeMethod(panel, "accept");
    }
    QStringList save(std::function<void()> start, const QString &answer)
    {
        QSignalSpy saved(pane.get(), &ORWinmailViewController::saveFinished);
        start();
        answerPanel(answer);
        EXPECT_TRUE(saved.wait(20000));
        return saved.isEmpty() ? QStringList{QStringLiteral("no save")}
                               : saved.last().first().toStringList();
    }

    static MessageParts quarterly()
    {
        MessageParts inner;
        inner.subject = "Re: Budget";
        inner.body = "See the sheet.";
        inner.files = {{"budget.csv", "a,b\n1,2\n"}};
        MessageParts m;
        m.subject = "Quarterly figures";
        m.sender_name = "Erika Mustermann";
        m.sender_address = "erika@example.org";
        m.body = "Hello,\r\nthe figures are attached.\r\n";
        m.files = {{"Untitled Attachment", "one"},
                   {"Untitled Attachment", "two"},
                   {"Gr\xfc\xdf"
                    "e.txt",
                    "hallo"},
                   {"empty.txt", ""}};
        m.embedded = {message_stream(inner)};
        return m;
    }

    QTemporaryDir runtime;
    QTemporaryDir config;
    QTemporaryDir files;
    OpenRecorder desktop;
    std::unique_ptr<ORWinmailViewController> pane;
};

} // namespace

TEST_F(WinmailPane, EmptyDecodingListingAndFailedStates)
{
    EXPECT_EQ(pane->state(), ORWinmailViewController::Empty);
    EXPECT_TRUE(child<QWidget>("dropColorView")->isVisible());
    EXPECT_FALSE(child<QWidget>("listContentView")->isVisible());
    EXPECT_FALSE(child<QPushButton>("btnView")->isVisible());
    for (const char *button : {"btnExtract", "btnClear", "btnQuick", "btnSaveAll"})
        EXPECT_FALSE(child<QPushButton>(button)->isEnabled()) << button;

    const QString dat = write(QStringLiteral("winmail.dat"), message_stream(quarterly()));
    QSignalSpy finished(pane.get(), &ORWinmailViewController::decodeFinished);
    pane->getFilePath(dat);
    // The decode runs behind the overlay.
    EXPECT_EQ(pane->state(), ORWinmailViewController::Decoding);
    EXPECT_TRUE(pane->HUD()->isVisible());
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_TRUE(finished.last().first().toBool());

    EXPECT_EQ(pane->state(), ORWinmailViewController::Listing);
    EXPECT_FALSE(pane->HUD()->isVisible());
    EXPECT_FALSE(child<QWidget>("dropColorView")->isVisible());
    EXPECT_TRUE(child<QWidget>("listContentView")->isVisible());
    EXPECT_TRUE(child<QPushButton>("btnView")->isVisible());
    EXPECT_TRUE(child<QPushButton>("btnExtract")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("btnQuick")->isEnabled()) << "no file selected yet";
    // Both "Untitled Attachment" items, the code page name in UTF-8, the embedded
    // message as a folder; the empty file is not listed.
    EXPECT_EQ(topNames(), (QStringList{"Re: Budget", QString::fromUtf8("Grüße.txt"), "MailBody.txt",
                                       "Untitled Attachment", "Untitled Attachment.1"}));
    // One top row, the opened file, expanded; no size on it nor on the folder.
    ASSERT_EQ(pane->model()->rowCount(), 1);
    const QModelIndex top = pane->model()->index(0, 0);
    EXPECT_EQ(top.data().toString(), "winmail.dat");
    EXPECT_EQ(top.data(ORWinmailTreeModel::PathRole).toString(), pane->destPath());
    EXPECT_TRUE(pane->outlineView()->isExpanded(top));
    EXPECT_TRUE(top.siblingAtColumn(ORWinmailTreeModel::SizeColumn).data().toString().isEmpty());
    const QModelIndex folder = rowNamed(QStringLiteral("Re: Budget"));
    ASSERT_TRUE(folder.isValid());
    EXPECT_EQ(folder.parent(), top);
    EXPECT_EQ(pane->model()->rowCount(folder), 2);
    EXPECT_TRUE(folder.siblingAtColumn(ORWinmailTreeModel::SizeColumn).data().toString().isEmpty());
    EXPECT_EQ(rowNamed(QStringLiteral("Untitled Attachment")).siblingAtColumn(1).data().toString(),
              QStringLiteral("3 B"));
    EXPECT_EQ(child<QLabel>("subjectLabel")->text(), QStringLiteral("Quarterly figures"));
    EXPECT_EQ(child<QLabel>("senderLabel")->text(),
              QStringLiteral("From: Erika Mustermann <erika@example.org>"));
    EXPECT_FALSE(child<QLabel>("dateLabel")->text().isEmpty());
    EXPECT_EQ(child<QPlainTextEdit>("bodyTextView")->toPlainText(),
              QStringLiteral("Hello,\nthe figures are attached."));
    EXPECT_TRUE(child<QWidget>("quickLookView")->isVisible());

    // Private output in the program's temporary folder.
    const QString out = pane->destPath();
    EXPECT_TRUE(out.startsWith(ORTempFolder::programFolder() + QStringLiteral("/winmail")));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(out).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // Not a winmail file: the alert, and the empty pane.
    EXPECT_FALSE(open(write(QStringLiteral("notes.dat"), "just some notes\n")));
    EXPECT_EQ(pane->state(), ORWinmailViewController::Empty);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->informativeText(),
              QStringLiteral("DO NOT support the format of \"notes.dat\" or FILE CORRUPTION!"));
    closeAlerts();

    // A mail without a winmail.dat part says so.
    EXPECT_FALSE(open(
        write(QStringLiteral("plain.eml"), mail("Subject: hi\r\n", {text_part("no attachment")}))));
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->informativeText(),
              QStringLiteral("The mail \"plain.eml\" holds no winmail.dat attachment."));
    closeAlerts();

    // A mail with one: its header names the message.
    Bytes tnef = message_stream({"", "", "", "text", {{"a.txt", "A"}}, {}});
    ASSERT_TRUE(open(write(QStringLiteral("forwarded.EML"),
                           mail("From: Ann <ann@example.org>\r\nSubject: Fwd: files\r\n",
                                {text_part("see attached"), tnef_part(tnef)}))));
    EXPECT_EQ(child<QLabel>("subjectLabel")->text(), QStringLiteral("Fwd: files"));
    EXPECT_EQ(topNames(), (QStringList{"a.txt", "MailBody.txt"}));
}

TEST_F(WinmailPane, EachOpeningHasItsOwnFolderAndEarlierRunsAreRemoved)
{
    const QString dat = write(QStringLiteral("winmail.dat"), message_stream(quarterly()));
    ASSERT_TRUE(open(dat));
    const QString first = pane->destPath();
    // Clearing keeps the folder; opening the same file again decodes into a new one.
    pane->clearAllFiles();
    EXPECT_EQ(pane->state(), ORWinmailViewController::Empty);
    EXPECT_TRUE(QFileInfo(first).isDir());
    ASSERT_TRUE(open(dat));
    const QString second = pane->destPath();
    EXPECT_NE(first, second);

    // A folder of an earlier run goes at the next start; this run's folders stay.
    const QString earlier = ORTempFolder::programFolder() + QStringLiteral("/winmailOLD123");
    ASSERT_TRUE(QDir().mkpath(earlier + QStringLiteral("/inner")));
    write_file((earlier + QStringLiteral("/inner/x.txt")).toStdString(), "x");
    const QString listing = ORTempFolder::programFolder() + QStringLiteral("/listing-1");
    ASSERT_TRUE(QDir().mkpath(listing));
    EXPECT_EQ(ORWinmailOutputFolder::removeEarlierFolders(), 1);
    EXPECT_FALSE(QFileInfo::exists(earlier));
    EXPECT_TRUE(QFileInfo(first).isDir());
    EXPECT_TRUE(QFileInfo(second).isDir());
    EXPECT_TRUE(QFileInfo(listing).isDir()) << "only winmail folders are the pane's";
}

TEST_F(WinmailPane, PreviewOpenAndClear)
{
    ASSERT_TRUE(open(write(QStringLiteral("winmail.dat"), message_stream(quarterly()))));
    QTreeView *tree = pane->outlineView();
    const QModelIndex text = rowNamed(QString::fromUtf8("Grüße.txt"));
    ASSERT_TRUE(text.isValid());
    tree->setCurrentIndex(text);
    EXPECT_TRUE(child<QPushButton>("btnQuick")->isEnabled());

    // The button shows the shared preview window; Space closes it again.
    QTest::mouseClick(child<QPushButton>("btnQuick"), Qt::LeftButton);
    ORPreviewWindow *preview = ORPreviewWindow::shared();
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->isVisible(); }));
    EXPECT_EQ(preview->title(), QString::fromUtf8("Grüße"));
    EXPECT_EQ(preview->currentPage(), ORPreviewWindow::TextPage);
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preview->isVisible(); }));
    QTest::keyClick(tree, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->isVisible(); }));
    preview->close();

    // The row's own preview button.
    const QModelIndex budgetFolder = rowNamed(QStringLiteral("Re: Budget"));
    tree->expand(budgetFolder);
    const QModelIndex csv = rowNamed(QStringLiteral("budget.csv"));
    ASSERT_TRUE(csv.isValid());
    const QRect cell = tree->visualRect(csv.siblingAtColumn(ORWinmailTreeModel::PreviewColumn));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      ORPreviewButtonDelegate::buttonRect(cell).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->isVisible(); }));
    EXPECT_EQ(preview->title(), QStringLiteral("budget"));
    // Pressed again, it closes the preview; folder rows have none.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      ORPreviewButtonDelegate::buttonRect(cell).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preview->isVisible(); }));
    const QRect folderCell =
        tree->visualRect(budgetFolder.siblingAtColumn(ORWinmailTreeModel::PreviewColumn));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      ORPreviewButtonDelegate::buttonRect(folderCell).center());
    QTest::qWait(50);
    EXPECT_FALSE(preview->isVisible());

    // A double-click opens the file with the desktop's application.
    const QRect row = tree->visualRect(text);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(desktop.opened, QStringList{text.data(ORWinmailTreeModel::PathRole).toString()});

    // Clearing asks first; "No" keeps the list, "Yes" empties it.
    pane->toggleClearAll();
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->informativeText(), QStringLiteral("Are you sure to remove all files?"));
    clickAlertButton(QStringLiteral("No"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert() == nullptr; }));
    EXPECT_EQ(pane->state(), ORWinmailViewController::Listing);
    pane->toggleClearAll();
    ASSERT_NE(alert(), nullptr);
    clickAlertButton(QStringLiteral("Yes"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane->state() == ORWinmailViewController::Empty; }));
    EXPECT_TRUE(child<QWidget>("dropColorView")->isVisible());
}

// A note longer than the pane is wide is drawn shortened with an ellipsis, never cut off,
// and its tooltip holds all of it.
TEST_F(WinmailPane, ALongNoteIsShortenedAndWholeInItsTooltip)
{
    ASSERT_TRUE(open(write(QStringLiteral("winmail.dat"), message_stream(quarterly()))));
    QTemporaryDir target;
    const QString deep = target.filePath(QString(80, QLatin1Char('d')) + QStringLiteral("/") +
                                         QString(80, QLatin1Char('e')));
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString one = deep + QStringLiteral("/one.txt");
    pane->outlineView()->setCurrentIndex(rowNamed(QStringLiteral("Untitled Attachment")));
    EXPECT_TRUE(save([&] { pane->toggleSave(); }, one).isEmpty());
    auto *note = child<ORElidedLabel>("noteLine");
    ASSERT_NE(note, nullptr);
    const QString whole = QStringLiteral("Saved as \"%1\".").arg(one);
    EXPECT_EQ(note->text(), whole);

    QApplication::processEvents();
    ASSERT_LT(note->width(), note->fontMetrics().horizontalAdvance(whole));
    const QString drawn = note->displayedText();
    EXPECT_TRUE(drawn.contains(QChar(0x2026))) << drawn.toStdString();
    EXPECT_LE(note->fontMetrics().horizontalAdvance(drawn), note->contentsRect().width());
    // The middle goes: the sentence's start and the file's name stay.
    EXPECT_TRUE(drawn.startsWith(QStringLiteral("Saved as \"/"))) << qPrintable(drawn);
    EXPECT_TRUE(drawn.endsWith(QStringLiteral("/one.txt\"."))) << qPrintable(drawn);
    EXPECT_EQ(note->toolTip(), whole);
}

TEST_F(WinmailPane, SavingUsesFreeNamesAndReportsFailures)
{
    ASSERT_TRUE(open(write(QStringLiteral("winmail.dat"), message_stream(quarterly()))));
    QTreeView *tree = pane->outlineView();
    QTemporaryDir target;
    const QString one = target.filePath(QStringLiteral("one.txt"));
    auto *note = child<QLabel>("noteLine");

    // One selected file, twice to the same name: the second takes a free name, and the
    // pane says where each went.
    tree->setCurrentIndex(rowNamed(QStringLiteral("Untitled Attachment")));
    EXPECT_TRUE(save([&] { pane->toggleSave(); }, one).isEmpty());
    EXPECT_EQ(read_file(one.toStdString()), "one");
    EXPECT_EQ(note->text(), QStringLiteral("Saved as \"%1\".").arg(one));
    tree->setCurrentIndex(rowNamed(QStringLiteral("Untitled Attachment.1")));
    EXPECT_TRUE(save([&] { pane->toggleSave(); }, one).isEmpty());
    EXPECT_EQ(read_file(one.toStdString()), "one") << "never replaced";
    EXPECT_EQ(read_file(target.filePath(QStringLiteral("one 2.txt")).toStdString()), "two");
    EXPECT_EQ(note->text(),
              QStringLiteral("Saved as \"%1\".").arg(target.filePath(QStringLiteral("one 2.txt"))));

    // Nothing selected: the whole message as one folder.
    tree->clearSelection();
    tree->setCurrentIndex(QModelIndex());
    const QString whole = target.filePath(QStringLiteral("Quarterly figures"));
    EXPECT_TRUE(save([&] { pane->toggleSave(); }, whole).isEmpty());
    EXPECT_EQ(read_file((whole + QStringLiteral("/Re: Budget/budget.csv")).toStdString()),
              "a,b\n1,2\n");
    EXPECT_EQ(read_file((whole + QStringLiteral("/Untitled Attachment.1")).toStdString()), "two");

    // Save All: every listed item into a folder, beside what is there already.
    QTemporaryDir all;
    write_file(all.filePath(QStringLiteral("MailBody.txt")).toStdString(), "mine");
    EXPECT_TRUE(save([&] { pane->toggleSaveAll(); }, all.path()).isEmpty());
    EXPECT_EQ(note->text(), QStringLiteral("Saved 5 item(s) into \"%1\".").arg(all.path()));
    EXPECT_EQ(read_file(all.filePath(QStringLiteral("MailBody.txt")).toStdString()), "mine");
    EXPECT_EQ(read_file(all.filePath(QStringLiteral("MailBody 2.txt")).toStdString()),
              "Hello,\r\nthe figures are attached.\r\n");
    EXPECT_TRUE(QFileInfo(all.filePath(QStringLiteral("Re: Budget"))).isDir());
    EXPECT_EQ(read_file(all.filePath(QString::fromUtf8("Grüße.txt")).toStdString()), "hallo");

    // A failure is reported, not passed over.
    tree->setCurrentIndex(rowNamed(QStringLiteral("Untitled Attachment")));
    const QStringList failures =
        save([&] { pane->toggleSave(); }, target.filePath(QStringLiteral("gone/one.txt")));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().startsWith(QStringLiteral("one.txt: ")))
        << failures.first().toStdString();
    ASSERT_NE(alert(), nullptr);
    EXPECT_TRUE(alert()->informativeText().contains(QStringLiteral("one.txt")));
    EXPECT_EQ(note->text(), QStringLiteral("1 item(s) could not be saved."));
}

TEST_F(WinmailPane, AChecksumFaultIsReadPastAndWhatFailedIsMarked)
{
    Bytes bytes = message_stream({"Damaged",
                                  "",
                                  "",
                                  "text",
                                  {{"good.txt", "all right"}, {"broken.txt", "BROKEN DATA"}},
                                  {}});
    // One byte of the second attachment's data changes: its checksum no longer holds.
    const size_t at = bytes.find("BROKEN DATA");
    ASSERT_NE(at, Bytes::npos);
    bytes[at] = 'b';
    ASSERT_TRUE(open(write(QStringLiteral("winmail.dat"), bytes)));
    EXPECT_EQ(topNames(), (QStringList{"broken.txt", "good.txt", "MailBody.txt"}));
    const QModelIndex broken = rowNamed(QStringLiteral("broken.txt"));
    EXPECT_TRUE(broken.data(ORWinmailTreeModel::DamagedRole).toBool());
    EXPECT_FALSE(
        rowNamed(QStringLiteral("good.txt")).data(ORWinmailTreeModel::DamagedRole).toBool());
    EXPECT_FALSE(broken.data(Qt::ToolTipRole).toString().isEmpty());
    EXPECT_EQ(read_file(broken.data(ORWinmailTreeModel::PathRole).toString().toStdString()),
              "bROKEN DATA");
    // The message names the opened file and the file that failed.
    ASSERT_NE(alert(), nullptr);
    const QString text = alert()->informativeText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("\"winmail.dat\" is damaged")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("“broken.txt”"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("good.txt"))) << text.toStdString();
}

TEST_F(WinmailPane, OpeningATypeNoApplicationTakesSaysSo)
{
    ASSERT_TRUE(open(write(QStringLiteral("winmail.dat"), message_stream(quarterly()))));
    desktop.openable = false;
    QTreeView *tree = pane->outlineView();
    const QModelIndex text = rowNamed(QString::fromUtf8("Grüße.txt"));
    const QRect row = tree->visualRect(text);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_TRUE(desktop.opened.isEmpty());
    ASSERT_NE(alert(), nullptr);
    EXPECT_TRUE(alert()->informativeText().startsWith(
        QString::fromUtf8("No application is set up to open \"Grüße.txt\"")))
        << alert()->informativeText().toStdString();
    EXPECT_EQ(child<QLabel>("noteLine")->text(), alert()->informativeText());
}

TEST_F(WinmailPane, AFileHandedOverWhileDecodingWaitsItsTurn)
{
    const QString first = write(QStringLiteral("first.dat"), message_stream(quarterly()));
    const QString second = write(QStringLiteral("second.dat"),
                                 message_stream({"Second", "", "", "", {{"b.txt", "B"}}, {}}));
    QSignalSpy finished(pane.get(), &ORWinmailViewController::decodeFinished);
    pane->getFilePath(first);
    pane->getFilePath(second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 2; }, 20000));
    EXPECT_EQ(pane->srcPath(), second);
    EXPECT_EQ(topNames(), QStringList{"b.txt"});
}
