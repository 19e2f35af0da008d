// Changing archives from the browser as a user does: drops on the tree, the buttons, the
// name windows and the delete question, on real archives of every kind that can be
// changed, each result read back with the format's own tool; the formats that cannot be
// changed; a cancel and a failure; an opened entry saved in another program and put back.
#include "../BrowserFixtures.h"
#include "browser/ORArchiveContentsViewController.h"
#include "browser/ORArchiveOutlineView.h"
#include "browser/ORStagedEditWatch.h"
#include "mainwindow/ORTabbedWindowController.h"
#include "shared/ORExtractionSession.h"
#include "shared/ORPrefsDefault.h"
#include "shared/ORProgressOverlay.h"

#include <QDropEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace browsertest;

namespace {

const char *const password = "s3cret pass";

struct Output
{
    int code = -1;
    QByteArray out;
};

Output tool(const QString &program, const QStringList &args, const QByteArray &input = {})
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput() + process.readAllStandardError()};
}

struct Kind
{
    const char *fileName;
    bool encrypted;
};

void PrintTo(const Kind &kind, std::ostream *os)
{
    *os << kind.fileName;
}

class ChangeBase
{
protected:
    void setUpPane()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        ORPrefsDefault::setListArchive(true);
        ORDesktop::setInstance(&desktop);
        ORNotifier::setInstance(&notifier);
        window.resize(760, 560);
        pane = new ORArchiveContentsViewController;
        pane->setTemporaryFolder(dir.filePath("program"));
        QDir().mkpath(dir.filePath("program"));
        QDir().mkpath(dir.filePath("out"));
        window.addPane(pane);
        window.show();
        writeFile(dir.filePath("src/docs/a.txt"), "alpha\n");
        writeFile(dir.filePath("src/docs/sub/b.txt"), "beta\n");
        writeFile(dir.filePath("src/top.txt"), "top\n");
        writeFile(dir.filePath("new/note.txt"), "a new note\n");
    }
    void tearDownPane()
    {
        closeMessages();
        ORDesktop::setInstance(nullptr);
        ORNotifier::setInstance(nullptr);
        ORExtractionSession::shared().clearGlobalPassword();
    }

    QString make(const QString &fileName, bool encrypted)
    {
        const QString out = dir.filePath("out/" + fileName);
        const QString src = dir.filePath("src");
        if (fileName.endsWith(".zip") && encrypted)
            runTool(
                src, "7zz",
                {"a", "-tzip", "-mem=AES256", QString("-p") + password, out, "docs", "top.txt"});
        else if (fileName.endsWith(".zip"))
            runTool(src, "zip", {"-qr", out, "docs", "top.txt"});
        else if (fileName.endsWith(".7z"))
            runTool(
                src, "7zz",
                QStringList{"a", out, "docs", "top.txt"} +
                    (encrypted ? QStringList{"-mhe=on", QString("-p") + password} : QStringList{}));
        else
            runTool(src, "bsdtar", {"-caf", out, "docs", "top.txt"});
        return out;
    }

    bool waitFor(ORArchiveContentsViewController::State state)
    {
        return QTest::qWaitFor([&] { return pane->state() == state; }, 20000);
    }
    void list(const QString &archive, bool encrypted)
    {
        pane->getArchiveContainerWithPath(archive);
        if (encrypted) {
            ASSERT_TRUE(waitFor(ORArchiveContentsViewController::AskingPassword));
            pane->findChild<QLineEdit *>("passwordField")->setText(password);
            pane->findChild<QPushButton *>("passwordOkButton")->click();
        }
        ASSERT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
    }
    QModelIndex row(const QStringList &names) { return rowOf(pane->outlineView(), names); }
    void select(const QList<QStringList> &paths) { selectRows(pane->outlineView(), paths); }
    QPushButton *button(const char *name) { return pane->findChild<QPushButton *>(name); }
    // Files dropped onto the row (an invalid one: below the rows); true when taken.
    bool drop(const QStringList &paths, const QModelIndex &at)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        ORArchiveOutlineView *view = pane->outlineView();
        if (at.isValid())
            view->scrollTo(at);
        const QPoint point = at.isValid() ? view->visualRect(at).center()
                                          : QPoint(10, view->viewport()->height() - 5);
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &enter);
        QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        QDropEvent dropped(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &dropped);
        return enter.isAccepted() && dropped.isAccepted();
    }
    // Waits for the change that is under way; true when the archive was replaced.
    bool changed(QSignalSpy &finished)
    {
        EXPECT_TRUE(finished.wait(30000));
        if (finished.isEmpty())
            return false;
        const bool written = finished.takeFirst().at(0).toBool();
        if (written) {
            EXPECT_TRUE(waitFor(ORArchiveContentsViewController::Listed));
        }
        return written;
    }
    // Answers the name window that is open with text.
    void answerName(const QString &text)
    {
        QInputDialog *dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            dialog = window.findChild<QInputDialog *>("nameDialog");
            return dialog && dialog->isVisible();
        }));
        dialog->setTextValue(text);
        dialog->accept();
    }
    QMessageBox *question(const char *name)
    {
        QMessageBox *box = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            box = window.findChild<QMessageBox *>(name);
            return box && box->isVisible();
        }));
        return box;
    }

    QTemporaryDir config, runtime, dir;
    RecordingDesktop desktop;
    RecordingNotifier notifier;
    ORTabbedWindowController window;
    ORArchiveContentsViewController *pane = nullptr;
};

class Change : public ChangeBase, public ::testing::TestWithParam<Kind>
{
protected:
    void SetUp() override
    {
        setUpPane();
        archive = make(GetParam().fileName, GetParam().encrypted);
    }
    void TearDown() override { tearDownPane(); }

    bool sevenZipReads() const
    {
        const QString name = GetParam().fileName;
        return name.endsWith(".7z") || (name.endsWith(".zip") && GetParam().encrypted);
    }
    // The names the format's own tool lists, cleaned and sorted; folders end in "/".
    QStringList names()
    {
        QStringList names;
        if (sevenZipReads()) {
            const Output listed =
                tool("7zz", {"l", "-slt", "-ba", "-sccUTF-8", QString("-p") + password, archive});
            EXPECT_EQ(listed.code, 0) << listed.out.toStdString();
            QString path;
            for (const QByteArray &line : listed.out.split('\n')) {
                if (line.startsWith("Path = "))
                    path = QString::fromUtf8(line.mid(7));
                if (line.startsWith("Attributes = "))
                    names << path + (line.mid(13).startsWith('D') ? "/" : "");
            }
        } else {
            const Output listed = tool("bsdtar", {"-tf", archive});
            EXPECT_EQ(listed.code, 0) << listed.out.toStdString();
            for (const QByteArray &line : listed.out.split('\n')) {
                if (!line.isEmpty())
                    names << QString::fromUtf8(line).remove(QRegularExpression("^\\./"));
            }
        }
        names.sort();
        return names;
    }
    void expectIntact()
    {
        const QString name = GetParam().fileName;
        Output tested;
        if (sevenZipReads())
            tested = tool("7zz", {"t", QString("-p") + password, archive});
        else if (name.endsWith(".zip"))
            tested = tool("unzip", {"-t", archive});
        else
            tested = tool("bsdtar", {"-xOf", archive});
        EXPECT_EQ(tested.code, 0) << tested.out.toStdString();
    }

    QString archive;
};

} // namespace

TEST_P(Change, EachChangeFromTheBrowserReadsBackWithTheFormatsOwnTool)
{
    list(archive, GetParam().encrypted);
    QSignalSpy finished(pane, &ORArchiveContentsViewController::changeFinished);
    QSignalSpy states(pane, &ORArchiveContentsViewController::stateChanged);

    // A file dropped onto a folder's row goes inside it, and is selected afterwards.
    pane->outlineView()->expand(row({"docs"}));
    ASSERT_TRUE(drop({dir.filePath("new/note.txt")}, row({"docs", "sub"})));
    ASSERT_TRUE(changed(finished));
    expectIntact();
    EXPECT_EQ(names(), (QStringList{"docs/", "docs/a.txt", "docs/sub/", "docs/sub/b.txt",
                                    "docs/sub/note.txt", "top.txt"}));
    EXPECT_EQ(pane->outlineView()->currentIndex().data().toString(), "note.txt");

    // A new folder in the selected folder.
    select({{"docs"}});
    button("btnNewFolder")->click();
    answerName("Drafts");
    ASSERT_TRUE(changed(finished));
    EXPECT_TRUE(names().contains("docs/Drafts/"));

    // A rename.
    select({{"top.txt"}});
    button("btnRename")->click();
    answerName("renamed.txt");
    ASSERT_TRUE(changed(finished));
    EXPECT_TRUE(names().contains("renamed.txt"));
    EXPECT_FALSE(names().contains("top.txt"));

    // The delete question names the items; Escape leaves everything as it was.
    select({{"docs", "a.txt"}, {"renamed.txt"}});
    const QByteArray before = contents(archive);
    button("btnDelete")->click();
    // The question goes when answered.
    QPointer<QMessageBox> box = question("deleteConfirmation");
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->informativeText().contains("a.txt"));
    EXPECT_TRUE(box->informativeText().contains("renamed.txt"));
    EXPECT_TRUE(box->informativeText().contains(QFileInfo(archive).fileName()));
    ASSERT_TRUE(box->defaultButton());
    EXPECT_EQ(box->defaultButton()->text(), "Delete");
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->defaultButton()->hasFocus(); }, 2000));
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !box || !box->isVisible(); }));
    QTest::qWait(50);
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_EQ(contents(archive), before);

    button("btnDelete")->click();
    box = question("deleteConfirmation");
    ASSERT_TRUE(box);
    box->defaultButton()->click();
    ASSERT_TRUE(changed(finished));
    expectIntact();
    EXPECT_EQ(names(), (QStringList{"docs/", "docs/Drafts/", "docs/sub/", "docs/sub/b.txt",
                                    "docs/sub/note.txt"}));

    // The password was asked once, when the archive was first listed; it is still needed.
    int asked = 0;
    for (const QList<QVariant> &state : std::as_const(states))
        asked += state.at(0).toInt() == ORArchiveContentsViewController::AskingPassword;
    EXPECT_EQ(asked, 0);
    if (GetParam().encrypted) {
        EXPECT_NE(tool("7zz", {"t", "-pwrong", archive}).code, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, Change,
                         ::testing::Values(Kind{"docs.zip", false}, Kind{"locked.zip", true},
                                           Kind{"docs.7z", false}, Kind{"locked.7z", true},
                                           Kind{"docs.tar", false}, Kind{"docs.tar.gz", false},
                                           Kind{"docs.tar.bz2", false}, Kind{"docs.tar.xz", false},
                                           Kind{"docs.tar.zst", false}),
                         [](const ::testing::TestParamInfo<Kind> &info) {
                             return QString(info.param.fileName).replace('.', '_').toStdString();
                         });

namespace {

class ChangeOne : public ChangeBase, public ::testing::Test
{
protected:
    void SetUp() override { setUpPane(); }
    void TearDown() override { tearDownPane(); }
};

} // namespace

TEST_F(ChangeOne, AFormatThatCannotBeChangedKeepsTheActionsOffAndSaysWhy)
{
    const QString iso = dir.filePath("out/disc.iso");
    runTool(dir.filePath("src"), "bsdtar", {"--format", "iso9660", "-cf", iso, "docs", "top.txt"});
    list(iso, false);
    select({{"top.txt"}});
    for (const char *name : {"btnAdd", "btnNewFolder", "btnRename", "btnDelete"}) {
        EXPECT_FALSE(button(name)->isEnabled()) << name;
        EXPECT_TRUE(button(name)->toolTip().contains("ISO 9660")) << name;
    }
    const QByteArray before = contents(iso);
    EXPECT_FALSE(drop({dir.filePath("new/note.txt")}, row({"docs"})));
    QTest::keyClick(pane->outlineView(), Qt::Key_Delete);
    QTest::qWait(50);
    EXPECT_TRUE(openMessages().isEmpty());
    EXPECT_EQ(contents(iso), before);
}

TEST_F(ChangeOne, ACancelOrAFailureLeavesTheArchiveAsItWasAndNothingBeside)
{
    const QString archive = make("docs.zip", false);
    list(archive, false);
    const QByteArray before = contents(archive);
    QSignalSpy finished(pane, &ORArchiveContentsViewController::changeFinished);

    QByteArray noise(16 << 20, Qt::Uninitialized);
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    writeFile(dir.filePath("big/noise.bin"), noise);
    ASSERT_TRUE(drop({dir.filePath("big/noise.bin")}, QModelIndex()));
    // The overlay's Cancel, as soon as it is there.
    QPushButton *cancel = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        if (pane->progressOverlay())
            for (QPushButton *b : pane->progressOverlay()->findChildren<QPushButton *>()) {
                cancel = b->isVisible() ? b : cancel;
            }
        return cancel != nullptr;
    }));
    cancel->click();
    EXPECT_FALSE(changed(finished));
    EXPECT_EQ(pane->state(), ORArchiveContentsViewController::Listed);
    EXPECT_EQ(contents(archive), before);
    EXPECT_EQ(
        QDir(dir.filePath("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"docs.zip"});

    // A file that is gone when the change reads it: the message names it.
    ASSERT_TRUE(drop({dir.filePath("new/gone.txt")}, row({"docs"})));
    EXPECT_FALSE(changed(finished));
    ASSERT_TRUE(QTest::qWaitFor([] { return !openMessages().isEmpty(); }));
    EXPECT_TRUE(openMessages().constFirst().contains("gone.txt"));
    EXPECT_TRUE(openMessages().constFirst().contains("docs.zip"));
    EXPECT_EQ(contents(archive), before);
    EXPECT_EQ(
        QDir(dir.filePath("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"docs.zip"});
}

TEST_F(ChangeOne, AnEntrySavedInAnotherProgramIsOfferedBackToTheArchive)
{
    const QString archive = make("docs.zip", false);
    list(archive, false);
    QSignalSpy finished(pane, &ORArchiveContentsViewController::changeFinished);
    pane->outlineView()->expand(row({"docs"}));
    select({{"docs", "a.txt"}});
    QTest::keyClick(pane->outlineView(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop.files.size() == 1; }, 20000));
    const QString opened = desktop.files.constFirst();
    QWidget *bar = pane->findChild<QWidget *>("updateBar");
    EXPECT_FALSE(bar->isVisible());

    // Saved as many editors save: a new file put in the old one's place.
    writeFile(opened + ".new", "alpha, edited\n");
    ASSERT_EQ(::rename(QFile::encodeName(opened + ".new"), QFile::encodeName(opened)), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }, 10000));
    const QString message = pane->findChild<QLabel *>("updateMessage")->text();
    EXPECT_TRUE(message.contains("a.txt")) << message.toStdString();
    EXPECT_TRUE(message.contains("docs.zip")) << message.toStdString();
    button("updateButton")->click();
    ASSERT_TRUE(changed(finished));
    EXPECT_EQ(tool("unzip", {"-p", archive, "docs/a.txt"}).out, "alpha, edited\n");
    EXPECT_EQ(tool("unzip", {"-t", archive}).code, 0);
    EXPECT_FALSE(bar->isVisible());

    // Saved again, and left alone this time: the archive keeps what it has.
    const QByteArray updated = contents(archive);
    writeFile(opened, "alpha, edited twice\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }, 10000));
    button("updateIgnoreButton")->click();
    EXPECT_FALSE(bar->isVisible());
    QTest::qWait(800);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_EQ(contents(archive), updated);
}
