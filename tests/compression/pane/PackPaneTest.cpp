// The "Compress" pane as the user drives it: drops, the list with its sizes and buttons,
// the kind and password area, the options and their settings, the destination panel, the
// progress overlay, the result and its failures.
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

class RecordingDesktop : public ORDesktop
{
public:
    RecordingDesktop() { ORDesktop::setInstance(this); }
    ~RecordingDesktop() override { ORDesktop::setInstance(nullptr); }
    bool moveToTrash(const QString &, const QStringList &) override { return false; }
    void openFolder(const QString &path) override { opened << path; }
    void revealItem(const QString &path) override { revealed << path; }
    void openFile(const QString &path) override { opened << path; }
    QStringList opened, revealed;
};

class RecordingNotifier : public ORNotifier
{
public:
    RecordingNotifier() { ORNotifier::setInstance(this); }
    ~RecordingNotifier() override { ORNotifier::setInstance(nullptr); }
    void notify(const QString &summary, const QString &body, const QString &folder) override
    {
        notes << QStringList{summary, body, folder};
    }
    QList<QStringList> notes;
};

template <typename T> T *child(QWidget *pane, const char *name)
{
    T *widget = pane->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Drops mime on target the way a drag from a file manager ends; returns whether it was
// taken.
bool drop(QWidget *target, QMimeData *mime)
{
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropEvent(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropEvent);
    return dropEvent.isAccepted();
}

QMimeData *uriList(const QStringList &paths)
{
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    mime->setUrls(urls);
    return mime;
}

// Settings of the test's own, made before the pane reads them.
struct ConfigHome
{
    ConfigHome() { qputenv("XDG_CONFIG_HOME", dir.path().toUtf8()); }
    QTemporaryDir dir;
};

class PackPane : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dest = dir.filePath(QStringLiteral("dest"));
        QDir().mkpath(dest);
        writeFile(dir.filePath(QStringLiteral("items/Photos/a.jpg")), QByteArray(3000, 'a'));
        writeFile(dir.filePath(QStringLiteral("items/Photos/deep/b.jpg")), QByteArray(2000, 'b'));
        writeFile(dir.filePath(QStringLiteral("items/report.txt")), QByteArray(1500, 'r'));
        photos = dir.filePath(QStringLiteral("items/Photos"));
        report = dir.filePath(QStringLiteral("items/report.txt"));
        pane.resize(640, 460);
        pane.show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        if (pane.progressOverlay())
            pane.progressOverlay()->waitForFinished();
        ORPreviewWindow::shared()->close();
    }

    ORPackFilesModel *model() { return qobject_cast<ORPackFilesModel *>(table()->model()); }
    ORTableView *table() { return child<ORTableView>(&pane, "arcTableView"); }
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    // Waits until every listed item's size is known.
    void waitForSizes()
    {
        for (const QString &path : pane.filesArray())
            ASSERT_TRUE(QTest::qWaitFor([&] { return model()->sizeOf(path) >= 0; }, 60000));
    }
    // Presses Compress and answers the destination panel with folder.
    void compressInto(const QString &folder)
    {
        QPushButton *compress = child<QPushButton>(&pane, "btnExtract");
        ASSERT_TRUE(compress->isEnabled());
        QTest::mouseClick(compress, Qt::LeftButton);
        QFileDialog *panel = pane.destinationPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(QDir(panel->directory()).absolutePath(), dir.filePath(QStringLiteral("items")));
        panel->setDirectory(folder);
        panel->selectFile(folder);
        QSignalSpy finished(&pane, &ORPackViewController::compressionFinished);
        static_cast<QDialog *>(panel)->accept();
        ASSERT_TRUE(finished.wait(120000));
    }
    QMessageBox *openAlert()
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                return box;
        return nullptr;
    }

    ConfigHome config;
    QTemporaryDir dir;
    QString dest, photos, report;
    RecordingDesktop desktop;
    RecordingNotifier notifier;
    ORPackViewController pane;
};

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
